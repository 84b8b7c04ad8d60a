#include "output_file_creation/tzx_format/tzx_block_bytes.h"

#include <array>
#include <cstdint>

#include "output_file_creation/tzx_format/tzx_format_errors.h"
#include "streams/type_conversion.h"

namespace OutputFileCreation_ns::TZXFormat_ns::Private_ns {

namespace {

template <std::size_t N>
void Append(BlockBytes& bytes, std::array<std::uint8_t, N> const& littleEndian, std::size_t count = N) {
  bytes.insert(bytes.end(), littleEndian.begin(), littleEndian.begin() + count);
}

void AppendU16(BlockBytes& bytes, std::uint16_t value) {
  Append(bytes, TypeConversion_ns::U16ToArrayOf2UnsignedCharLittleEndianHoldingU16(value));
}

void AppendU32(BlockBytes& bytes, std::uint32_t value) {
  Append(bytes, TypeConversion_ns::U32ToArrayOf4UnsignedCharLittleEndianHoldingU32(value));
}

// The 3-byte length of blocks 0x11 and 0x14 (checked to fit beforehand).
void AppendU24(BlockBytes& bytes, std::uint32_t value) {
  Append(bytes, TypeConversion_ns::U32ToArrayOf4UnsignedCharLittleEndianHoldingU32(value), 3);
}

// The tail shared by blocks 0x11 and 0x14, from the used bits of the last
// byte to the data.
void AppendDataTail(BlockBytes& bytes, TZXBlock0x14Param const& param) {
  bytes.push_back(static_cast<unsigned char>(param.BitsInLastByte()));
  AppendU16(bytes, param.Milliseconds());
  AppendU24(bytes, static_cast<std::uint32_t>(param.NumberOfDataBytes()));
  bytes.insert(bytes.end(), param.FileBytes().begin(), param.FileBytes().end());
}

BlockBytes StartBlock(BlockID blockID, std::size_t bodySize) {
  BlockBytes bytes;
  bytes.reserve(1 + bodySize);
  bytes.push_back(blockID);
  return bytes;
}

}  // namespace

void CheckNumberOfDataBytes(unsigned long long numberOfDataBytes) {
  if (numberOfDataBytes > MaximumDataBytesOfChunk11Or14) DataBytesTooBigForChunk11Or14NR();
}

BlockBytes SimpleBlockBytes(unsigned char blockID) {
  BlockBytes bytes{blockID};
  if (blockID == PauseOrStopTheTapeBlock) AppendU16(bytes, 0);
  if (blockID == StopTheTapeIf48KBlock) AppendU32(bytes, 0);  // the block's length field
  return bytes;
}

BlockBytes Block0x10Bytes(unsigned short milliseconds, std::vector<unsigned char> const& data) {
  BlockBytes bytes = StartBlock(StandardSpeedDataBlock, 4 + data.size());
  AppendU16(bytes, milliseconds);
  AppendU16(bytes, static_cast<std::uint16_t>(data.size()));
  bytes.insert(bytes.end(), data.begin(), data.end());
  return bytes;
}

BlockBytes Block0x11Bytes(TZXBlock0x11Param const& param) {
  CheckNumberOfDataBytes(param.NumberOfDataBytes());
  BlockBytes bytes = StartBlock(TurboSpeedDataBlock, 18 + param.NumberOfDataBytes());
  AppendU16(bytes, param.MeanCarrierTonePulseTStates());
  AppendU16(bytes, param.MeanSyncPulseTStates1());
  AppendU16(bytes, param.MeanSyncPulseTStates2());
  AppendU16(bytes, param.ZeroMeanTStates());
  AppendU16(bytes, param.OneMeanTStates());
  AppendU16(bytes, param.LengthOfCarrierToneInPulses());
  AppendDataTail(bytes, param);
  return bytes;
}

BlockBytes Block0x12Bytes(unsigned short pulseTStates, unsigned short numberOfPulses) {
  BlockBytes bytes = StartBlock(PureToneBlock, 4);
  AppendU16(bytes, pulseTStates);
  AppendU16(bytes, numberOfPulses);
  return bytes;
}

BlockBytes Block0x13Bytes(std::vector<unsigned short> const& pulsesTStates) {
  BlockBytes bytes = StartBlock(PulseSequenceBlock, 1 + 2 * pulsesTStates.size());
  bytes.push_back(static_cast<unsigned char>(pulsesTStates.size()));
  for (unsigned short const pulse : pulsesTStates) AppendU16(bytes, pulse);
  return bytes;
}

BlockBytes Block0x14Bytes(TZXBlock0x14Param const& param) {
  CheckNumberOfDataBytes(param.NumberOfDataBytes());
  BlockBytes bytes = StartBlock(PureDataBlock, 10 + param.NumberOfDataBytes());
  AppendU16(bytes, param.ZeroMeanTStates());
  AppendU16(bytes, param.OneMeanTStates());
  AppendDataTail(bytes, param);
  return bytes;
}

BlockBytes Block0x20Bytes(unsigned short milliseconds) {
  BlockBytes bytes = StartBlock(PauseOrStopTheTapeBlock, 2);
  AppendU16(bytes, milliseconds);
  return bytes;
}

BlockBytes Block0x2BBytes(SignalLevel level) {
  BlockBytes bytes = StartBlock(SetSignalLevelBlock, 5);
  AppendU32(bytes, 1);  // the block's length field
  bytes.push_back(static_cast<unsigned char>(level));
  return bytes;
}

BlockBytes Block0x30Bytes(std::string const& text) {
  BlockBytes bytes = StartBlock(TextDescriptionBlock, 1 + text.size());
  bytes.push_back(static_cast<unsigned char>(text.size()));
  bytes.insert(bytes.end(), text.begin(), text.end());
  return bytes;
}

}  // namespace OutputFileCreation_ns::TZXFormat_ns::Private_ns
