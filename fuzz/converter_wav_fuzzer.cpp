// `csw`'s conversion as a library: the WAV reader, the signal chain, the
// pulse quantiser and the CSW writer. The first four bytes are the low and
// the high filter values (signed 16-bit, little endian, as the engine can
// pass them); the rest is the WAV file.
#include <cstring>
#include <exception>

#include "conversion.h"
#include "support/scratch_folder.h"

namespace {

constexpr std::size_t filterBytes = 4;

int FilterValue(std::uint8_t const* bytes) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  if (size < filterBytes) return 0;
  auto const& scratch = FuzzSupport_ns::Scratch();
  Converter_ns::ConversionRequest request;
  request.lowFilterHz = FilterValue(data);
  request.highFilterHz = FilterValue(data + 2);
  request.wavPath = scratch.Write("recording.wav", data + filterBytes, size - filterBytes);
  try {
    Converter_ns::Convert(request);
  } catch (std::exception const&) {
  }
  scratch.Empty();
  return 0;
}
