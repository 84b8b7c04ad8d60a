// Writes pulses as a tape file in a temporary folder and opens it through
// the engine's export, as the window does.
#pragma once

#include <cstdint>
#include <string>

#include "tape_generator.h"

namespace TestSupport_ns {

// Opens pulses as name (a .csw file) at the sampling rate; raises
// std::runtime_error with the engine's message when the opening fails.
std::string OpenPulsesAsCSW(TapeGenerator_ns::TemporaryDirectory const& folder, std::string const& name,
                            TapeGenerator_ns::Pulses const& pulses, std::uint32_t samplingRate = 44100);

// Opens the bytes of a tape file written as name.
std::string OpenTapeFile(TapeGenerator_ns::TemporaryDirectory const& folder, std::string const& name,
                         TapeGenerator_ns::Bytes const& bytes);

// Leaves the engine with no tape: an opening that fails empties it.
void CloseTape();

}  // namespace TestSupport_ns
