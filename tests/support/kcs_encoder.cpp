// The Kansas City Standard family: Acorn, BBC, MSX and the parity variants.
#include <bit>

#include "family_encoders.h"

namespace FamilyEncoders_ns {

namespace {

class KCSWriter {
 public:
  KCSWriter(double samplingRate, KCSFormat format, KCSOptions const& options)
      : writer(samplingRate / options.speed, options.jitter),
        format(format),
        lowWave(1.0 / options.lowToneHz),
        highWave(0.5 / options.lowToneHz) {}

  void HighTone(int waves) {
    for (int i = 0; i < waves; ++i) writer.AddWave(highWave);
  }

  void Bit(bool one) {
    if (one) {
      HighTone(2 * format.wavesPer0Bit);
    } else {
      for (int i = 0; i < format.wavesPer0Bit; ++i) writer.AddWave(lowWave);
    }
  }

  void Byte(std::uint8_t byte) {
    Bit(false);
    for (int bit = 0; bit < 8; ++bit) Bit((byte >> bit) & 1);
    bool const oddOnes = std::popcount(byte) % 2 == 1;
    if (format.parity == Parity::Even) Bit(oddOnes);
    if (format.parity == Parity::Odd) Bit(!oddOnes);
    for (int i = 0; i < format.stopBits; ++i) Bit(true);
    if (format.extraShortWaveAfterStopBits) HighTone(1);
  }

  PulseWriter writer;

 private:
  KCSFormat format;
  double lowWave, highWave;  // seconds
};

}  // namespace

EncodedTape EncodeKCSBytes(Bytes const& data, double samplingRate, KCSFormat format, KCSOptions options) {
  KCSWriter kcs(samplingRate, format, options);
  EncodedTape tape;
  kcs.HighTone(options.leaderWaves);
  tape.pilot.end = tape.data.start = kcs.writer.Position();
  for (std::uint8_t byte : data) kcs.Byte(byte);
  tape.data.end = tape.pause.start = kcs.writer.Position();
  kcs.HighTone(options.trailerWaves);
  tape.pause.end = kcs.writer.Position();
  tape.pulses = kcs.writer.Take();
  return tape;
}

}  // namespace FamilyEncoders_ns
