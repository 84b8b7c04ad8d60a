// The warning for a CSW file that opened with other pulses than its header
// promised, or whose data ended inside a pulse: it names the file and the
// counts, so that the user knows what is shown.
#pragma once

#include <optional>
#include <string>

#include "sound_devices/csw_sound.h"

namespace SoundDevicesConcrete_ns {

// Nothing when the open file held every pulse its header states, whole.
std::optional<std::string> StoredPulsesWarning(std::string const& path, CSWSound const& reader);

}  // namespace SoundDevicesConcrete_ns
