#include "sound_devices/sound_device_layer.h"

#include <stdexcept>

#include "shared_text.h"

namespace SoundDevices_ns {

namespace Private_ns {

namespace {

[[noreturn]] void SamplingRateTooLowNR() {
  throw std::out_of_range("Sampling rate is less than " +
                          SharedText_ns::Decimal(SoundDeviceLayer::MinimumSamplingRate) + "/s");
}

[[noreturn]] void SamplingRateTooHighNR() {
  throw std::out_of_range("Sampling rate is greater than " +
                          SharedText_ns::Decimal(SoundDeviceLayer::MaximumSamplingRate) + "/s");
}

}  // namespace

SoundDeviceLayer::SoundDeviceLayer()
    : info(std::make_unique<SamplesEssentialInformation>()),
      readingData(std::make_unique<SamplesEssentialReadingData>()) {}

SoundDeviceLayer::~SoundDeviceLayer() = default;

void SoundDeviceLayer::ResetInfo() {
  *info = SamplesEssentialInformation{};
  DoResetInfo();
}

void SoundDeviceLayer::ResetReadingState() {
  *readingData = SamplesEssentialReadingData{};
  DoResetReadingState();
}

void SoundDeviceLayer::SetSamplingRate(std::uint32_t rate) {
  if (rate < MinimumSamplingRate) SamplingRateTooLowNR();
  if (rate > MaximumSamplingRate) SamplingRateTooHighNR();
  info->samplingRate = rate;
}

// A bare device has nothing to open or close; the file layer does the work.
void SoundDeviceLayer::DoOpen(std::string const&) { DoOpenConcreteClassPart(); }

bool SoundDeviceLayer::DoClose() { return false; }

}  // namespace Private_ns

SoundDeviceInterface::~SoundDeviceInterface() = default;

}  // namespace SoundDevices_ns
