// The timings the Spectrum ROM saves with, in 3.5 MHz T-states: what a
// standard speed TZX block plays.
#pragma once

#include <cstdint>

#include "block_finder/found_block.h"

namespace BlockFinder_ns {

inline constexpr BlockTimings ROMTimings{
    .pilotPulse = 2168, .pilotPulses = 0, .sync1 = 667, .sync2 = 735, .zeroPulse = 855, .onePulse = 1710};
// The pilot's length goes by the flag byte: a header (below 0x80) or data.
inline constexpr std::int32_t ROMHeaderPilotPulses = 8063;
inline constexpr std::int32_t ROMDataPilotPulses = 3223;
inline constexpr unsigned char FirstDataFlag = 0x80;

}  // namespace BlockFinder_ns
