// Searches of the loaded tape: outlying pulses, gap-coloured pulses, and the
// runs of colours at the start of a range that the TZX writer measures.
// Every colour is asked of the host one point at a time, and each search
// stops at the first point that decides it.
#pragma once

#include <cstdint>

#include "tape_information/tape_information.h"

namespace TapeInformation_ns {

class PulseFinder {
 public:
  explicit PulseFinder(TapeInformation const& tape) noexcept : tape(tape) {}

  // The first point from point on whose pulse lies outside [lower, upper].
  long long FindOutlierPulseFromPointAsIndex(long long point, std::int64_t lower, std::int64_t upper) const;
  // The first point from point on coloured as a gap.
  long long FindGapColouredPulseFromPointAsIndex(long long point) const;

  // How many points from the start of the range have this colour.
  long long FindQuantityOfARunningColourOfPulse(PulseIterRange const& range, std::int32_t colour) const;
  // How many points from the start of the range follow the data bit colours
  // two points (one wave) per bit: bit 7 first, or bit 0 first.
  long long FindQuantityOfRunningSpectrumDataColouredPulses(PulseIterRange const& range) const;
  long long FindQuantityOfRunningEnterpriseDataColouredPulses(PulseIterRange const& range) const;

 private:
  TapeInformation const& tape;
};

namespace Private_ns {

// Whether a pulse length lies between lower and upper, both included.
class AcceptablePointRangeComparator {
 public:
  AcceptablePointRangeComparator(std::int64_t lower, std::int64_t upper) noexcept : lower(lower), upper(upper) {}
  bool operator()(std::int64_t pulse) const noexcept { return lower <= pulse && pulse <= upper; }

 private:
  std::int64_t lower, upper;
};

}  // namespace Private_ns

}  // namespace TapeInformation_ns
