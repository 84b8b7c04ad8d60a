// The samples before every 4096th point, taken while the pulses are stored,
// so that a time query (the chart asks one for every page it shows) sums at
// most 4095 pulses rather than every pulse from the start of the tape.
#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

#include "tape_information/pulse_range.h"

namespace TapeInformation_ns {

class SampleCheckpoints {
 public:
  static constexpr long long PulsesPerCheckpoint = 4096;

  void Reserve(long long pulses);
  void Clear() noexcept;
  // Each stored pulse, in order.
  void Add(PulseLength length) {
    if ((added & (PulsesPerCheckpoint - 1)) == 0) samplesBefore.push_back(total);
    total += length;
    ++added;
  }

  // The samples of points 0 to point - 1 of the tape's pulses, all of them
  // added (0 <= point <= their number).
  std::int64_t SamplesBefore(PulseIterRange const& tape, long long point) const noexcept;

  // The smallest count of pulses from the start whose sum reached(sum)
  // holds for; reached must never turn false again as the sum grows.
  // Nothing when the whole tape does not reach it.
  template <class Reached>
  std::optional<long long> CountPulsesUntil(PulseIterRange const& tape, Reached reached) const {
    auto const firstReached = std::partition_point(samplesBefore.begin(), samplesBefore.end(),
                                                   [&](std::int64_t sum) { return !reached(sum); });
    auto const checkpoint = std::max<long long>(firstReached - samplesBefore.begin() - 1, 0);
    long long count = checkpoint * PulsesPerCheckpoint;
    std::int64_t sum = samplesBefore.empty() ? 0 : samplesBefore[static_cast<std::size_t>(checkpoint)];
    for (auto pulse = tape.first + count; pulse != tape.second; ++pulse) {
      sum += *pulse;
      ++count;
      if (reached(sum)) return count;
    }
    return std::nullopt;
  }

 private:
  std::vector<std::int64_t> samplesBefore;  // at points 0, 4096, 8192...
  std::int64_t total = 0;
  long long added = 0;
};

}  // namespace TapeInformation_ns
