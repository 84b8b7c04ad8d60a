// The copy's layout (little endian): "RIFF", u32 36 + data length, "WAVE",
// "fmt " chunk of 16 bytes (PCM, 1 channel, rate, rate * 4 bytes a second,
// 4 bytes a frame, 32 bits), "data", u32 data length, the samples.
#include "output_file_creation/phase_shift/mixed_recording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "streams/stream_convenience.h"
#include "streams/utf8.h"
#include "wav_reader.h"

namespace OutputFileCreation_ns::PhaseShift_ns {

namespace {

using StreamConvenience_ns::Private_ns::WriteErrorNR;

constexpr std::size_t framesPerBlock = 16384;
constexpr std::uint32_t bytesPerSample = 4, formatChunkLength = 16, headerBytesAfterRiffLength = 36;
constexpr std::uint16_t plainPcm = 1, monoChannel = 1, bitsPerSample = 32;
constexpr double fullScale = 2147483648.0;

void WriteHeader(utf8::ofstream& out, std::uint32_t samplingRate, std::uint64_t frames) {
  StreamConvenience_ns::OutputU32<char> u32(out, WriteErrorNR);
  StreamConvenience_ns::OutputU16<char> u16(out, WriteErrorNR);
  auto const tag = [&](char const* text) {
    if (!out.write(text, 4)) WriteErrorNR();
  };
  auto const dataLength = static_cast<std::uint32_t>(frames * bytesPerSample);
  tag("RIFF");
  u32(dataLength + headerBytesAfterRiffLength);
  tag("WAVE");
  tag("fmt ");
  u32(formatChunkLength);
  u16(plainPcm);
  u16(monoChannel);
  u32(samplingRate);
  u32(samplingRate * bytesPerSample);
  u16(static_cast<std::uint16_t>(bytesPerSample));
  u16(bitsPerSample);
  tag("data");
  u32(dataLength);
}

std::int32_t AsPcm32(float sample) {
  double const scaled = std::round(static_cast<double>(sample) * fullScale);
  return static_cast<std::int32_t>(std::clamp(scaled, -fullScale, fullScale - 1.0));
}

}  // namespace

void WriteMixedMonoCopy(std::string const& wavPath, std::string const& copyPath,
                        std::function<void()> const& checkpoint) {
  WavReading_ns::WavReader reader(wavPath);
  utf8::ofstream out(copyPath, std::ios::binary | std::ios::trunc);
  if (!out.is_open()) WriteErrorNR();
  WriteHeader(out, reader.Format().samplingRate, reader.Format().frames);
  std::vector<float> frames(framesPerBlock);
  StreamConvenience_ns::OutputU32<char> u32(out, WriteErrorNR);
  while (std::size_t const count = reader.Read(frames)) {
    for (std::size_t index = 0; index < count; ++index) u32(static_cast<std::uint32_t>(AsPcm32(frames[index])));
    if (checkpoint) checkpoint();
  }
  out.flush();
  if (!out) WriteErrorNR();
}

}  // namespace OutputFileCreation_ns::PhaseShift_ns
