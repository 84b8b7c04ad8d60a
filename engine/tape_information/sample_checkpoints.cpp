#include "tape_information/sample_checkpoints.h"

namespace TapeInformation_ns {

void SampleCheckpoints::Reserve(long long pulses) {
  samplesBefore.reserve(static_cast<std::size_t>(pulses / PulsesPerCheckpoint + 1));
}

void SampleCheckpoints::Clear() noexcept {
  samplesBefore.clear();
  total = 0;
  added = 0;
}

std::int64_t SampleCheckpoints::SamplesBefore(PulseIterRange const& tape, long long point) const noexcept {
  if (samplesBefore.empty()) return 0;
  auto const checkpoint = std::min(point / PulsesPerCheckpoint, static_cast<long long>(samplesBefore.size()) - 1);
  auto const from = tape.first + checkpoint * PulsesPerCheckpoint;
  return std::accumulate(from, tape.first + point, samplesBefore[static_cast<std::size_t>(checkpoint)]);
}

}  // namespace TapeInformation_ns
