// ZX81 standard files: bursts of 300 microsecond waves and 1.3 ms gaps.
#include "family_encoders.h"

namespace FamilyEncoders_ns {

namespace {

constexpr double ShortWaveMicroseconds = 300.0;
constexpr int WavesPerBit[2] = {4, 9};

}  // namespace

EncodedTape EncodeZX81Bytes(Bytes const& data, double samplingRate, ZX81Options options) {
  PulseWriter writer(samplingRate / 1e6, options.jitter);
  double const gapWave = options.gapMilliseconds * 1000.0 / options.gapWaves;
  EncodedTape tape;
  for (std::uint8_t byte : data) {
    for (int bit = 7; bit >= 0; --bit) {
      for (int i = 0; i < WavesPerBit[(byte >> bit) & 1]; ++i) writer.AddWave(ShortWaveMicroseconds);
      for (int i = 0; i < options.gapWaves; ++i) writer.AddWave(gapWave);
    }
  }
  tape.data.end = tape.pause.start = writer.Position();
  if (options.pauseMilliseconds > 0.0) writer.Add(options.pauseMilliseconds * 1000.0);
  tape.pause.end = writer.Position();
  tape.pulses = writer.Take();
  return tape;
}

}  // namespace FamilyEncoders_ns
