// The first pass of the block finder: where the silences, the carrier tones
// and the stretches of other pulses lie, judged by pulse lengths alone.
// Nothing here decodes: the decoders judge the stretches afterwards.
#pragma once

#include <cstdint>

#include "tape_information/tape_information.h"

namespace BlockFinder_ns {

// A run of pulses of about one length.
struct ToneRun {
  long long end = 0;
  double meanPulse = 0.0;  // samples
  long long Pulses(long long start) const noexcept { return end - start; }
};

class SignalScanner {
 public:
  explicit SignalScanner(TapeInformation_ns::TapeInformation const& tape) noexcept;

  // A pulse long enough to be silence.
  bool IsGapPulse(long long point) const noexcept;
  // The end of the silence starting at from.
  long long GapEnd(long long from, long long end) const noexcept;
  // The run of pulses like the first, from from on.
  ToneRun MeasureTone(long long from, long long end) const noexcept;
  bool IsCarrierTone(long long from, ToneRun const& run) const noexcept;
  // Whether the pulse is short enough beside a carrier tone to be its sync.
  bool IsSyncPulse(long long point, double meanTonePulse) const noexcept;
  // The end of the signal from from on: the first silence, or the start of
  // a carrier tone unlike every pulse before it (or like ownTone, the
  // block's own carrier tone; 0 for none).
  long long SignalEnd(long long from, long long end, double ownTone) const noexcept;

 private:
  std::int64_t Pulse(long long point) const noexcept { return pulses[point]; }
  bool IsAGlitchInATone(long long point, long long end, double meanWave) const noexcept;
  bool StartsNewTone(double meanPulse, double ownTone, std::int64_t shortest, std::int64_t longest,
                     long long pulsesBefore) const noexcept;

  TapeInformation_ns::PulseConstIter pulses;
  double gapPulse;  // samples
};

}  // namespace BlockFinder_ns
