// Converts between points, samples and seconds by summing pulse lengths from
// the start of the tape (from the nearest of the tape's checkpoints). Built
// for one call; keeps no state of its own.
#pragma once

#include <cstdint>

#include "tape_information/tape_information.h"

namespace PulsesAnalysis_ns {

struct DurationInSecondsAndSamplesResult {
  double seconds;
  std::int64_t samples;
};

class TimeQuerier {
 public:
  explicit TimeQuerier(TapeInformation_ns::TapeInformation const& tape) noexcept : tape(tape) {}

  // 0 <= seconds <= the tape's total time.
  bool CheckTimeIsInRange(double seconds) const noexcept;
  // The smallest count of pulses from the start lasting at least seconds
  // (or holding at least sample samples); "Time requested out of range" for
  // a negative request or one beyond the whole tape.
  long long FindPointAtTime(double seconds) const;
  long long FindPointAtSample(long long sample) const;
  // The time of points 0 to point - 1.
  double DurationBeforePoint(long long point) const noexcept;
  // A range of the tape's own pulses, from the tape's checkpoints.
  DurationInSecondsAndSamplesResult DurationInSecondsAndSamples(
      TapeInformation_ns::PulseIterRange const& range) const noexcept;

  // Samples and seconds of a range, and of one pulse, for the decoders and
  // the TZX writer.
  std::int64_t DurationInSamples(TapeInformation_ns::PulseIterRange const& range) const noexcept;
  double Duration(TapeInformation_ns::PulseIterRange const& range) const noexcept;
  double DurationOfPulse(TapeInformation_ns::PulseConstIter pulse) const noexcept;

 private:
  double SamplesToSeconds(std::int64_t samples) const noexcept;
  std::int64_t SamplesBefore(long long point) const noexcept;
  std::int64_t SamplesBefore(TapeInformation_ns::PulseConstIter pulse) const noexcept;

  TapeInformation_ns::TapeInformation const& tape;
};

}  // namespace PulsesAnalysis_ns
