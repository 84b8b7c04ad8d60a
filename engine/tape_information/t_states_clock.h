// The clock the tape's times are also told in: T-states of a Z80 clocked at
// 3.5 MHz, the unit of pulse lengths in TZX blocks and of the wave figures
// reported to the host.
#pragma once

namespace TapeInformation_ns {

inline constexpr double TStatesPerSecond = 3500000.0;

// The T-states in one sample at samplingRate Hz.
constexpr double TZXFormatSamplingRateFactor(int samplingRate) noexcept { return TStatesPerSecond / samplingRate; }

}  // namespace TapeInformation_ns
