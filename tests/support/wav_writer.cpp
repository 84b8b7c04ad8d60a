#include "wav_writer.h"

#include "tape_generator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace TestSupport_ns {

namespace {

constexpr std::uint16_t formatPcm = 1, formatFloat = 3, formatExtensible = 0xFFFE;
// The KSDATAFORMAT_SUBTYPE GUID tail shared by PCM and float.
constexpr std::uint8_t subFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                            0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutSample(std::vector<std::uint8_t>& out, double sample, WavLayout const& layout) {
  double const clipped = std::clamp(sample, -1.0, 1.0);
  if (layout.floatSamples) {
    float const value = static_cast<float>(clipped);
    std::uint32_t raw;
    std::memcpy(&raw, &value, sizeof raw);
    PutLittleEndian(out, raw, 4);
    return;
  }
  int const bits = layout.bitsPerSample;
  double const scale = std::ldexp(1.0, bits - 1);
  auto const value = static_cast<std::int64_t>(
      std::clamp(std::llround(clipped * scale), static_cast<long long>(-scale), static_cast<long long>(scale - 1)));
  if (bits == 8) out.push_back(static_cast<std::uint8_t>(value + 128));
  else PutLittleEndian(out, static_cast<std::uint64_t>(value), bits / 8);
}

}  // namespace

std::vector<std::uint8_t> EncodeSamples(std::vector<double> const& samples, WavLayout const& layout) {
  std::vector<std::uint8_t> out;
  out.reserve(samples.size() * static_cast<std::size_t>(layout.channels * layout.bitsPerSample / 8));
  for (double const sample : samples)
    for (int channel = 0; channel < layout.channels; ++channel) PutSample(out, sample, layout);
  return out;
}

std::vector<std::uint8_t> FormatChunk(WavLayout const& layout) {
  std::uint16_t const tag = layout.floatSamples ? formatFloat : formatPcm;
  auto const blockAlign = static_cast<std::uint32_t>(layout.channels * layout.bitsPerSample / 8);
  std::vector<std::uint8_t> body;
  PutLittleEndian(body, layout.extensible ? formatExtensible : tag, 2);
  PutLittleEndian(body, static_cast<std::uint64_t>(layout.channels), 2);
  PutLittleEndian(body, layout.samplingRate, 4);
  PutLittleEndian(body, layout.samplingRate * blockAlign, 4);
  PutLittleEndian(body, blockAlign, 2);
  PutLittleEndian(body, static_cast<std::uint64_t>(layout.bitsPerSample), 2);
  if (layout.extensible) {
    PutLittleEndian(body, 22, 2);                                                // extension size
    PutLittleEndian(body, static_cast<std::uint64_t>(layout.bitsPerSample), 2);  // valid bits
    PutLittleEndian(body, layout.channels == 1 ? 0x4 : 0x3, 4);                  // speaker mask
    PutLittleEndian(body, tag, 2);
    body.insert(body.end(), std::begin(subFormatTail), std::end(subFormatTail));
  }
  return Chunk("fmt ", body);
}

std::vector<std::uint8_t> Chunk(std::string const& id, std::vector<std::uint8_t> const& body) {
  if (id.size() != 4) throw std::invalid_argument("A chunk id has four characters");
  std::vector<std::uint8_t> chunk(id.begin(), id.end());
  PutLittleEndian(chunk, body.size(), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  if (body.size() % 2 != 0) chunk.push_back(0);
  return chunk;
}

std::vector<std::uint8_t> RiffWave(std::vector<std::vector<std::uint8_t>> const& chunks) {
  std::vector<std::uint8_t> content{'W', 'A', 'V', 'E'};
  for (auto const& chunk : chunks) content.insert(content.end(), chunk.begin(), chunk.end());
  std::vector<std::uint8_t> file{'R', 'I', 'F', 'F'};
  PutLittleEndian(file, content.size(), 4);
  file.insert(file.end(), content.begin(), content.end());
  return file;
}

std::vector<std::uint8_t> WavBytes(std::vector<double> const& samples, WavLayout const& layout) {
  return RiffWave({FormatChunk(layout), Chunk("data", EncodeSamples(samples, layout))});
}

void WriteWav(std::string const& path, std::vector<double> const& samples, WavLayout const& layout) {
  TapeGenerator_ns::WriteFile(path, WavBytes(samples, layout));
}

}  // namespace TestSupport_ns
