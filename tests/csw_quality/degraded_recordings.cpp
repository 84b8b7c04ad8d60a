#include "degraded_recordings.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "test_signals.h"

namespace CswQualityTest_ns {

// The shift works on one period of an endless loop, so a
// smooth return to the first level closes the loop (else the jump from the
// last level to the first would click at both ends). The edges become
// spikes several times the square wave's level; whoever recorded it set
// the level so that they fit.
Signal PhaseShiftedRecording(Signal const& signal) {
  Signal looped(signal);
  std::size_t const closing = signal.size() / 4;
  for (std::size_t i = 1; i <= closing; ++i) {
    double const angle = std::numbers::pi * static_cast<double>(i) / static_cast<double>(closing + 1);
    double const share = 0.5 - 0.5 * std::cos(angle);
    looped.push_back(signal.back() + share * (signal.front() - signal.back()));
  }
  Signal shifted = TestSupport_ns::PhaseShifted(looped, 90.0);
  shifted.resize(signal.size());
  double peak = 0.0;
  for (double sample : shifted) peak = std::max(peak, std::fabs(sample));
  return TestSupport_ns::LevelChanged(shifted, 20.0 * std::log10(0.9 / peak));
}

std::vector<Degradation> const& Degradations() {
  static std::vector<Degradation> const degradations{
      {"clean", [](Signal const& s) { return s; }},
      {"noise20dB", [](Signal const& s) { return TestSupport_ns::WithWhiteNoise(s, 20.0); }},
      {"lowPass4k", [](Signal const& s) { return TestSupport_ns::LowPassed(s, RecordingRate, 4000.0); }},
      {"faster3percent", [](Signal const& s) { return TestSupport_ns::SpeedChanged(s, 1.03); }, 1.03},
      {"slower3percent", [](Signal const& s) { return TestSupport_ns::SpeedChanged(s, 0.97); }, 0.97},
      {"eightBit", [](Signal const& s) { return s; }, 1.0, 8},
      {"minus20dB", [](Signal const& s) { return TestSupport_ns::LevelChanged(s, -20.0); }},
      {"phase90", [](Signal const& s) { return PhaseShiftedRecording(s); }},
      {"noisePhase90", [](Signal const& s) { return TestSupport_ns::WithWhiteNoise(PhaseShiftedRecording(s), 20.0); }},
      {"quietPhase90", [](Signal const& s) { return TestSupport_ns::LevelChanged(PhaseShiftedRecording(s), -20.0); }},
      {"lowPass4kPhase90",
       [](Signal const& s) { return PhaseShiftedRecording(TestSupport_ns::LowPassed(s, RecordingRate, 4000.0)); }},
  };
  return degradations;
}

Signal Recording(std::vector<std::int64_t> const& pulses) {
  std::vector<double> lengths{LeadSamples};
  lengths.insert(lengths.end(), pulses.begin(), pulses.end());
  lengths.push_back(LeadSamples);
  return TestSupport_ns::SquareWave(lengths, 0.5, false);
}

double StartOfPulse(std::vector<std::int64_t> const& pulses, std::int64_t point, double speed) {
  return (LeadSamples + static_cast<double>(std::accumulate(pulses.begin(), pulses.begin() + point, std::int64_t{0}))) /
         speed;
}

}  // namespace CswQualityTest_ns
