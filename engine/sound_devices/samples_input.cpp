#include "sound_devices/samples_input.h"

#include <stdexcept>

#include "sound_devices/pulses_from_file.h"

namespace SoundDevices_ns {

namespace Private_ns {

namespace {

struct SampleWidth {
  int bits;
  int minimum;
  int maximum;
};

// Unsigned 8-bit samples; signed 16- and 32-bit ones.
constexpr SampleWidth SampleWidths[] = {{8, 0, 255}, {16, -32768, 32767}, {32, -2147483647 - 1, 2147483647}};

[[noreturn]] void NotOneChannelNR() { throw std::out_of_range("Number of channels must be 1"); }

[[noreturn]] void Not8Or16Or32BitsNR() {
  throw std::out_of_range("Sound samples input format does not have 8, 16 or 32 bit samples");
}

[[noreturn]] void Not8BitsNR() { throw std::logic_error("Sound samples input format does not have 8 bit samples"); }

}  // namespace

SamplesInputReadingLayer::SamplesInputReadingLayer()
    : traits(std::make_unique<SampleTypeTraits>()), inputInfo(std::make_unique<SamplesInputInformation>()) {}

SamplesInputReadingLayer::~SamplesInputReadingLayer() = default;

int SamplesInputReadingLayer::GetNextSample() {
  if (Finished()) return 0;
  int const value = DoGetNextSample();
  if (NextSampleCheck()) return 0;
  AddToSamplesRead(1);
  return FixAPossibleValueBelowTheMinimumValue(value);
}

int SamplesInputReadingLayer::PeekAtNextSample() {
  if (Finished()) return 0;
  int const value = DoPeekAtNextSample();
  if (NextSampleCheck()) return 0;
  return FixAPossibleValueBelowTheMinimumValue(value);
}

void SamplesInputReadingLayer::SetNumberOfBitsPerSample(int bits, bool restrictTo8Bits) {
  for (SampleWidth const& width : SampleWidths) {
    if (width.bits != bits) continue;
    if (restrictTo8Bits && bits != 8) Not8BitsNR();
    *traits = SampleTypeTraits{width.bits, width.minimum, width.maximum};
    return;
  }
  Not8Or16Or32BitsNR();
}

void SamplesInputReadingLayer::SetNumberOfChannels(int n) {
  if (n != 1) NotOneChannelNR();
  inputInfo->numberOfChannels = n;
}

void SamplesInputReadingLayer::ResetSamplesInformation() noexcept {
  *traits = SampleTypeTraits{};
  *inputInfo = SamplesInputInformation{};
}

SamplesInputFileReadingLayer::SamplesInputFileReadingLayer()
    : fileInfo(std::make_unique<SamplesInputFileInformation>()) {}

SamplesInputFileReadingLayer::~SamplesInputFileReadingLayer() = default;

bool SamplesInputFileReadingLayer::NextSampleCheck() {
  AccessStreamConv().CheckStateAfterRead();
  if (!Finished()) return false;
  CheckNumberOfSamplesRead(*this);
  return true;
}

void SamplesInputFileReadingLayer::DoResetInfo() {
  SamplesSoundDeviceInterface::DoResetInfo();
  SoundFromFileInterface::DoResetInfo();
  *fileInfo = SamplesInputFileInformation{};
}

void SamplesInputFileReadingLayer::DoFullRewind() {
  ClearStream();
  SetReadPosition(fileInfo->startOfSamples);
  DoFullRewindConcreteClassPart();
}

void CheckNumberOfSamplesRead(SamplesInputFileReadingLayer const& file) {
  if (file.NumberOfSamplesRead() == file.NumberOfSamples()) return;
  IncorrectNumberNR("Incorrect number of samples read by ", file.NumberOfSamplesRead() - file.NumberOfSamples());
}

}  // namespace Private_ns

void SamplesSoundDeviceInterface::DoResetInfo() {
  SoundDeviceInterface::DoResetInfo();
  ResetSamplesInformation();
}

void SamplesFromFileInterface::DoResetInfo() { SamplesInputFileReadingLayer::DoResetInfo(); }

void SamplesFromFileInterface::DoResetReadingState() { SoundFromFileInterface::DoResetReadingState(); }

double PercentageOfSamplesRead(SamplesFromFileInterface const& reader) noexcept {
  if (reader.NumberOfSamples() == 0) return 0.0;
  return static_cast<double>(reader.NumberOfSamplesRead()) / static_cast<double>(reader.NumberOfSamples()) * 100.0;
}

bool IsReadPositionEndOfSamples(SamplesFromFileInterface& reader) {
  return reader.ReadPosition() == reader.EndOfSamplesPosition();
}

}  // namespace SoundDevices_ns
