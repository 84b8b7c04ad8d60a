// Commodore 64/VIC-20 and Commodore 16/Plus 4 standard files.
#include <bit>

#include "family_encoders.h"
#include "tape_generator.h"

namespace FamilyEncoders_ns {

namespace {

enum class Wave { Short, Medium, Long };

class CommodoreWriter {
 public:
  CommodoreWriter(double samplingRate, CommodoreTimings timings, Jitter jitter)
      : writer(samplingRate / timings.clockHz, jitter), timings(timings) {}

  void Add(Wave wave) {
    writer.AddWave(wave == Wave::Short    ? timings.shortWave
                   : wave == Wave::Medium ? timings.mediumWave
                                          : timings.longWave);
  }
  void Pair(Wave first, Wave second) {
    Add(first);
    Add(second);
  }
  void Bit(bool one) { one ? Pair(Wave::Medium, Wave::Short) : Pair(Wave::Short, Wave::Medium); }

  void Byte(std::uint8_t byte) {
    Pair(Wave::Long, Wave::Medium);
    for (int bit = 0; bit < 8; ++bit) Bit((byte >> bit) & 1);
    Bit(std::popcount(byte) % 2 == 0);  // the nine bits hold an odd number of 1s
  }

  PulseWriter writer;

 private:
  CommodoreTimings timings;
};

}  // namespace

CommodoreTimings TimingsOf(CommodoreMachine machine) noexcept {
  return machine == CommodoreMachine::Commodore64 ? Commodore64PALTimings : Commodore16PALTimings;
}

EncodedTape EncodeCommodoreFile(Bytes const& data, CommodoreMachine machine, double samplingRate,
                                CommodoreOptions options) {
  CommodoreWriter commodore(samplingRate, TimingsOf(machine), options.jitter);
  EncodedTape tape;
  for (int i = 0; i < options.leaderWaves; ++i) commodore.Add(Wave::Short);
  tape.pilot.end = tape.data.start = commodore.writer.Position();
  for (std::uint8_t byte : data) commodore.Byte(byte);
  commodore.Pair(machine == CommodoreMachine::Commodore64 ? Wave::Long : Wave::Medium, Wave::Short);
  tape.data.end = tape.pause.start = commodore.writer.Position();
  for (int i = 0; i < options.trailerWaves; ++i) commodore.Add(Wave::Short);
  tape.pause.end = commodore.writer.Position();
  tape.pulses = commodore.writer.Take();
  return tape;
}

EncodedTAP EncodeCommodoreTAP(Bytes const& data, CommodoreMachine machine, CommodoreOptions options) {
  bool const c64 = machine == CommodoreMachine::Commodore64;
  TapeGenerator_ns::TAPOptions tap;
  tap.signature = c64 ? "C64-TAPE-RAW" : "C16-TAPE-RAW";
  tap.version = c64 ? 1 : 2;
  tap.machine = c64 ? 0 : 2;  // PAL, as the timings
  EncodedTAP encoded{{}, EncodeCommodoreFile(data, machine, TimingsOf(machine).clockHz, options)};
  encoded.file = TapeGenerator_ns::MakeTAP(encoded.tape.pulses, tap);
  return encoded;
}

}  // namespace FamilyEncoders_ns
