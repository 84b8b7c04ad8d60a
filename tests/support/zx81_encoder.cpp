// ZX81 standard files: bursts of 300 microsecond waves and 1.3 ms gaps.
#include "family_encoders.h"

namespace FamilyEncoders_ns {

namespace {

constexpr double ShortWaveMicroseconds = 300.0;
constexpr int WavesPerBit[2] = {4, 9};

// The burst, then the gap as waves of their own.
void AddBurstThenGap(PulseWriter& writer, int waves, ZX81Options const& options) {
  for (int i = 0; i < waves; ++i) writer.AddWave(ShortWaveMicroseconds);
  double const gapWave = options.gapMilliseconds * 1000.0 / options.gapWaves;
  for (int i = 0; i < options.gapWaves; ++i) writer.AddWave(gapWave);
}

// The burst whose last pulse goes on through the silence after it.
void AddTwoLevelBit(PulseWriter& writer, int waves, double silenceMicroseconds) {
  for (int i = 0; i < waves - 1; ++i) writer.AddWave(ShortWaveMicroseconds);
  writer.Add(ShortWaveMicroseconds / 2);
  writer.Add(ShortWaveMicroseconds / 2 + silenceMicroseconds);
}

}  // namespace

EncodedTape EncodeZX81Bytes(Bytes const& data, double samplingRate, ZX81Options options) {
  PulseWriter writer(samplingRate / 1e6, options.jitter);
  EncodedTape tape;
  double const gap = options.gapMilliseconds * 1000.0, pause = options.pauseMilliseconds * 1000.0;
  for (std::size_t index = 0; index < data.size(); ++index) {
    for (int bit = 7; bit >= 0; --bit) {
      int const waves = WavesPerBit[(data[index] >> bit) & 1];
      bool const last = index + 1 == data.size() && bit == 0;
      if (options.twoLevel) {
        AddTwoLevelBit(writer, waves, gap + (last ? pause : 0.0));
      } else {
        AddBurstThenGap(writer, waves, options);
      }
    }
  }
  tape.data.end = tape.pause.start = writer.Position();
  if (!options.twoLevel && options.pauseMilliseconds > 0.0) writer.Add(pause);
  tape.pause.end = writer.Position();
  tape.pulses = writer.Take();
  return tape;
}

}  // namespace FamilyEncoders_ns
