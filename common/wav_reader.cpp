#include "wav_reader.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "shared_text.h"

namespace WavReading_ns {

namespace Private_ns {

constexpr std::uint16_t formatPcm = 1;
constexpr std::uint16_t formatFloat = 3;
constexpr std::uint16_t formatExtensible = 0xFFFE;
constexpr std::size_t plainFormatSize = 16;
constexpr std::size_t extensibleFormatSize = 40;
constexpr std::size_t subFormatOffset = 24;
constexpr std::uint32_t lowestSamplingRate = 100;  // the lowest a CSW reader accepts
constexpr std::size_t framesPerRead = 16384;

struct ChunkHeader {
  std::array<char, 4> id;
  std::uint32_t length;
};

std::uint16_t U16(unsigned char const* bytes) { return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8); }

std::uint32_t U32(unsigned char const* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

bool IdIs(std::array<char, 4> const& id, char const* text) { return std::memcmp(id.data(), text, 4) == 0; }

// The fields of a format chunk, before they are checked.
struct FormatFields {
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t samplingRate = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bitsPerSample = 0;
};

FormatFields ParseFormatChunk(unsigned char const* bytes, std::size_t length) {
  if (length < plainFormatSize) throw std::runtime_error("The WAV file's format chunk is too short");
  FormatFields fields{U16(bytes), U16(bytes + 2), U32(bytes + 4), U16(bytes + 12), U16(bytes + 14)};
  if (fields.tag == formatExtensible) {
    if (length < extensibleFormatSize) throw std::runtime_error("The WAV file's extensible format chunk is too short");
    fields.tag = U16(bytes + subFormatOffset);
  }
  return fields;
}

struct EncodingChoice {
  std::uint16_t tag;
  std::uint16_t bits;
  SampleEncoding encoding;
};

constexpr std::array<EncodingChoice, 5> encodings{{
    {formatPcm, 8, SampleEncoding::UnsignedByte},
    {formatPcm, 16, SampleEncoding::Signed16},
    {formatPcm, 24, SampleEncoding::Signed24},
    {formatPcm, 32, SampleEncoding::Signed32},
    {formatFloat, 32, SampleEncoding::Float32},
}};

WavFormat CheckedFormat(FormatFields const& fields) {
  if (fields.tag != formatPcm && fields.tag != formatFloat)
    throw std::runtime_error("The WAV file's sample format " + SharedText_ns::Decimal(fields.tag) +
                             " is not supported (only PCM and IEEE float are)");
  WavFormat format;
  bool found = false;
  for (auto const& choice : encodings)
    if (choice.tag == fields.tag && choice.bits == fields.bitsPerSample) {
      format.encoding = choice.encoding;
      found = true;
    }
  if (!found)
    throw std::runtime_error("The WAV file's " + SharedText_ns::Decimal(fields.bitsPerSample) + "-bit " +
                             (fields.tag == formatPcm ? "PCM" : "float") + " samples are not supported");
  if (fields.channels != 1 && fields.channels != 2)
    throw std::runtime_error("The WAV file has " + SharedText_ns::Decimal(fields.channels) +
                             " channels; only mono and stereo are supported");
  if (fields.blockAlign != fields.channels * fields.bitsPerSample / 8)
    throw std::runtime_error("The WAV file's block alignment does not match its channels and sample size");
  if (fields.samplingRate < lowestSamplingRate || fields.samplingRate > 2147483647u)
    throw std::runtime_error("The WAV file's sampling rate " + SharedText_ns::Decimal(fields.samplingRate) +
                             " is outside 100 to 2147483647");
  format.samplingRate = fields.samplingRate;
  format.channels = fields.channels;
  format.bytesPerFrame = fields.blockAlign;
  return format;
}

// One decoder per encoding, kept out of the inner loop's branches.
template <SampleEncoding encoding>
float DecodeSample(unsigned char const* bytes) {
  if constexpr (encoding == SampleEncoding::UnsignedByte) {
    return (static_cast<float>(bytes[0]) - 128.0f) * (1.0f / 128.0f);
  } else if constexpr (encoding == SampleEncoding::Signed16) {
    // A plain load on a little-endian processor, which the compiler
    // vectorises; assembled from bytes elsewhere.
    std::int16_t value = 0;
    if constexpr (std::endian::native == std::endian::little) std::memcpy(&value, bytes, sizeof value);
    else value = static_cast<std::int16_t>(U16(bytes));
    return static_cast<float>(value) * (1.0f / 32768.0f);
  } else if constexpr (encoding == SampleEncoding::Signed24) {
    auto const raw = static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) << 8 |
                                               static_cast<std::uint32_t>(bytes[1]) << 16 |
                                               static_cast<std::uint32_t>(bytes[2]) << 24);
    return static_cast<float>(raw) * (1.0f / 2147483648.0f);
  } else if constexpr (encoding == SampleEncoding::Signed32) {
    return static_cast<float>(static_cast<std::int32_t>(U32(bytes))) * (1.0f / 2147483648.0f);
  } else {
    std::uint32_t const raw = U32(bytes);
    float value;
    std::memcpy(&value, &raw, sizeof value);
    return value;
  }
}

template <SampleEncoding encoding>
void DecodeFrames(unsigned char const* raw, std::size_t frames, int channels, float* out) {
  constexpr int sampleBytes = encoding == SampleEncoding::UnsignedByte ? 1
                              : encoding == SampleEncoding::Signed16   ? 2
                              : encoding == SampleEncoding::Signed24   ? 3
                                                                       : 4;
  if (channels == 1) {
    for (std::size_t i = 0; i < frames; ++i) out[i] = DecodeSample<encoding>(raw + i * sampleBytes);
    return;
  }
  for (std::size_t i = 0; i < frames; ++i) {
    unsigned char const* frame = raw + i * 2 * sampleBytes;
    // Halved before they are added: two large float samples of one sign
    // would otherwise add up to infinity.
    out[i] = 0.5f * DecodeSample<encoding>(frame) + 0.5f * DecodeSample<encoding>(frame + sampleBytes);
  }
}

void Decode(SampleEncoding encoding, unsigned char const* raw, std::size_t frames, int channels, float* out) {
  switch (encoding) {
    case SampleEncoding::UnsignedByte: return DecodeFrames<SampleEncoding::UnsignedByte>(raw, frames, channels, out);
    case SampleEncoding::Signed16: return DecodeFrames<SampleEncoding::Signed16>(raw, frames, channels, out);
    case SampleEncoding::Signed24: return DecodeFrames<SampleEncoding::Signed24>(raw, frames, channels, out);
    case SampleEncoding::Signed32: return DecodeFrames<SampleEncoding::Signed32>(raw, frames, channels, out);
    case SampleEncoding::Float32: return DecodeFrames<SampleEncoding::Float32>(raw, frames, channels, out);
  }
}

// The first frame holding an infinity or a NaN, if any: one such sample
// would turn every later value of a filter into NaN.
std::optional<std::size_t> FirstNonFiniteFrame(unsigned char const* raw, std::size_t frames, int channels) {
  std::size_t const samples = frames * static_cast<std::size_t>(channels);
  for (std::size_t i = 0; i < samples; ++i)
    if (!std::isfinite(DecodeSample<SampleEncoding::Float32>(raw + i * 4)))
      return i / static_cast<std::size_t>(channels);
  return std::nullopt;
}

}  // namespace Private_ns

namespace {

using namespace Private_ns;

void ReadExactly(std::FILE* file, void* into, std::size_t size, char const* what) {
  if (std::fread(into, 1, size, file) != size)
    throw std::runtime_error(std::string("The WAV file ends inside ") + what);
}

std::uint64_t FileSize(std::FILE* file) {
  struct stat status {};
  if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode))
    throw std::runtime_error("The WAV path does not name a regular file");
  return static_cast<std::uint64_t>(status.st_size);
}

}  // namespace

WavReader::WavReader(std::string const& wavPath) : file(std::fopen(wavPath.c_str(), "rb")), path(wavPath) {
  if (!file) throw std::runtime_error("Could not open " + wavPath + ": " + std::strerror(errno));
  std::uint64_t const size = FileSize(file.get());
  unsigned char head[12];
  if (std::fread(head, 1, sizeof head, file.get()) != sizeof head || std::memcmp(head, "RIFF", 4) != 0 ||
      std::memcmp(head + 8, "WAVE", 4) != 0)
    throw std::runtime_error("The file is not a RIFF WAVE file");

  // Recorders that were stopped early leave wrong RIFF and data lengths, so
  // the walk trusts the file's real size and cuts a data chunk that
  // claims more than the file holds.
  std::uint64_t position = sizeof head;
  bool haveFormat = false, haveData = false;
  std::uint64_t dataLength = 0;
  while (position + 8 <= size) {
    if (std::fseek(file.get(), static_cast<long>(position), SEEK_SET) != 0)
      throw std::runtime_error("Could not seek in the WAV file");
    unsigned char chunkHead[8];
    ReadExactly(file.get(), chunkHead, sizeof chunkHead, "a chunk header");
    ChunkHeader const chunk{{char(chunkHead[0]), char(chunkHead[1]), char(chunkHead[2]), char(chunkHead[3])},
                            U32(chunkHead + 4)};
    std::uint64_t const bodyStart = position + 8;
    if (IdIs(chunk.id, "fmt ")) {
      if (haveFormat) throw std::runtime_error("The WAV file has more than one format chunk");
      std::array<unsigned char, extensibleFormatSize> body{};
      std::size_t const length = std::min<std::size_t>(chunk.length, body.size());
      ReadExactly(file.get(), body.data(), length, "its format chunk");
      format = CheckedFormat(ParseFormatChunk(body.data(), chunk.length));
      haveFormat = true;
    } else if (IdIs(chunk.id, "data")) {
      if (haveData) throw std::runtime_error("The WAV file has more than one data chunk");
      haveData = true;
      dataStart = bodyStart;
      dataLength = std::min<std::uint64_t>(chunk.length, size - bodyStart);
    }
    position = bodyStart + chunk.length + (chunk.length & 1u);
  }
  if (!haveFormat) throw std::runtime_error("The WAV file has no format chunk");
  if (!haveData) throw std::runtime_error("The WAV file has no data chunk");
  format.frames = dataLength / static_cast<std::uint64_t>(format.bytesPerFrame);
  if (format.frames == 0) throw std::runtime_error("The WAV file has no samples");
  if (std::fseek(file.get(), static_cast<long>(dataStart), SEEK_SET) != 0)
    throw std::runtime_error("Could not seek in the WAV file");
  framesLeft = format.frames;
  rawBufferFrames = framesPerRead;
  rawBuffer = std::make_unique<unsigned char[]>(rawBufferFrames * static_cast<std::size_t>(format.bytesPerFrame));
}

WavReader::~WavReader() = default;

void WavReader::Seek(std::uint64_t frame) {
  frame = std::min(frame, format.frames);
  auto const offset = dataStart + frame * static_cast<std::uint64_t>(format.bytesPerFrame);
  if (std::fseek(file.get(), static_cast<long>(offset), SEEK_SET) != 0)
    throw std::runtime_error("Could not seek in the WAV file");
  framesLeft = format.frames - frame;
}

std::size_t WavReader::Read(std::span<float> out) {
  std::size_t const wanted = static_cast<std::size_t>(
      std::min<std::uint64_t>({framesLeft, out.size(), static_cast<std::uint64_t>(rawBufferFrames)}));
  if (wanted == 0) return 0;
  std::size_t const bytes = wanted * static_cast<std::size_t>(format.bytesPerFrame);
  if (std::fread(rawBuffer.get(), 1, bytes, file.get()) != bytes)
    throw std::runtime_error("Could not read the samples of " + path);
  if (format.encoding == SampleEncoding::Float32)
    if (auto const frame = FirstNonFiniteFrame(rawBuffer.get(), wanted, format.channels))
      throw std::runtime_error("The WAV file " + path + " has a sample that is not a finite number, in frame " +
                               SharedText_ns::Decimal(static_cast<long long>(format.frames - framesLeft + *frame)));
  Decode(format.encoding, rawBuffer.get(), wanted, format.channels, out.data());
  framesLeft -= wanted;
  return wanted;
}

}  // namespace WavReading_ns
