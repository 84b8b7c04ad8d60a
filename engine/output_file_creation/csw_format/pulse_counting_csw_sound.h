// The CSW reader the conversion uses on the converter's output: it opens the
// file whatever its header's total number of pulses, none included, and
// reports how many pulses the data holds, so that the total can be
// corrected. A pulse cut short still fails the conversion: the converter
// never writes one.
#pragma once

#include <cstdint>

#include "sound_devices/csw_sound.h"

namespace OutputFileCreation_ns::CSWFormat_ns::Private_ns {

class PulseCountingCSWSound : public SoundDevicesConcrete_ns::CSWSound {
 public:
  // After opening: the pulses in the file's data. PulsesInHeader() is the
  // header's total.
  std::int64_t PulsesInData() const noexcept { return NumberOfPulses(); }

 protected:
  void CheckThePulsesHeld() override { RefuseAPulseCutShort(); }
};

}  // namespace OutputFileCreation_ns::CSWFormat_ns::Private_ns
