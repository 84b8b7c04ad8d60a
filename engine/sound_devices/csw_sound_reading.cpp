#include "sound_devices/csw_sound_reading.h"

#include <stdexcept>

namespace SoundDevicesConcrete_ns::Private_ns {

namespace {

constexpr int LongPulseBytes = 4;

[[noreturn]] void UnexpectedEndNR() { throw std::runtime_error("Unexpected end of CSW file"); }

}  // namespace

CSWSoundReadingBaseMixIn::CSWSoundReadingBaseMixIn() : zStream(std::make_unique<StreamConvenience_ns::ZStream>()) {}

CSWSoundReadingBaseMixIn::~CSWSoundReadingBaseMixIn() = default;

void CSWSoundReadingBaseMixIn::InitialiseAndFillZStream() {
  compressedInput = &AccessStreamConv().AccessStream();
  zStream->Initialise();
  if (zStream->LoadBuffer(*compressedInput)) endOfPulses = true;
}

void CSWSoundReadingBaseMixIn::ResetZStreamReadingState() noexcept {
  zStream->ResetReadingState();
  endOfPulses = false;
}

void CSWSoundReadingMixIn::DoResetReadingState() {
  PulsesFromFileInterface::DoResetReadingState();
  ResetZStreamReadingState();
}

void CSWSoundReadingMixIn::DoFullRewindConcreteClassPart() {
  if (QueryCompressionType() == CompressionType::ZRLE) InitialiseAndFillZStream();
}

void CSWSoundReadingMixIn::CheckPulseCountOfVersion2() {
  if (MajorVersion() != 1 && !countingPulses) SoundDevices_ns::CheckNumberOfPulsesRead(SelfRef());
}

void CSWSoundReadingMixIn::RefuseAPulseCutShort() const {
  if (PulsesCutShort()) UnexpectedEndNR();
}

std::int64_t CSWSoundReadingMixIn::EndInsideALongPulse() {
  SetFinished();
  Information().pulsesCutShort = true;
  CheckPulseCountOfVersion2();
  return 0;
}

std::int64_t CSWSoundReadingMixIn::DoGetNextPulseLength() {
  return QueryCompressionType() == CompressionType::ZRLE ? NextZRLEPulse() : NextRLEPulse();
}

std::int64_t CSWSoundReadingMixIn::NextRLEPulse() {
  auto& stream = AccessStreamConv();
  std::uint8_t const length = stream.ReadU8AndCheckSuccess();
  if (!Finished()) {
    if (length != 0) return length;
    std::uint32_t const longLength = stream.ReadU32AndCheckSuccess();
    // A long pulse cut short by the end of the file is not a pulse.
    if (Finished()) return EndInsideALongPulse();
    return longLength;
  }
  CheckPulseCountOfVersion2();
  return 0;
}

std::int64_t CSWSoundReadingMixIn::NextZRLEPulse() {
  if (EndOfPulses()) {
    SetFinished();
    CheckPulseCountOfVersion2();
    return 0;
  }
  std::uint8_t const length = TakeInflatedByte();
  if (length != 0) return length;
  std::uint32_t longLength = 0;
  for (int i = 0; i < LongPulseBytes; ++i) {
    if (EndOfPulses()) return EndInsideALongPulse();
    longLength |= static_cast<std::uint32_t>(TakeInflatedByte()) << (8 * i);
  }
  return longLength;
}

}  // namespace SoundDevicesConcrete_ns::Private_ns
