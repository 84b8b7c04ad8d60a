// Reads a CSW version 2 file back for tests: every header field and the
// pulses, so that a test can compare what a writer produced.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport_ns {

struct CswFile {
  std::vector<std::uint8_t> header;  // the 0x34 bytes of the fixed header
  int majorVersion = 0;
  int minorVersion = 0;
  std::uint32_t samplingRate = 0;
  std::uint32_t totalPulses = 0;  // as the header states
  int compression = 0;            // 1 RLE, 2 Z-RLE
  int flags = 0;
  std::vector<std::uint8_t> extension;
  std::string encodingApplication;  // the 16 bytes up to the first zero
  std::vector<std::uint32_t> pulses;
};

// Throws std::runtime_error when the file is not a readable CSW 2 file.
CswFile ReadCswFile(std::string const& path);

}  // namespace TestSupport_ns
