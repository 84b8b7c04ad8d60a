#include "pulse_quantiser.h"

#include <algorithm>

namespace Converter_ns {

void PulseQuantiser::Receive(std::span<double const> edges, std::vector<std::uint64_t>& pulses) {
  for (double const time : edges) {
    // Edge times are never negative, so adding a half and truncating rounds.
    auto const nearest = static_cast<std::uint64_t>(std::max(time, 0.0) + 0.5);
    std::uint64_t const length = nearest > lastEdge ? nearest - lastEdge : 1;
    pulses.push_back(length);
    lastEdge += length;
  }
}

void PulseQuantiser::Finish(std::uint64_t totalSamples, std::vector<std::uint64_t>& pulses) {
  if (totalSamples > lastEdge) pulses.push_back(totalSamples - lastEdge);
}

}  // namespace Converter_ns
