// Sound devices that deliver samples (the WAV reader sits on these): the
// sample type and channel checks, and the end-of-samples check of a file.
#pragma once

#include <cstdint>
#include <ios>
#include <memory>

#include "sound_devices/sound_from_file_layer.h"

namespace SoundDevices_ns {

struct SamplesInputInformation {
  int numberOfChannels = 0;
};

namespace Private_ns {

struct SampleTypeTraits {
  int bitsPerSample = 0;
  int minimumValue = 0;
  int maximumValue = 0;
};

struct SamplesInputFileInformation {
  std::streampos startOfSamples = 0;
  std::streampos endOfSamples = 0;
};

class SamplesInputReadingLayer : public virtual SoundDeviceInterface {
 public:
  // The next sample; 0 once reading has finished.
  int GetNextSample();
  int PeekAtNextSample();
  int FixAPossibleValueBelowTheMinimumValue(int value) const noexcept {
    return value < traits->minimumValue ? traits->minimumValue : value;
  }

  int SampleValueMaximum() const noexcept { return traits->maximumValue; }
  int SampleValueMinimum() const noexcept { return traits->minimumValue; }
  int NumberOfBitsPerSample() const noexcept { return traits->bitsPerSample; }
  int NumberOfChannels() const noexcept { return inputInfo->numberOfChannels; }
  void SetSampleValueMaximum(int value) noexcept { traits->maximumValue = value; }
  void SetSampleValueMinimum(int value) noexcept { traits->minimumValue = value; }
  void SetNumberOfBitsPerSample(int bits, bool restrictTo8Bits);
  void SetNumberOfChannels(int n);
  SampleTypeTraits const& SampleTypeTraitsRef() const noexcept { return *traits; }

 protected:
  SamplesInputReadingLayer();
  virtual ~SamplesInputReadingLayer();
  virtual int DoGetNextSample() = 0;
  virtual int DoPeekAtNextSample() = 0;
  // True when reading has finished; a device without a file never finishes.
  virtual bool NextSampleCheck() { return false; }
  void ResetSamplesInformation() noexcept;

 private:
  std::unique_ptr<SampleTypeTraits> traits;
  std::unique_ptr<SamplesInputInformation> inputInfo;
};

}  // namespace Private_ns

class SamplesSoundDeviceInterface : public Private_ns::SamplesInputReadingLayer {
 protected:
  void DoResetInfo() override;
};

namespace Private_ns {

class SamplesInputFileReadingLayer : public SamplesSoundDeviceInterface, public SoundFromFileInterface {
 public:
  std::streampos StartOfSamplesPosition() const noexcept { return fileInfo->startOfSamples; }
  std::streampos EndOfSamplesPosition() const noexcept { return fileInfo->endOfSamples; }
  void SetStartOfSamplesPosition(std::streampos position) noexcept { fileInfo->startOfSamples = position; }
  void SetEndOfSamplesPosition(std::streampos position) noexcept { fileInfo->endOfSamples = position; }

 protected:
  SamplesInputFileReadingLayer();
  ~SamplesInputFileReadingLayer() override;
  bool NextSampleCheck() override;
  void DoResetInfo() override;
  void DoFullRewind() override;

 private:
  std::unique_ptr<SamplesInputFileInformation> fileInfo;
};

void CheckNumberOfSamplesRead(SamplesInputFileReadingLayer const& file);

}  // namespace Private_ns

class SamplesFromFileInterface : public Private_ns::SamplesInputFileReadingLayer {
 protected:
  void DoResetInfo() override;
  void DoResetReadingState() override;
};

// Kept and unused, both.
double PercentageOfSamplesRead(SamplesFromFileInterface const& reader) noexcept;
bool IsReadPositionEndOfSamples(SamplesFromFileInterface& reader);

}  // namespace SoundDevices_ns
