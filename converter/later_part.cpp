#include "later_part.h"

#include <unistd.h>

#include <stdexcept>

#include "wav_reader.h"

namespace Converter_ns {

namespace Private_ns {

constexpr std::size_t edgesPerRead = 8192;

}  // namespace Private_ns

LaterPart::LaterPart(LaterPartOptions options) : options(std::move(options)), kept(std::tmpfile()) {
  if (!kept) throw std::runtime_error("Could not create a temporary file for the conversion");
  checkpoints.reserve(static_cast<std::size_t>(this->options.checkedBlocks));
}

LaterPart::~LaterPart() = default;

void LaterPart::Run() {
  try {
    Convert();
  } catch (...) {
    std::lock_guard lock(mutex);
    failure = std::current_exception();
  }
  std::lock_guard lock(mutex);
  ended = true;
  published.notify_all();
}

void LaterPart::Convert() {
  WavReading_ns::WavReader reader(options.wavPath);
  std::uint64_t const firstFrame = options.firstBlock * options.blockFrames;
  reader.Seek(firstFrame);
  TapeSignalChainOptions chainOptions = options.chain;
  chainOptions.firstSample = static_cast<std::int64_t>(firstFrame);
  TapeSignalChain chain(chainOptions);
  std::vector<float> samples(options.blockFrames);
  std::vector<double> edges;
  for (std::uint64_t block = options.firstBlock;; ++block) {
    {
      std::lock_guard lock(mutex);
      if (stopping) return;
    }
    if (block >= options.meetingBlock && block - options.meetingBlock < options.checkedBlocks) Publish(chain);
    std::size_t const frames = reader.Read(samples);
    if (frames == 0) break;
    chain.Receive(std::span<float const>(samples.data(), frames), edges);
    if (block >= options.meetingBlock) Keep(edges);
    edges.clear();
  }
  chain.Finish(edges);
  Keep(edges);
}

void LaterPart::Keep(std::vector<double>& edges) {
  if (edges.empty()) return;
  if (std::fwrite(edges.data(), sizeof(double), edges.size(), kept.get()) != edges.size() ||
      std::fflush(kept.get()) != 0)
    throw std::runtime_error("Could not write a temporary file for the conversion");
  keptEdges += edges.size();
  std::lock_guard lock(mutex);
  writtenEdges = keptEdges;
  published.notify_all();
}

void LaterPart::Publish(TapeSignalChain const& chain) {
  std::lock_guard lock(mutex);
  checkpoints.push_back({chain, keptEdges});
  published.notify_all();
}

TapeSignalChain const* LaterPart::ChainAt(std::uint64_t block) {
  if (block < options.meetingBlock || block - options.meetingBlock >= options.checkedBlocks) return nullptr;
  auto const index = static_cast<std::size_t>(block - options.meetingBlock);
  std::unique_lock lock(mutex);
  published.wait(lock, [&] { return checkpoints.size() > index || ended; });
  if (failure || checkpoints.size() <= index) return nullptr;
  // Published checkpoints are never moved: the room for all was reserved.
  return &checkpoints[index].chain;
}

void LaterPart::Stop() {
  std::lock_guard lock(mutex);
  stopping = true;
}

std::uint64_t LaterPart::WrittenAfter(std::uint64_t handed) {
  std::unique_lock lock(mutex);
  published.wait(lock, [&] { return writtenEdges > handed || ended; });
  if (failure) std::rethrow_exception(failure);
  return writtenEdges;
}

void LaterPart::HandFrom(std::uint64_t block, EdgeTaker const& take) {
  std::uint64_t handed = 0;
  {
    std::lock_guard lock(mutex);
    handed = checkpoints.at(static_cast<std::size_t>(block - options.meetingBlock)).edgesBefore;
  }
  // Read at its own offset, beside the thread that appends.
  int const descriptor = fileno(kept.get());
  std::vector<double> edges(Private_ns::edgesPerRead);
  for (std::uint64_t written = WrittenAfter(handed); handed < written; written = WrittenAfter(handed)) {
    while (handed < written) {
      auto const wanted = static_cast<std::size_t>(std::min<std::uint64_t>(written - handed, edges.size()));
      auto const bytes = static_cast<ssize_t>(wanted * sizeof(double));
      if (pread(descriptor, edges.data(), static_cast<std::size_t>(bytes),
                static_cast<off_t>(handed * sizeof(double))) != bytes)
        throw std::runtime_error("Could not read a temporary file for the conversion");
      take(std::span<double const>(edges.data(), wanted));
      handed += wanted;
    }
  }
}

}  // namespace Converter_ns
