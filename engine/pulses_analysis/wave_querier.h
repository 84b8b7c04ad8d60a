// Classifies single waves as short, medium or long: against class means
// measured from a range, or against a baud rate on the 1200 baud scale.
// Every test includes its bound.
#pragma once

#include <memory>

#include "tape_information/tape_information.h"

namespace PulsesAnalysis_ns {

class WaveQuerier {
 public:
  explicit WaveQuerier(TapeInformation_ns::TapeInformation const& tape);
  ~WaveQuerier();
  WaveQuerier(WaveQuerier&&) noexcept;
  WaveQuerier& operator=(WaveQuerier&&) noexcept;
  WaveQuerier(WaveQuerier const&) = delete;
  WaveQuerier& operator=(WaveQuerier const&) = delete;

  // lround(SR / 375): the longest wave (375 Hz) that can be analysed.
  long long MaximumWavelengthForAnalysing() const noexcept;

  // Baud rate mode: a long wave is SR / b samples, a short one half that.
  void SetKCS1200MeanBaudRate(double baudRate) noexcept;
  // Mean spans mode, in samples.
  void SetMeanShortAndLongWaveSpans(double shortSpan, double longSpan) noexcept;
  void SetMeanShortMediumAndLongWaveSpans(double shortSpan, double mediumSpan, double longSpan) noexcept;

  // Short: within 25 %; medium and long: within 1/6.5 (about 15.4 %).
  bool IsWaveShort(long long wavelength) const noexcept;
  bool IsWaveMedium(long long wavelength) const noexcept;
  bool IsWaveLong(long long wavelength) const noexcept;

  // Whether the waves last 1.3 ms within 1/6.5: the silence after a ZX81 bit.
  bool IsTimeDurationAZX81Gap(TapeInformation_ns::WaveIterRange const& waves) const noexcept;
  // Whether the pulse lasts half a short wave and then such a gap (or, for
  // AtLeast, a gap or longer): a ZX81 bit's last half-wave in a two-level
  // recording, where the silence after a bit stays at that half-wave's level.
  bool IsPulseAZX81HalfWaveAndGap(TapeInformation_ns::PulseConstIter pulse) const noexcept;
  bool IsPulseAZX81HalfWaveAndAtLeastAGap(TapeInformation_ns::PulseConstIter pulse) const noexcept;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace PulsesAnalysis_ns
