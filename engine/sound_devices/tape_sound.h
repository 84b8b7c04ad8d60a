// The Commodore TAP file reader ("C64-TAPE-RAW" and "C16-TAPE-RAW", versions
// 0, 1 and 2): pulses in processor clock cycles, the clock as sampling rate.
#pragma once

#include <cstdint>
#include <string>

#include "host_interface/host_interface.h"
#include "sound_devices/tape_sound_file_information.h"

namespace SoundDevicesConcrete_ns {

namespace Private_ns {

class TapeSoundInitialisationMixIn : public virtual TapeSoundFileInformationMixIn {
 public:
  // The host is warned of a wrong data length field.
  explicit TapeSoundInitialisationMixIn(HostInterface_ns::HostInterface& host) noexcept : host(host) {}
  std::string FileExtention() const override { return "TAP"; }

 protected:
  void DoOpenConcreteClassPart() override;

 private:
  void ReadHeader();
  void CheckDataLengthAgainstFileSize();

  HostInterface_ns::HostInterface& host;
};

class TapeSoundReadingMixIn : public virtual TapeSoundFileInformationMixIn {
 protected:
  std::int64_t DoGetNextPulseLength() override;
  void DoResetReadingState() override;

 private:
  std::int64_t SplitWave(std::int64_t first, std::int64_t second) noexcept;
  std::int64_t LongWave();

  std::int64_t pendingSecondHalf = 0;
};

}  // namespace Private_ns

class TapeSound : public virtual Private_ns::TapeSoundBaseMixIn,
                  public virtual Private_ns::TapeSoundFileInformationMixIn,
                  public Private_ns::TapeSoundInitialisationMixIn,
                  public Private_ns::TapeSoundReadingMixIn {
 public:
  explicit TapeSound(HostInterface_ns::HostInterface& host) noexcept : TapeSoundInitialisationMixIn(host) {}
  ~TapeSound() override = default;
};

}  // namespace SoundDevicesConcrete_ns
