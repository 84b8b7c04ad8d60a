#include "sound_devices/sound_from_file_layer.h"

#include <stdexcept>

namespace SoundDevices_ns {

namespace Private_ns {

namespace {

[[noreturn]] void AlreadyOpenNR(std::string const& extension) {
  throw std::runtime_error("A " + extension + " file is already open");
}

[[noreturn]] void CouldNotOpenNR(std::string const& name) { throw std::runtime_error("Could not open " + name); }

}  // namespace

FileStream::FileStream(SoundFromFileLayer& owner) : convenience(&owner, &SoundFromFileLayer::SetFinishedThis) {}

SoundFromFileLayer::SoundFromFileLayer()
    : fileInfo(std::make_unique<SamplesEssentialFileInformation>()), fileStream(std::make_unique<FileStream>(*this)) {}

SoundFromFileLayer::~SoundFromFileLayer() = default;

void SoundFromFileLayer::ComputeAndSetTheTotalTime() noexcept {
  fileInfo->totalTime = static_cast<double>(fileInfo->numberOfSamples) / static_cast<double>(QuerySamplingRate());
}

void SoundFromFileLayer::FullRewind() {
  ResetReadingState();
  DoFullRewind();
}

std::streampos SoundFromFileLayer::ReadPosition() { return fileStream->Stream().tellg(); }

void SoundFromFileLayer::SetReadPosition(std::streampos position) { fileStream->Stream().seekg(position); }

void SoundFromFileLayer::SetReadPositionBOF() { fileStream->Stream().seekg(0, std::ios_base::beg); }

void SoundFromFileLayer::SetReadPositionEOF() { fileStream->Stream().seekg(0, std::ios_base::end); }

bool SoundFromFileLayer::IsStreamOpen() const noexcept { return fileStream->Convenience().AccessStream().is_open(); }

void SoundFromFileLayer::ClearStream() { fileStream->Stream().clear(); }

bool SoundFromFileLayer::QueryStreamState() const noexcept { return fileStream->Convenience().AccessStream().good(); }

void SoundFromFileLayer::DoOpen(std::string const& name) {
  if (IsStreamOpen()) AlreadyOpenNR(FileExtention());
  fileStream->Stream().open(name, std::ios_base::in | std::ios_base::binary);
  if (!IsStreamOpen()) {
    ClearStream();
    CouldNotOpenNR(name);
  }
  DoOpenConcreteClassPart();
  ComputeAndSetTheTotalTime();
}

bool SoundFromFileLayer::DoClose() {
  if (!IsStreamOpen()) return false;
  ResetInfo();
  ResetReadingState();
  fileStream->Stream().close();
  bool const failed = !QueryStreamState();
  ClearStream();
  return failed;
}

}  // namespace Private_ns

void SoundFromFileInterface::DoResetInfo() {
  SoundDeviceInterface::DoResetInfo();
  ResetFileInformation();
}

void SoundFromFileInterface::DoResetReadingState() { SoundDeviceInterface::DoResetReadingState(); }

}  // namespace SoundDevices_ns
