// The twelve texts that describe an opened tape file to the host.
#pragma once

#include <array>
#include <string>

#include "sound_devices/csw_sound.h"
#include "sound_devices/tape_sound.h"

namespace TapeInformation_ns::Private_ns {

inline constexpr std::size_t NumberOfFileInformationTexts = 12;
using FileInformationTexts = std::array<std::string, NumberOfFileInformationTexts>;

FileInformationTexts CSWFileInformationTexts(std::string const& fileName,
                                             SoundDevicesConcrete_ns::CSWSound const& reader);
FileInformationTexts TAPFileInformationTexts(std::string const& fileName,
                                             SoundDevicesConcrete_ns::TapeSound const& reader);

}  // namespace TapeInformation_ns::Private_ns
