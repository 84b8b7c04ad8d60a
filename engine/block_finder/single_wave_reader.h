// Reads the data of a found block as single wave encoding with the
// engine's single wave decoder: the bytes bit 7 first, the Spectrum checksum
// verdict (for blocks with a carrier tone), the header's name, the mean zero
// and one pulses, and the suspect pulses. Bit 0 first data cannot be told
// by the checksum: reversing every byte keeps their XOR.
#pragma once

#include "block_finder/found_block.h"
#include "host_interface/host_interface.h"
#include "tape_information/tape_information.h"

namespace BlockFinder_ns {

class SingleWaveReader {
 public:
  SingleWaveReader(TapeInformation_ns::TapeInformation const& tape, HostInterface_ns::HostInterface& host) noexcept
      : tape(tape), host(host) {}

  // False, leaving the block as it was, when the data do not decode.
  bool Read(FoundBlock& block) const;

 private:
  TapeInformation_ns::TapeInformation const& tape;
  HostInterface_ns::HostInterface& host;
};

// The checksum of a Spectrum block: the XOR of the flag, the data and the
// checksum byte is 0.
ChecksumVerdict SpectrumChecksum(std::vector<unsigned char> const& bytes, std::uint8_t bitsInLastByte) noexcept;
// The name of a Spectrum header block (flag 0, 17 bytes and the checksum);
// "" for any other block.
std::string SpectrumHeaderName(std::vector<unsigned char> const& bytes);

}  // namespace BlockFinder_ns
