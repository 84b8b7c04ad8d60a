// The whole conversion of one WAV file into one CSW file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "command_line.h"

namespace Converter_ns {

struct ConversionSummary {
  std::string outputPath;
  std::uint32_t samplingRate = 0;
  std::uint64_t samples = 0;
  std::uint64_t pulses = 0;
  std::optional<double> pickedLowPassHz;  // the corner picked from the recording, when none was given
};

// Throws std::runtime_error with a readable reason; leaves no output file
// behind when it does.
ConversionSummary Convert(ConversionRequest const& request);

}  // namespace Converter_ns
