// What a TAP file's header says: version, machine, video standard, and the
// processor clock that serves as the file's sampling rate.
#pragma once

#include <cstdint>
#include <memory>

#include "sound_devices/pulses_from_file.h"

namespace SoundDevicesConcrete_ns::Private_ns {

struct TapeSoundFileInformation {
  static constexpr std::uint8_t UnknownMachine = 6;
  static constexpr std::uint8_t UnknownVideoStandard = 4;

  std::uint8_t majorVersion = 0;
  std::uint8_t machineType = UnknownMachine;          // 0 to 6
  std::uint8_t videoStandard = UnknownVideoStandard;  // 0 to 4
  std::int64_t lengthOfData = 0;
};

// The shared root of the TAP reader's mix-ins.
class TapeSoundBaseMixIn : public virtual SoundDevices_ns::PulsesFromFileInterface {};

class TapeSoundFileInformationMixIn : public virtual TapeSoundBaseMixIn {
 public:
  std::uint8_t MajorVersion() const noexcept { return info->majorVersion; }
  char const* MachineTypeInText() const noexcept;
  char const* VideoStandardInText() const noexcept;
  // The processor clock of the machine and video standard; 1 when that
  // combination has none (the device then refuses it).
  std::uint32_t ClockFrequency() const noexcept;

 protected:
  TapeSoundFileInformationMixIn();
  ~TapeSoundFileInformationMixIn() override;
  TapeSoundFileInformation& Information() noexcept { return *info; }
  void DoResetInfo() override;

 private:
  std::unique_ptr<TapeSoundFileInformation> info;
};

}  // namespace SoundDevicesConcrete_ns::Private_ns
