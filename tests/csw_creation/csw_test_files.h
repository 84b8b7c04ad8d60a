// What the conversion tests share: a tape-like WAV file and a folder listing.
#pragma once

#include <set>
#include <string>

#include "test_signals.h"
#include "wav_writer.h"

namespace CswCreationTest_ns {

// A short tape-like recording: pilot pulses, then data pulses of two lengths.
inline std::vector<double> TapeSignal() {
  std::vector<double> lengths(200, 27.0);
  for (int bit = 0; bit < 300; ++bit) lengths.insert(lengths.end(), 2, bit % 3 == 0 ? 22.0 : 11.0);
  lengths.push_back(27.0);
  return TestSupport_ns::SquareWave(lengths, 0.5);
}

std::set<std::string> Entries(std::string const& folder);

}  // namespace CswCreationTest_ns
