// Writes a copy of a samples file while it is read, sample by sample in the
// reader's sample width (the WAV reader and the phase shift remover use it).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sound_devices/sample_shifter.h"
#include "sound_devices/samples_input.h"
#include "streams/utf8.h"

namespace SoundDevices_ns {

namespace Private_ns {

class ClonerMixIn {
 public:
  ClonerMixIn(ClonerMixIn const&) = delete;
  ClonerMixIn& operator=(ClonerMixIn const&) = delete;

  void OpenOutputFile(std::string const& name);
  // False when no file was open; else whether the stream had gone bad.
  bool CloseOutputFile();
  void WriteSample(int value);
  std::int64_t NumberOfSamplesWritten() const noexcept;
  void WriteHeaderToOutputFile(int bitsPerSample, long long numberOfSamples) {
    DoWriteHeaderToOutputFile(bitsPerSample, numberOfSamples);
  }
  void CopyHeaderToOutputFile() { DoCopyHeaderToOutputFile(); }
  void WriteEndOfFileSlack() { DoWriteEndOfFileSlack(); }
  // The sample moved back along its wave (sample_shifter.h), written and counted.
  void WritePhaseShiftedSampleForRisingValue(int value, PhaseShiftSize size);
  void WritePhaseShiftedSampleForFallingValue(int value, PhaseShiftSize size);
  void SetOffsetToMakeValuePositive(std::int64_t offset) noexcept;
  void ResetWritingState() noexcept;
  utf8::ofstream& AccessOutputStreamConv() noexcept;

 protected:
  ClonerMixIn();
  virtual ~ClonerMixIn();

  virtual void DoWriteSample(int value);
  virtual void DoWriteHeaderToOutputFile(int, long long) {}
  virtual void DoCopyHeaderToOutputFile() {}
  virtual void DoWriteEndOfFileSlack() {}
  // The bits per sample of the reader whose samples are copied.
  virtual int BitsPerSampleOfTheCopy() const noexcept = 0;
  // The sample type of that reader: its largest value scales a phase shift.
  virtual SampleTypeTraits const& SampleTypeOfTheCopy() const noexcept = 0;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace Private_ns

class SamplesFromFileAndCloneInterface : public Private_ns::ClonerMixIn, public SamplesFromFileInterface {
 public:
  ~SamplesFromFileAndCloneInterface() override;

 protected:
  SamplesFromFileAndCloneInterface();
  void DoResetReadingState() override;

 private:
  int BitsPerSampleOfTheCopy() const noexcept override { return NumberOfBitsPerSample(); }
  Private_ns::SampleTypeTraits const& SampleTypeOfTheCopy() const noexcept override { return SampleTypeTraitsRef(); }
};

double PercentageOfSamplesWritten(SamplesFromFileAndCloneInterface const& cloner) noexcept;
void CheckNumberOfSamplesWritten(SamplesFromFileAndCloneInterface const& cloner);

}  // namespace SoundDevices_ns
