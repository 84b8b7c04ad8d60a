// A sound device read from a file: the file stream with its typed reader,
// the number of samples in the file and its total time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sound_devices/sound_device_layer.h"
#include "streams/stream_convenience.h"
#include "streams/type_conversion.h"
#include "streams/utf8.h"

namespace SoundDevices_ns {

struct SamplesEssentialFileInformation {
  double totalTime = 0.0;
  std::int64_t numberOfSamples = 0;
};

namespace Private_ns {

class SoundFromFileLayer;

using FileStreamConvenience =
    StreamConvenience_ns::StreamInputConvenience<SoundFromFileLayer, utf8::ifstream,
                                                 TypeConversion_ns::Conversions2sComplementProcessor>;

// The input file of a device; a typed read that meets the end of the file
// marks the device finished.
class FileStream {
 public:
  explicit FileStream(SoundFromFileLayer& owner);
  FileStreamConvenience& Convenience() noexcept { return convenience; }
  utf8::ifstream& Stream() noexcept { return convenience.AccessStream(); }

 private:
  FileStreamConvenience convenience;
};

class SoundFromFileLayer : public virtual SoundDeviceInterface {
 public:
  double TotalTime() const noexcept { return fileInfo->totalTime; }
  std::int64_t NumberOfSamples() const noexcept { return fileInfo->numberOfSamples; }
  void SetNumberOfSamples(std::int64_t n) noexcept { fileInfo->numberOfSamples = n; }
  void ComputeAndSetTheTotalTime() noexcept;

  void FullRewind();

  std::streampos ReadPosition();
  void SetReadPosition(std::streampos position);
  void SetReadPositionBOF();
  void SetReadPositionEOF();
  bool IsStreamOpen() const noexcept;
  void ClearStream();
  bool QueryStreamState() const noexcept;
  FileStreamConvenience& AccessStreamConv() noexcept { return fileStream->Convenience(); }
  void SetFinishedThis() noexcept { SetFinished(); }

  // The three-letter name of the format, as messages name it.
  virtual std::string FileExtention() const = 0;

 protected:
  SoundFromFileLayer();
  virtual ~SoundFromFileLayer();
  void ResetFileInformation() noexcept { *fileInfo = SamplesEssentialFileInformation{}; }

 protected:
  virtual void DoFullRewindConcreteClassPart() {}
  virtual void DoFullRewind() = 0;
  void DoOpen(std::string const& name) override;
  bool DoClose() override;

 private:
  std::unique_ptr<SamplesEssentialFileInformation> fileInfo;
  std::unique_ptr<FileStream> fileStream;
};

}  // namespace Private_ns

class SoundFromFileInterface : public Private_ns::SoundFromFileLayer {
 protected:
  void DoResetInfo() override;
  void DoResetReadingState() override;
};

}  // namespace SoundDevices_ns
