// The high-pass filter in front of the trigger answers a sudden fall in
// level (a dropout) as it answers a step: with an offset that decays by the
// filter's own factor per sample. When the level falls by 18 dB while the
// signal stands at one level, that offset is several times the level left,
// so the first swings inside the dip do not cross zero where their edges
// are. Its size follows from the samples themselves: undoing the high-pass
// gives the level the recording held before the fall, and the filter's
// estimate of the middle, which is what it pulls towards.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace Converter_ns {

struct FallTransient {
  std::size_t at;  // where the fall is half done
  double size;     // the offset added there, decaying by the filter's factor per sample
  double level;    // the level left after the fall
};

// `filtered` holds whole waves from its start to `searchFrom`, then the
// stretch searched for the fall; `decay` is the high-pass filter's factor
// per sample. Nothing when no fall is found.
std::optional<FallTransient> FallTransientIn(std::span<double const> filtered, std::size_t searchFrom, double decay);

}  // namespace Converter_ns
