#include <cstring>
#include <stdexcept>
#include <string>

#include "sound_devices/wave_sound_mix_ins.h"

namespace SoundDevicesConcrete_ns::Private_ns {

namespace {

constexpr std::uint16_t plainPcm = 1;
constexpr std::uint32_t largestChunkLength = 0x7FFFFFFF;
constexpr std::uint32_t largestSamplingRate = 2147483647;
constexpr std::uint32_t formatFieldsRead = 16;
constexpr std::streamoff formatFieldsPassedOver = 6;  // byte rate and block alignment
constexpr int smallest8BitSample = -128, largest8BitSample = 127;

}  // namespace

[[noreturn]] void InvalidFileNR() { throw std::runtime_error("The WAV file doesn't appear to be valid"); }

[[noreturn]] void IncorrectLengthInHeaderNR() {
  throw std::runtime_error("The WAV file has an incorrect data length in the header");
}

[[noreturn]] void IncorrectLengthInChunkIdentifierNR() {
  throw std::runtime_error("The WAV file has an incorrect length in a chunk identifier");
}

[[noreturn]] void FormatChunkIsNotPresentNR() { throw std::runtime_error("The WAV file hasn't got a format chunk"); }

[[noreturn]] void InvalidCompressionDataFormatNR() {
  throw std::runtime_error("The WAV file uses a compression data format.  Unsupported");
}

[[noreturn]] void MoreThanOneDataChunkNR() { throw std::runtime_error("The WAV file has more than one data chunk"); }

[[noreturn]] void NoSamplesNR() { throw std::runtime_error("The WAV file hasn't got samples"); }

[[noreturn]] void SamplingRateTooHighNR() {
  static_assert(largestSamplingRate == 2147483647);
  throw std::length_error("The WAV file sampling rate is more than 2147483647");
}

namespace {

bool ReadTagIs(SoundDevices_ns::Private_ns::FileStreamConvenience& in, char const* tag) {
  char bytes[4] = {};
  in.ReadBytesAndCheckSuccess(bytes, 4);
  return std::memcmp(bytes, tag, 4) == 0;
}

}  // namespace

void WaveSoundInitialisationMixIn::DoOpenConcreteClassPart() {
  InitialiseFromFile();
  FullRewind();
}

void WaveSoundInitialisationMixIn::CheckRiffHeader(std::uint32_t& riffLength) {
  auto& in = AccessStreamConv();
  if (!ReadTagIs(in, "RIFF")) InvalidFileNR();
  riffLength = in.ReadU32AndCheckSuccess();
  SetReadPositionEOF();
  if (static_cast<std::int64_t>(ReadPosition()) != static_cast<std::int64_t>(riffLength) + 8)
    IncorrectLengthInHeaderNR();
  SetReadPosition(8);
  if (!ReadTagIs(in, "WAVE")) InvalidFileNR();
}

void WaveSoundInitialisationMixIn::ReadFormatChunk(std::uint32_t& chunkLength) {
  auto& in = AccessStreamConv();
  if (in.ReadU16AndCheckSuccess() != plainPcm) InvalidCompressionDataFormatNR();
  SetNumberOfChannels(in.ReadU16AndCheckSuccess());
  std::uint32_t const rate = in.ReadU32AndCheckSuccess();
  if (rate > largestSamplingRate) SamplingRateTooHighNR();
  SetSamplingRate(rate);
  SetReadPosition(ReadPosition() + formatFieldsPassedOver);
  int const bits = in.ReadU16AndCheckSuccess();
  SetNumberOfBitsPerSample(bits, SamplesRestrictedTo8Bits());
  if (bits == 8) {
    SetSampleValueMinimum(smallest8BitSample);
    SetSampleValueMaximum(largest8BitSample);
  }
  chunkLength = chunkLength > formatFieldsRead ? chunkLength - formatFieldsRead : 0;
}

void WaveSoundInitialisationMixIn::ReadDataChunk(std::uint32_t chunkLength) {
  if (DataChunkSeen()) MoreThanOneDataChunkNR();
  SetDataChunkSeen();
  std::streampos const first = ReadPosition();
  SetStartOfSamplesPosition(first);
  SetEndOfSamplesPosition(first + static_cast<std::streamoff>(chunkLength));
}

void WaveSoundInitialisationMixIn::InitialiseFromFile() {
  std::uint32_t riffLength = 0;
  CheckRiffHeader(riffLength);
  bool formatSeen = false;
  auto& in = AccessStreamConv();
  while (static_cast<std::int64_t>(ReadPosition()) <= static_cast<std::int64_t>(riffLength)) {
    char id[4] = {};
    in.ReadBytesAndCheckSuccess(id, 4);
    std::uint32_t length = in.ReadU32AndCheckSuccess();
    if (length > largestChunkLength) IncorrectLengthInChunkIdentifierNR();
    if (std::memcmp(id, "fmt ", 4) == 0) {
      ReadFormatChunk(length);
      formatSeen = true;
    } else if (std::memcmp(id, "data", 4) == 0) {
      ReadDataChunk(length);
    }
    if (length != 0) SetReadPosition(ReadPosition() + static_cast<std::streamoff>(length));
  }
  if (!formatSeen) FormatChunkIsNotPresentNR();
  std::int64_t const dataLength = EndOfSamplesPosition() - StartOfSamplesPosition();
  SetNumberOfSamples(dataLength / (NumberOfBitsPerSample() / 8));
  if (NumberOfSamples() == 0) NoSamplesNR();
}

}  // namespace SoundDevicesConcrete_ns::Private_ns
