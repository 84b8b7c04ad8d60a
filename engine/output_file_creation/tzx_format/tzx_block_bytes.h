// The bytes of each block this engine writes, ID first, built whole in
// memory so that every check is made before the first byte reaches the file.
#pragma once

#include <string>
#include <vector>

#include "output_file_creation/tzx_format/tzx_block_params.h"

namespace OutputFileCreation_ns::TZXFormat_ns {

// The level byte of block 0x2B.
enum class SignalLevel : unsigned char { Low = 0, High = 1 };

namespace Private_ns {

using BlockBytes = std::vector<unsigned char>;

// The block IDs this engine writes.
enum BlockID : unsigned char {
  StandardSpeedDataBlock = 0x10,
  TurboSpeedDataBlock = 0x11,
  PureToneBlock = 0x12,
  PulseSequenceBlock = 0x13,
  PureDataBlock = 0x14,
  PauseOrStopTheTapeBlock = 0x20,
  StopTheTapeIf48KBlock = 0x2A,
  SetSignalLevelBlock = 0x2B,
  TextDescriptionBlock = 0x30,
};

// The largest data length a 3-byte length field holds.
inline constexpr unsigned long long MaximumDataBytesOfChunk11Or14 = 0xFFFFFF;

// 0x20: stop the tape (a pause of 0); 0x2A: stop the tape if in 48K mode.
// Any other ID gives the ID alone.
BlockBytes SimpleBlockBytes(unsigned char blockID);
// The data must fit the 2-byte length field (checked beforehand).
BlockBytes Block0x10Bytes(unsigned short milliseconds, std::vector<unsigned char> const& data);
BlockBytes Block0x11Bytes(TZXBlock0x11Param const& param);
BlockBytes Block0x12Bytes(unsigned short pulseTStates, unsigned short numberOfPulses);
// The count byte is the number of pulses modulo 256; callers pass at most 255.
BlockBytes Block0x13Bytes(std::vector<unsigned short> const& pulsesTStates);
BlockBytes Block0x14Bytes(TZXBlock0x14Param const& param);
BlockBytes Block0x20Bytes(unsigned short milliseconds);
BlockBytes Block0x2BBytes(SignalLevel level);
// The length byte is the text's size modulo 256; callers pass at most 255.
BlockBytes Block0x30Bytes(std::string const& text);

void CheckNumberOfDataBytes(unsigned long long numberOfDataBytes);

}  // namespace Private_ns
}  // namespace OutputFileCreation_ns::TZXFormat_ns
