#include "csw_writer.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace Converter_ns {

namespace Private_ns {

constexpr char formatSignature[] = "Compressed Square Wave";
constexpr std::size_t headerSize = 0x34;
constexpr std::size_t bufferSize = 1 << 16;
constexpr unsigned char terminator = 0x1A, majorVersion = 2, minorVersion = 0, zRle = 2;
// Room for one pulse in its long form.
constexpr std::size_t longestRlePulse = 5;

void PutU32(unsigned char* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

void WriteAll(std::FILE* file, unsigned char const* bytes, std::size_t size) {
  if (std::fwrite(bytes, 1, size, file) != size) throw std::runtime_error("Could not write the CSW file");
}

}  // namespace Private_ns

using namespace Private_ns;

CswWriter::CswWriter(std::FILE* output, std::uint32_t rate) : file(output), samplingRate(rate) {
  if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK) throw std::runtime_error("Could not start zlib compression");
  rle.reserve(bufferSize);
  compressed.resize(bufferSize);
  WriteHeader(false);
}

CswWriter::~CswWriter() { deflateEnd(&stream); }

void CswWriter::AddPulse(std::uint64_t length) {
  if (length == 0 || length > UINT32_MAX) throw std::logic_error("A pulse length does not fit the CSW format");
  if (rle.size() + longestRlePulse > bufferSize) Deflate(Z_NO_FLUSH);
  if (length <= 255) {
    rle.push_back(static_cast<unsigned char>(length));
  } else {
    std::array<unsigned char, longestRlePulse> bytes{0};
    PutU32(bytes.data() + 1, static_cast<std::uint32_t>(length));
    rle.insert(rle.end(), bytes.begin(), bytes.end());
  }
  ++pulses;
}

void CswWriter::Deflate(int flush) {
  stream.next_in = rle.data();
  stream.avail_in = static_cast<uInt>(rle.size());
  int result = Z_OK;
  do {
    stream.next_out = compressed.data();
    stream.avail_out = static_cast<uInt>(compressed.size());
    result = deflate(&stream, flush);
    if (result == Z_STREAM_ERROR) throw std::runtime_error("zlib compression failed");
    WriteAll(file, compressed.data(), compressed.size() - stream.avail_out);
  } while (stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
  rle.clear();
}

void CswWriter::Finish(bool initialPolarityHigh) {
  Deflate(Z_FINISH);
  if (pulses > UINT32_MAX) throw std::runtime_error("The recording has more pulses than a CSW file can count");
  if (std::fseek(file, 0, SEEK_SET) != 0) throw std::runtime_error("Could not write the CSW file");
  WriteHeader(initialPolarityHigh);
}

void CswWriter::WriteHeader(bool initialPolarityHigh) {
  std::array<unsigned char, headerSize> header{};
  std::memcpy(header.data(), formatSignature, sizeof formatSignature - 1);
  header[0x16] = terminator;
  header[0x17] = majorVersion;
  header[0x18] = minorVersion;
  PutU32(&header[0x19], samplingRate);
  PutU32(&header[0x1D], static_cast<std::uint32_t>(pulses));
  header[0x21] = zRle;
  header[0x22] = initialPolarityHigh ? 1 : 0;
  header[0x23] = 0;
  std::memcpy(&header[0x24], encodingApplication, sizeof encodingApplication - 1);
  WriteAll(file, header.data(), header.size());
}

}  // namespace Converter_ns
