// The root of the sound device tree: an open device with a sampling rate,
// a count of samples read and a finished flag.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace SoundDevices_ns {

namespace Private_ns {

struct SamplesEssentialInformation {
  std::uint32_t samplingRate = 0;
};

struct SamplesEssentialReadingData {
  std::int64_t samplesRead = 0;
  bool finished = false;
};

class SoundDeviceLayer {
 public:
  static constexpr std::uint32_t MinimumSamplingRate = 100;
  static constexpr std::uint32_t MaximumSamplingRate = 2147483647;

  SoundDeviceLayer(SoundDeviceLayer const&) = delete;
  SoundDeviceLayer& operator=(SoundDeviceLayer const&) = delete;

  void Open(std::string const& name) { DoOpen(name); }
  bool Close() { return DoClose(); }
  void ResetInfo();
  void ResetReadingState();

  std::uint32_t QuerySamplingRate() const noexcept { return info->samplingRate; }
  std::int64_t NumberOfSamplesRead() const noexcept { return readingData->samplesRead; }
  bool Finished() const noexcept { return readingData->finished; }
  void SetSamplingRate(std::uint32_t rate);
  void AddToSamplesRead(std::int64_t count) noexcept { readingData->samplesRead += count; }
  void SetFinished() noexcept { readingData->finished = true; }

 protected:
  SoundDeviceLayer();
  ~SoundDeviceLayer();

 protected:
  virtual void DoOpenConcreteClassPart() = 0;
  virtual void DoResetInfo() {}
  virtual void DoResetReadingState() {}
  virtual void DoOpen(std::string const& name);
  virtual bool DoClose();

 private:
  std::unique_ptr<SamplesEssentialInformation> info;
  std::unique_ptr<SamplesEssentialReadingData> readingData;
};

}  // namespace Private_ns

class SoundDeviceInterface : public Private_ns::SoundDeviceLayer {
 public:
  virtual ~SoundDeviceInterface();
};

}  // namespace SoundDevices_ns
