// Converting a recording with csw and decoding a stretch of the result
// through the engine.
#pragma once

#include <string>
#include <vector>

#include "decoding.h"

namespace CswQualityTest_ns {

using DecoderTests_ns::Decoded;
using DecoderTests_ns::Decoder;

// Converts the WAV file with csw and opens the CSW file through the
// engine; returns its pulses as the engine read them (empty on failure,
// with the reason in `failure`).
DecoderTests_ns::Pulses ConvertAndOpen(std::string const& wavPath, std::string const& filters, std::string& failure);

// The same through the engine's conversion export (filters 600 and 4000 Hz),
// as the window converts, with or without phase shift removal.
DecoderTests_ns::Pulses ConvertWithTheEngineAndOpen(std::string const& wavPath, bool removePhaseShift,
                                                    std::string& failure);

// The point whose pulse starts nearest `sample`.
std::int64_t PointNearest(DecoderTests_ns::Pulses const& pulses, double sample);

}  // namespace CswQualityTest_ns
