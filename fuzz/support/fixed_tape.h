// The tape that is open while the colours file and the TZX writer are
// fuzzed: a short Spectrum block, so that the range writers meet real
// data. The seed maker writes colours files for exactly this tape.
#pragma once

#include <cstdint>
#include <vector>

#include "quiet_host.h"
#include "tape_information/tape_information.h"

namespace FuzzSupport_ns {

std::vector<std::int64_t> FixedTapePulses();

struct FixedTape {
  QuietHost host;
  TapeInformation_ns::TapeInformation tape{host};
};

// Opened once, as fixed.csw in the scratch folder; its colours file is
// fixed.col beside it.
FixedTape& TheFixedTape();

}  // namespace FuzzSupport_ns
