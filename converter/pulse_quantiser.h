// Rounds interpolated edge times to whole-sample pulse lengths. Each pulse
// ends at its edge's nearest sample, so a rounding error never accumulates:
// a signal of 10.4-sample pulses gives 10s and 11s that keep in step with it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Converter_ns {

class PulseQuantiser {
 public:
  // Appends the pulses that end at `edges`, in samples; edges closer than a
  // sample still give a pulse of one, and the next is shortened for it.
  void Receive(std::span<double const> edges, std::vector<std::uint64_t>& pulses);
  // Appends the last pulse, which runs to the end of the samples.
  void Finish(std::uint64_t totalSamples, std::vector<std::uint64_t>& pulses);

 private:
  std::uint64_t lastEdge = 0;
};

}  // namespace Converter_ns
