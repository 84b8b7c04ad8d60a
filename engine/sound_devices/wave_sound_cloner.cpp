#include <algorithm>
#include <array>

#include "sound_devices/wave_sound_mix_ins.h"
#include "streams/stream_convenience.h"

namespace SoundDevicesConcrete_ns::Private_ns {

namespace {

constexpr long long largestPieceCopied = 1000;
constexpr std::streamoff riffLengthOffset = 4, afterRiffLength = 8;
constexpr std::uint32_t formatChunkLength = 16, headerBytesAfterRiffLength = 36;
constexpr std::uint16_t plainPcm = 1, blockAlignmentOfOne = 1;

}  // namespace

long long WaveSoundClonerMixIn::FindLengthOfEndOfFileSlack() {
  std::streampos const kept = ReadPosition();
  SetReadPositionEOF();
  long long const fileSize = ReadPosition();
  SetReadPosition(kept);
  return fileSize - static_cast<long long>(StartOfSamplesPosition()) -
         static_cast<long long>(EndOfSamplesPosition() - StartOfSamplesPosition());
}

void WaveSoundClonerMixIn::CopyCharacters(long long count) {
  auto& in = AccessStreamConv().AccessStream();
  auto& out = AccessOutputStreamConv();
  std::array<char, largestPieceCopied> piece{};
  while (count > 0) {
    auto const size = static_cast<std::streamsize>(std::min(count, largestPieceCopied));
    in.read(piece.data(), size);
    out.write(piece.data(), in.gcount());
    count -= size;
  }
  if (!in) StreamConvenience_ns::Private_ns::ReadErrorNR();
  if (!out) StreamConvenience_ns::Private_ns::WriteErrorNR();
}

void WaveSoundClonerMixIn::DoCopyHeaderToOutputFile() {
  SetReadPositionBOF();
  CopyCharacters(riffLengthOffset);
  std::uint32_t const length = AccessStreamConv().ReadU32AndCheckSuccess();
  StreamConvenience_ns::OutputU32<char>(AccessOutputStreamConv(), StreamConvenience_ns::Private_ns::WriteErrorNR)(
      RemoveFileSlackLengthFromHeaderLengthIfRequired(length));
  CopyCharacters(static_cast<long long>(StartOfSamplesPosition()) - afterRiffLength);
}

void WaveSoundClonerMixIn::DoWriteEndOfFileSlack() {
  SetReadPosition(EndOfSamplesPosition());
  long long const slack = FindLengthOfEndOfFileSlack();
  if (slack > 0) CopyCharacters(slack);
}

void WaveSoundClonerMixIn::DoWriteHeaderToOutputFile(int samplingRate, long long dataLength) {
  auto& out = AccessOutputStreamConv();
  auto const error = StreamConvenience_ns::Private_ns::WriteErrorNR;
  StreamConvenience_ns::OutputU32<char> u32(out, error);
  StreamConvenience_ns::OutputU16<char> u16(out, error);
  auto const tag = [&](char const* text) {
    out.write(text, 4);
    if (!out) error();
  };
  auto const length = static_cast<std::uint32_t>(dataLength);
  auto const rate = static_cast<std::uint32_t>(samplingRate);
  tag("RIFF");
  u32(length + headerBytesAfterRiffLength);
  tag("WAVE");
  tag("fmt ");
  u32(formatChunkLength);
  u16(plainPcm);
  u16(static_cast<std::uint16_t>(NumberOfChannels()));
  u32(rate);
  u32(rate);
  u16(blockAlignmentOfOne);
  u16(static_cast<std::uint16_t>(NumberOfBitsPerSample()));
  tag("data");
  u32(length);
}

}  // namespace SoundDevicesConcrete_ns::Private_ns
