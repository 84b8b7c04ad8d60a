#include "sound_devices/wave_sound_mix_ins.h"
#include "streams/type_conversion.h"

namespace SoundDevicesConcrete_ns::Private_ns {

namespace {

constexpr int offsetOf8BitSamples = 128;
using Conversions = TypeConversion_ns::Conversions2sComplementProcessor;

}  // namespace

void WaveSoundFileInformationMixIn::DoResetInfo() {
  SamplesFromFileAndCloneInterface::DoResetInfo();
  dataChunkSeen = false;
}

int WaveSoundReadingMixIn::GetNext8BitSample() {
  return static_cast<int>(AccessStreamConv().ReadU8AndCheckSuccess()) - offsetOf8BitSamples;
}

int WaveSoundReadingMixIn::GetNextSampleAllSampleSizes() {
  auto& in = AccessStreamConv();
  switch (NumberOfBitsPerSample()) {
    case 16: return Conversions::U16Holding2sComplementS16ToS16(in.ReadU16AndCheckSuccess());
    case 8: return GetNext8BitSample();
    default: return Conversions::U32Holding2sComplementS32ToS32(in.ReadU32AndCheckSuccess());
  }
}

int WaveSoundReadingMixIn::PeekAtNextSampleSized(bool only8Bits) {
  std::streampos const position = ReadPosition();
  int const value = only8Bits ? GetNext8BitSample() : GetNextSampleAllSampleSizes();
  if (!Finished()) SetReadPosition(position);
  return value;
}

void WaveSoundReadingMixIn::DoFullRewindConcreteClassPart() {
  if (NumberOfBitsPerSample() == 8) SetOffsetToMakeValuePositive(offsetOf8BitSamples);
}

}  // namespace SoundDevicesConcrete_ns::Private_ns
