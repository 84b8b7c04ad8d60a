// The Commodore TAP file reader ("C64-TAPE-RAW" and "C16-TAPE-RAW", versions
// 0, 1 and 2): pulses in processor clock cycles, the clock as sampling rate.
#pragma once

#include <cstdint>
#include <string>

#include "sound_devices/tape_sound_file_information.h"

namespace SoundDevicesConcrete_ns {

namespace Private_ns {

class TapeSoundInitialisationMixIn : public virtual TapeSoundFileInformationMixIn {
 public:
  std::string FileExtention() const override { return "TAP"; }

 protected:
  void DoOpenConcreteClassPart() override;

 private:
  void ReadHeader();
  void CheckDataLengthAgainstFileSize();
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
  TapeSound() = default;
  ~TapeSound() override = default;
};

}  // namespace SoundDevicesConcrete_ns
