// Writes WAV files for tests: samples in -1 .. 1 in any layout the
// converter reads, and byte-level access for malformed files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport_ns {

struct WavLayout {
  std::uint32_t samplingRate = 44100;
  int channels = 1;           // every channel gets the same samples
  int bitsPerSample = 16;     // 8, 16, 24 or 32
  bool floatSamples = false;  // 32-bit IEEE float
  bool extensible = false;    // WAVE_FORMAT_EXTENSIBLE format chunk
};

// The samples encoded as the layout says (clipped to full scale).
std::vector<std::uint8_t> EncodeSamples(std::vector<double> const& samples, WavLayout const& layout);

// A "fmt " chunk (with its id and length) for the layout.
std::vector<std::uint8_t> FormatChunk(WavLayout const& layout);

// A chunk: id, u32 length, body, and the pad byte when the length is odd.
std::vector<std::uint8_t> Chunk(std::string const& id, std::vector<std::uint8_t> const& body);

// "RIFF", the length of what follows, "WAVE" and the chunks in order.
std::vector<std::uint8_t> RiffWave(std::vector<std::vector<std::uint8_t>> const& chunks);

// A plain file: format chunk, then data chunk.
std::vector<std::uint8_t> WavBytes(std::vector<double> const& samples, WavLayout const& layout = {});

void WriteWav(std::string const& path, std::vector<double> const& samples, WavLayout const& layout = {});

}  // namespace TestSupport_ns
