// The whole conversion of one WAV file into one CSW file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "command_line.h"
#include "edge_search.h"

namespace Converter_ns {

struct ConversionSummary {
  std::string outputPath;
  std::uint32_t samplingRate = 0;
  std::uint64_t samples = 0;
  std::uint64_t pulses = 0;
  std::optional<double> pickedLowPassHz;  // the corner picked from the recording, when none was given
  std::uint64_t joinedAtBlock = 0;        // where a conversion in two parts joined them; 0 for one pass
};

// Throws std::runtime_error with a readable reason; leaves no output file
// behind when it does.
// A long recording is converted on two cores; `search` can choose where it
// is split (or not), for the tests.
ConversionSummary Convert(ConversionRequest const& request, EdgeSearchOptions const& search = {});

}  // namespace Converter_ns
