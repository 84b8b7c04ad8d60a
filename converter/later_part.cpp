#include "later_part.h"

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
  if (std::fflush(kept.get()) != 0) throw std::runtime_error("Could not write a temporary file for the conversion");
}

void LaterPart::Keep(std::vector<double>& edges) {
  if (edges.empty()) return;
  if (std::fwrite(edges.data(), sizeof(double), edges.size(), kept.get()) != edges.size())
    throw std::runtime_error("Could not write a temporary file for the conversion");
  keptEdges += edges.size();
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

void LaterPart::HandFrom(std::uint64_t block, EdgeTaker const& take) {
  if (failure) std::rethrow_exception(failure);
  auto const index = static_cast<std::size_t>(block - options.meetingBlock);
  std::uint64_t const first = checkpoints.at(index).edgesBefore;
  if (std::fseek(kept.get(), static_cast<long>(first * sizeof(double)), SEEK_SET) != 0)
    throw std::runtime_error("Could not read a temporary file for the conversion");
  std::vector<double> edges(Private_ns::edgesPerRead);
  for (std::uint64_t left = keptEdges - first; left > 0;) {
    auto const wanted = static_cast<std::size_t>(std::min<std::uint64_t>(left, edges.size()));
    if (std::fread(edges.data(), sizeof(double), wanted, kept.get()) != wanted)
      throw std::runtime_error("Could not read a temporary file for the conversion");
    take(std::span<double const>(edges.data(), wanted));
    left -= wanted;
  }
}

}  // namespace Converter_ns
