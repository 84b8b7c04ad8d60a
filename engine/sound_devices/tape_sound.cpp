// TAP file layout, little-endian:
//   0x00 12  "C64-TAPE-RAW" or "C16-TAPE-RAW"
//   0x0C 1   version (0, 1, 2; others read like 2)
//   0x0D 1   machine type (6 or more: unknown)
//   0x0E 1   video standard (4 or more: unknown)
//   0x0F 1   reserved
//   0x10 4   length of the pulse data (file size - 20)
//   0x14     pulse data: one byte per wave (v0, v1) or half wave (v2) in
//            units of 8 cycles; in v1 and v2 a 0 byte is followed by a
//            3-byte length in cycles.
#include "sound_devices/tape_sound.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "streams/stream_convenience.h"

namespace SoundDevicesConcrete_ns::Private_ns {

namespace {

constexpr char const* Signatures[] = {"C64-TAPE-RAW", "C16-TAPE-RAW"};
constexpr std::size_t SignatureSize = 12;
constexpr std::int64_t HeaderSize = 20;
constexpr std::int64_t CyclesPerUnit = 8;
constexpr std::int64_t Version0OverflowWave = 3000;

[[noreturn]] void InvalidTAPFileNR() { throw std::runtime_error("The TAP file doesn't appear to be valid"); }
[[noreturn]] void MisformedNR() { throw std::runtime_error("The TAP file is misformed"); }

bool IsKnownSignature(char const* signature) {
  return std::any_of(std::begin(Signatures), std::end(Signatures),
                     [&](char const* known) { return std::memcmp(signature, known, SignatureSize) == 0; });
}

}  // namespace

void TapeSoundInitialisationMixIn::ReadHeader() {
  auto& stream = AccessStreamConv();
  char signature[SignatureSize] = {};
  stream.ReadBytesAndCheckSuccess(signature, SignatureSize);
  if (!IsKnownSignature(signature)) InvalidTAPFileNR();
  auto& info = Information();
  info.majorVersion = stream.ReadU8AndCheckSuccess();
  info.machineType = std::min(stream.ReadU8AndCheckSuccess(), TapeSoundFileInformation::UnknownMachine);
  info.videoStandard = std::min(stream.ReadU8AndCheckSuccess(), TapeSoundFileInformation::UnknownVideoStandard);
  stream.ReadU8AndCheckSuccess();  // reserved
  info.lengthOfData = stream.ReadU32AndCheckSuccess();
}

// A wrong length field is common in the wild and harmless: warn and go on.
void TapeSoundInitialisationMixIn::CheckDataLengthAgainstFileSize() {
  ClearStream();
  SetReadPositionEOF();
  std::int64_t const fileSize = ReadPosition();
  if (fileSize != Information().lengthOfData + HeaderSize)
    host.ShowMessageBox("The TAP files 'file data size' field is incorrect");
}

void TapeSoundInitialisationMixIn::DoOpenConcreteClassPart() {
  ReadHeader();
  CheckDataLengthAgainstFileSize();
  ClearStream();
  SetReadPosition(HeaderSize);
  if (!QueryStreamState()) StreamConvenience_ns::Private_ns::ReadErrorNR();
  SetStartOfPulsesPosition(HeaderSize);
  while (GetNextPulseLength() != 0) {
  }
  SetNumberOfSamples(NumberOfSamplesRead());
  SetNumberOfPulses(NumberOfPulsesRead());
  FullRewind();
  SetSamplingRate(ClockFrequency());
}

void TapeSoundReadingMixIn::DoResetReadingState() {
  PulsesFromFileInterface::DoResetReadingState();
  pendingSecondHalf = 0;
}

std::int64_t TapeSoundReadingMixIn::SplitWave(std::int64_t first, std::int64_t second) noexcept {
  pendingSecondHalf = second;
  return first;
}

std::int64_t TapeSoundReadingMixIn::LongWave() {
  std::int64_t const cycles = AccessStreamConv().ReadU24AndCheckSuccess();
  // Cut short by the end of the file; or too short to make two pulses, which
  // would read as the end of the pulses and silently drop the rest.
  if (Finished() || cycles < 2) MisformedNR();
  return SplitWave(cycles / 2, cycles - cycles / 2);
}

std::int64_t TapeSoundReadingMixIn::DoGetNextPulseLength() {
  if (pendingSecondHalf != 0) return std::exchange(pendingSecondHalf, 0);
  std::int64_t const units = AccessStreamConv().ReadU8AndCheckSuccess();
  if (Finished()) return 0;
  if (MajorVersion() == 0) {
    std::int64_t const wave = units != 0 ? units * CyclesPerUnit : Version0OverflowWave;
    return SplitWave(wave / 2, wave / 2);
  }
  if (units == 0) return LongWave();
  if (MajorVersion() == 1) return SplitWave(units * CyclesPerUnit / 2, units * CyclesPerUnit / 2);
  return units * CyclesPerUnit;
}

}  // namespace SoundDevicesConcrete_ns::Private_ns
