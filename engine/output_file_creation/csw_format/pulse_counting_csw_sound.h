// The CSW reader the conversion uses on the converter's output: it opens the
// file without holding it to its header's total number of pulses, and
// reports how many pulses the data holds, so that the total can be
// corrected.
#pragma once

#include <cstdint>

#include "sound_devices/csw_sound.h"

namespace OutputFileCreation_ns::CSWFormat_ns::Private_ns {

class PulseCountingCSWSound : public SoundDevicesConcrete_ns::CSWSound {
 public:
  // After opening: the pulses in the file's data. NumberOfPulses() is the
  // header's total in version 2 (the count itself in version 1.01).
  std::int64_t PulsesInData() const noexcept { return pulsesInData; }

 protected:
  void CheckPulseCountOfVersion2() override { pulsesInData = NumberOfPulsesRead(); }

 private:
  std::int64_t pulsesInData = 0;
};

}  // namespace OutputFileCreation_ns::CSWFormat_ns::Private_ns
