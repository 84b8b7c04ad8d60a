#include "edge_search.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

#include "wav_reader.h"

namespace Converter_ns {

namespace Private_ns {

// Shorter recordings take a fraction of a second in one pass.
constexpr std::uint64_t fewestBlocksInTwo = 64;

std::uint64_t MeetingBlock(EdgeSearchOptions const& options, std::uint64_t frames) {
  if (options.meetingBlock) return *options.meetingBlock;
  std::uint64_t const blocks = frames / options.blockFrames;
  if (blocks < fewestBlocksInTwo || std::thread::hardware_concurrency() < 2) return 0;
  return blocks / 2;
}

// The later part and its thread; leaving early (a failure, or the earlier
// part going on alone) stops the thread before waiting for it.
class LaterThread {
 public:
  explicit LaterThread(LaterPartOptions options)
      : part(std::make_unique<LaterPart>(std::move(options))), thread([this] { part->Run(); }) {}
  ~LaterThread() {
    if (thread.joinable()) {
      part->Stop();
      thread.join();
    }
  }
  LaterThread(LaterThread const&) = delete;
  LaterThread& operator=(LaterThread const&) = delete;

  LaterPart& Part() { return *part; }
  void Join() { thread.join(); }

 private:
  std::unique_ptr<LaterPart> part;
  std::thread thread;
};

// Without room for its edges or a thread, one pass does it all.
void StartLaterPart(std::optional<LaterThread>& later, LaterPartOptions options) {
  try {
    later.emplace(std::move(options));
  } catch (std::exception const&) {
    later.reset();
  }
}

}  // namespace Private_ns

using namespace Private_ns;

EdgeSearchResult SearchEdges(std::string const& wavPath, TapeSignalChainOptions const& chain, EdgeTaker const& take,
                             EdgeSearchOptions const& options) {
  WavReading_ns::WavReader reader(wavPath);
  std::uint64_t const meeting = MeetingBlock(options, reader.Format().frames);
  std::optional<LaterThread> later;
  if (meeting > 0)
    StartLaterPart(later, {.wavPath = wavPath,
                           .chain = chain,
                           .blockFrames = options.blockFrames,
                           .firstBlock = meeting - std::min(meeting, options.settlingBlocks),
                           .meetingBlock = meeting,
                           .checkedBlocks = options.checkedBlocks});
  TapeSignalChain earlier(chain);
  std::vector<float> samples(options.blockFrames);
  std::vector<double> edges;
  bool comparing = later.has_value();
  for (std::uint64_t block = 0;; ++block) {
    if (comparing && block >= meeting) {
      TapeSignalChain const* other = later->Part().ChainAt(block);
      if (other && *other == earlier) {
        later->Part().HandFrom(block, take);
        later->Join();
        return {earlier.InitialPolarity(), block};
      }
      comparing = other != nullptr;
    }
    std::size_t const frames = reader.Read(samples);
    if (frames == 0) break;
    earlier.Receive(std::span<float const>(samples.data(), frames), edges);
    take(edges);
    edges.clear();
  }
  earlier.Finish(edges);
  take(edges);
  return {earlier.InitialPolarity(), 0};
}

}  // namespace Converter_ns
