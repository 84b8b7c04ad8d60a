// Recordings of encoded tapes as square waves, and the ways real
// recordings are degraded, for the tests that convert them with csw.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace CswQualityTest_ns {

using Signal = std::vector<double>;

inline constexpr double RecordingRate = 44100.0;
inline constexpr double LeadSamples = 11025.0;  // a quarter second before and after the tape

// A recording played through an amplifier that shifts every frequency by
// 90 degrees.
Signal PhaseShiftedRecording(Signal const& signal);

struct Degradation {
  char const* name;
  std::function<Signal(Signal const&)> degrade;
  double speed = 1.0;
  int bits = 16;
  std::string filters = "-FL600 -FH4000";
};

std::vector<Degradation> const& Degradations();

// The tape between two long pulses of the opposite level, as a recording
// starts and ends (the high-pass makes them silence).
Signal Recording(std::vector<std::int64_t> const& pulses);

// Where pulse `point` of the encoded tape starts in the recording.
double StartOfPulse(std::vector<std::int64_t> const& pulses, std::int64_t point, double speed);

}  // namespace CswQualityTest_ns
