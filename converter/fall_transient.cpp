#include "fall_transient.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Converter_ns {

namespace {

constexpr double fallShare = 0.5;          // the level falls below this share of the level before it
constexpr std::size_t stayLow = 6;         // and stays there this long: longer than an edge takes to pass
constexpr std::size_t levelAfterFrom = 2;  // samples past that where the level left is measured

// The recording as it was before the high-pass, centred on the middle
// between the two levels the waves before the search stand at (whatever
// their duty cycle), and the filter's middle on the same scale.
struct Unfiltered {
  std::vector<double> input;
  std::vector<double> middle;
};

Unfiltered Undone(std::span<double const> filtered, std::size_t searchFrom, double decay) {
  // A first-order high-pass gives y = x - m, and its middle m moves by
  // (1 / decay - 1) * y with each sample: summing that undoes the filter
  // up to a constant.
  double const pull = 1.0 / decay - 1.0;
  Unfiltered out{std::vector<double>(filtered.size()), std::vector<double>(filtered.size())};
  double moved = 0.0;
  for (std::size_t i = 0; i < filtered.size(); ++i) {
    moved += pull * filtered[i];
    out.middle[i] = moved;
    out.input[i] = filtered[i] + moved;
  }
  auto const [lowest, highest] =
      std::minmax_element(out.input.begin(), out.input.begin() + static_cast<std::ptrdiff_t>(searchFrom));
  double const centre = 0.5 * (*lowest + *highest);
  for (std::size_t i = 0; i < filtered.size(); ++i) {
    out.input[i] -= centre;
    out.middle[i] -= centre;
  }
  return out;
}

}  // namespace

std::optional<FallTransient> FallTransientIn(std::span<double const> filtered, std::size_t searchFrom, double decay) {
  if (decay <= 0.0 || decay >= 1.0 || searchFrom == 0 || searchFrom >= filtered.size()) return std::nullopt;
  Unfiltered const unfiltered = Undone(filtered, searchFrom, decay);
  // The first stretch that stays well below the level before it; an edge
  // passes zero too quickly to be one.
  double before = 0.0;
  std::size_t low = 0;  // samples in a row below the share
  for (std::size_t i = searchFrom; i < filtered.size(); ++i) {
    double const level = std::fabs(unfiltered.input[i]);
    if (before <= 0.0 || level >= fallShare * before) {
      low = 0;
      before = std::max(before, level);
      continue;
    }
    if (++low < stayLow) continue;
    std::size_t const fall = i + 1 - stayLow;
    double left = 0.0;
    for (std::size_t k = levelAfterFrom; k < stayLow; ++k) left += std::fabs(unfiltered.input[fall + k]);
    double const remaining = std::min(left / static_cast<double>(stayLow - levelAfterFrom) / before, 1.0);
    // Had the whole recording been that much quieter, the filter's middle
    // would be that much nearer zero: the rest of it is the offset.
    return FallTransient{fall, -(1.0 - remaining) * unfiltered.middle[fall], remaining * before};
  }
  return std::nullopt;
}

}  // namespace Converter_ns
