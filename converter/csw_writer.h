// Writes a CSW version 2 file with Z-RLE pulse data.
//
// Header written (little endian):
//   0x00  22  "Compressed Square Wave"
//   0x16   1  0x1A
//   0x17   1  major version 2
//   0x18   1  minor version 0
//   0x19   4  sampling rate
//   0x1D   4  total number of pulses
//   0x21   1  compression 2 (Z-RLE)
//   0x22   1  flags: bit 0 initial polarity (1 high)
//   0x23   1  header extension length 0
//   0x24  16  encoding application, printable, padded with zeros
//   0x34      zlib stream of RLE pulses: 1..255 as one byte, longer ones as
//             0 and a u32
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include <zlib.h>

namespace Converter_ns {

inline constexpr char encodingApplication[] = "Taprolux csw";
static_assert(sizeof encodingApplication - 1 <= 16);

class CswWriter {
 public:
  // Writes a provisional header; `file` stays owned by the caller.
  CswWriter(std::FILE* file, std::uint32_t samplingRate);
  ~CswWriter();
  CswWriter(CswWriter const&) = delete;
  CswWriter& operator=(CswWriter const&) = delete;

  void AddPulse(std::uint64_t length);
  // Ends the pulse data and writes the final header.
  void Finish(bool initialPolarityHigh);

  std::uint64_t Pulses() const { return pulses; }

 private:
  void Deflate(int flush);
  void WriteHeader(bool initialPolarityHigh);

  std::FILE* file;
  std::uint32_t samplingRate;
  std::uint64_t pulses = 0;
  z_stream stream{};
  std::vector<unsigned char> rle;
  std::vector<unsigned char> compressed;
};

}  // namespace Converter_ns
