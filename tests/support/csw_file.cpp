#include "csw_file.h"

#include "tape_generator.h"

#include <zlib.h>

#include <cstring>
#include <stdexcept>

namespace TestSupport_ns {

namespace {

constexpr std::size_t headerSize = 0x34;

std::uint32_t U32(std::uint8_t const* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::vector<std::uint8_t> Inflated(std::uint8_t const* data, std::size_t size) {
  std::vector<std::uint8_t> out;
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw std::runtime_error("inflateInit failed");
  stream.next_in = const_cast<std::uint8_t*>(data);
  stream.avail_in = static_cast<uInt>(size);
  std::uint8_t buffer[65536];
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    stream.next_out = buffer;
    stream.avail_out = sizeof buffer;
    result = inflate(&stream, Z_NO_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END) {
      inflateEnd(&stream);
      throw std::runtime_error("The CSW file's zlib stream is damaged");
    }
    out.insert(out.end(), buffer, buffer + (sizeof buffer - stream.avail_out));
  }
  inflateEnd(&stream);
  return out;
}

std::vector<std::uint32_t> RlePulses(std::vector<std::uint8_t> const& rle) {
  std::vector<std::uint32_t> pulses;
  for (std::size_t i = 0; i < rle.size();) {
    if (rle[i] != 0) {
      pulses.push_back(rle[i++]);
    } else {
      if (i + 5 > rle.size()) throw std::runtime_error("The CSW file ends inside a long pulse");
      pulses.push_back(U32(&rle[i + 1]));
      i += 5;
    }
  }
  return pulses;
}

}  // namespace

CswFile ReadCswFile(std::string const& path) {
  std::vector<std::uint8_t> const bytes = TapeGenerator_ns::ReadFile(path);
  if (bytes.size() < headerSize || std::memcmp(bytes.data(), "Compressed Square Wave\x1A", 23) != 0)
    throw std::runtime_error(path + " is not a CSW file");
  CswFile file;
  file.header.assign(bytes.begin(), bytes.begin() + headerSize);
  file.majorVersion = bytes[0x17];
  file.minorVersion = bytes[0x18];
  if (file.majorVersion != 2) throw std::runtime_error(path + " is not a CSW version 2 file");
  file.samplingRate = U32(&bytes[0x19]);
  file.totalPulses = U32(&bytes[0x1D]);
  file.compression = bytes[0x21];
  file.flags = bytes[0x22];
  std::size_t const extensionLength = bytes[0x23];
  auto const application = reinterpret_cast<char const*>(&bytes[0x24]);
  file.encodingApplication.assign(application, strnlen(application, 16));
  if (bytes.size() < headerSize + extensionLength) throw std::runtime_error(path + " ends inside its extension");
  file.extension.assign(bytes.begin() + headerSize,
                        bytes.begin() + static_cast<std::ptrdiff_t>(headerSize + extensionLength));
  std::uint8_t const* data = bytes.data() + headerSize + extensionLength;
  std::size_t const dataSize = bytes.size() - headerSize - extensionLength;
  file.pulses =
      RlePulses(file.compression == 2 ? Inflated(data, dataSize) : std::vector<std::uint8_t>(data, data + dataSize));
  return file;
}

}  // namespace TestSupport_ns
