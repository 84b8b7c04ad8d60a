#include "sound_devices/csw_sound_file_information.h"

namespace SoundDevicesConcrete_ns {

namespace Private_ns {

CSWSoundFileInformationMixIn::CSWSoundFileInformationMixIn() : info(std::make_unique<CSWSoundFileInformation>()) {}

CSWSoundFileInformationMixIn::~CSWSoundFileInformationMixIn() = default;

void CSWSoundFileInformationMixIn::DoResetInfo() {
  PulsesFromFileInterface::DoResetInfo();
  *info = CSWSoundFileInformation{};
}

}  // namespace Private_ns

bool IsCompressionTypeRLE(Private_ns::CSWSoundFileInformationMixIn const& reader) noexcept {
  return reader.QueryCompressionType() == CompressionType::RLE;
}

}  // namespace SoundDevicesConcrete_ns
