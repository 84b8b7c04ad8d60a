#include "sound_devices/csw_sound_warning.h"

#include "shared_text.h"

namespace SoundDevicesConcrete_ns {

namespace {

using SharedText_ns::Decimal;

std::string CutShortText(CSWSound const& reader) {
  return " ends inside the length of a pulse; the " + Decimal(reader.NumberOfPulses()) + " pulses before it are shown.";
}

std::string CountText(CSWSound const& reader) {
  return " holds " + Decimal(reader.NumberOfPulses()) + " pulses, but its header states " +
         Decimal(reader.PulsesInHeader()) + "; the pulses it holds are shown.";
}

}  // namespace

std::optional<std::string> StoredPulsesWarning(std::string const& path, CSWSound const& reader) {
  bool const countDiffers = reader.HeaderStatesPulseCount() && reader.NumberOfPulses() != reader.PulsesInHeader();
  if (!countDiffers && !reader.PulsesCutShort()) return std::nullopt;
  std::string const file = "The CSW file '" + path + "'";
  std::string text;
  if (reader.PulsesCutShort()) text = file + CutShortText(reader);
  if (countDiffers) text += (text.empty() ? file : std::string(" It")) + CountText(reader);
  return text;
}

}  // namespace SoundDevicesConcrete_ns
