#include "sound_devices/tape_sound_file_information.h"

namespace SoundDevicesConcrete_ns::Private_ns {

namespace {

constexpr char const* MachineTexts[] = {"Commodore 64", "Commodore VIC 20", "Commodore 16 and +4", "PET", "C5x0",
                                        "C6x0, C7x0",   "Unknown"};
constexpr char const* VideoStandardTexts[] = {"PAL", "NTSC", "OLD NTSC", "PALN", "Unknown"};

// Processor clock by machine (rows) and video standard (PAL, NTSC, OLD NTSC,
// PALN, unknown); 1 marks a combination without a clock.
constexpr std::uint32_t ClockFrequencies[][5] = {
    {985248, 1022730, 1022730, 1023440, 1},  // Commodore 64
    {1108405, 1022727, 1, 1, 1},             // Commodore VIC 20
    {886724, 894886, 1, 1, 1},               // Commodore 16 and +4
    {1000000, 1000000, 1, 1, 1},             // PET
    {985248, 1022730, 1, 1, 1},              // C5x0
    {2000000, 2000000, 1, 1, 1},             // C6x0, C7x0
    {1, 1, 1, 1, 1},                         // unknown
};

}  // namespace

TapeSoundFileInformationMixIn::TapeSoundFileInformationMixIn() : info(std::make_unique<TapeSoundFileInformation>()) {}

TapeSoundFileInformationMixIn::~TapeSoundFileInformationMixIn() = default;

char const* TapeSoundFileInformationMixIn::MachineTypeInText() const noexcept {
  return MachineTexts[info->machineType];
}

char const* TapeSoundFileInformationMixIn::VideoStandardInText() const noexcept {
  return VideoStandardTexts[info->videoStandard];
}

std::uint32_t TapeSoundFileInformationMixIn::ClockFrequency() const noexcept {
  return ClockFrequencies[info->machineType][info->videoStandard];
}

void TapeSoundFileInformationMixIn::DoResetInfo() {
  PulsesFromFileInterface::DoResetInfo();
  *info = TapeSoundFileInformation{};
}

}  // namespace SoundDevicesConcrete_ns::Private_ns
