// The CSW file reader: versions 1.01 and 2, RLE and Z-RLE pulse data, and the
// header extension that carries a creator's signature.
#pragma once

#include "sound_devices/csw_sound_file_information.h"
#include "sound_devices/csw_sound_initialisation.h"
#include "sound_devices/csw_sound_reading.h"

namespace SoundDevicesConcrete_ns {

class CSWSound : public virtual Private_ns::CSWSoundBaseMixIn,
                 public virtual Private_ns::CSWSoundFileInformationMixIn,
                 public Private_ns::CSWSoundInitialisationMixIn,
                 public virtual Private_ns::CSWSoundReadingMixIn {
 public:
  CSWSound() = default;
  ~CSWSound() override = default;
};

}  // namespace SoundDevicesConcrete_ns
