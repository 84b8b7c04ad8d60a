// Encoders of each machine family's cassette signal, for tests: known bytes
// in, pulses (samples at a chosen sampling rate) out, at the machine's real
// timings, with the points where each part of the recording lies so that a
// test can colour or decode exactly those ranges.
#pragma once

#include <cstdint>
#include <vector>

#include "pulse_writer.h"

namespace FamilyEncoders_ns {

using Bytes = std::vector<std::uint8_t>;

// Points [start, end) of one part of an encoded tape.
struct Segment {
  std::int64_t start = 0;
  std::int64_t end = 0;
  std::int64_t size() const noexcept { return end - start; }
};

// The parts a family does not have stay empty. pilot: the leader tone;
// sync: the sync pulses; data: the bytes (for the Commodore machines their
// frames up to and including the end-of-data mark); pause: what follows
// (silence or trailer tone).
struct EncodedTape {
  Pulses pulses;
  Segment pilot, sync, data, pause;
};

enum class BitOrder { MostSignificantFirst, LeastSignificantFirst };

// ------------------------------------------------------------------
// Single wave encoding (ZX Spectrum ROM loader and its relatives).

// Lengths in T-states of a clock of clockHz.
struct SingleWaveTimings {
  double clockHz;
  double pilotPulse;
  int pilotPulsesHeader;  // flag byte below 0x80
  int pilotPulsesData;
  double sync1, sync2;
  double zeroPulse, onePulse;
};

inline constexpr SingleWaveTimings SpectrumROMTimings{3500000.0, 2168, 8063, 3223, 667, 735, 855, 1710};
// A turbo loader's fast timings: 0 bits of pulses of about 6 samples at 44.1 kHz, their waves near 3.9 kHz.
inline constexpr SingleWaveTimings TurboTimings{3500000.0, 2168, 2000, 2000, 667, 735, 450, 900};

struct SpectrumBlockOptions {
  int pilotPulses = -1;               // -1: by the flag byte, as the ROM saves
  double pauseMilliseconds = 1000.0;  // one pulse of silence; 0 for none
  Jitter jitter{};
  BitOrder bitOrder = BitOrder::MostSignificantFirst;
  SingleWaveTimings timings = SpectrumROMTimings;
};

// A Spectrum ROM block: pilot, two sync pulses, every bit as one wave of
// two equal pulses (bit 7 first), then the pause.
EncodedTape EncodeSpectrumBlock(Bytes const& data, double samplingRate, SpectrumBlockOptions options = {});

// The same signal with each byte sent bit 0 first (Dragon and Enterprise
// order).
EncodedTape EncodeLeastSignificantFirstBlock(Bytes const& data, double samplingRate, SpectrumBlockOptions options = {});

// ------------------------------------------------------------------
// Kansas City Standard family: a 0 bit is wavesPer0Bit cycles of the low
// tone (1200 Hz), a 1 bit twice as many cycles of the high tone (2400 Hz);
// each byte is a start bit (0), eight data bits bit 0 first, an optional
// parity bit and one or two stop bits (1).

enum class Parity { None, Even, Odd };

struct KCSFormat {
  int wavesPer0Bit;
  Parity parity;
  int stopBits;
  bool extraShortWaveAfterStopBits;  // the Atom at 300 baud
};

inline constexpr KCSFormat BBC1200Format{1, Parity::None, 1, false};
inline constexpr KCSFormat KCS300Format{4, Parity::None, 1, false};
inline constexpr KCSFormat Atom300Format{4, Parity::None, 1, true};
inline constexpr KCSFormat Atom1200Format{1, Parity::None, 1, false};
inline constexpr KCSFormat MSXFormat{1, Parity::None, 2, false};
inline constexpr KCSFormat EvenParityFormat{1, Parity::Even, 1, false};
inline constexpr KCSFormat OddParityFormat{1, Parity::Odd, 1, false};

struct KCSOptions {
  int leaderWaves = 200;      // high tone before the first start bit
  int trailerWaves = 100;     // high tone after the last stop bit
  double lowToneHz = 1200.0;  // the high tone is twice this
  double speed = 1.0;         // above 1: the recording plays fast
  Jitter jitter{};
};

EncodedTape EncodeKCSBytes(Bytes const& data, double samplingRate, KCSFormat format, KCSOptions options = {});

// ------------------------------------------------------------------
// Commodore standard files: every structure is two waves of three lengths.
// A byte is a start mark (long, medium), eight data bits bit 0 first
// (0: short, medium; 1: medium, short) and an odd parity bit; the data end
// with an end mark (Commodore 64: long, short; Commodore 16: medium, short).

enum class CommodoreMachine { Commodore64, Commodore16 };

// Wave lengths in clock cycles.
struct CommodoreTimings {
  double clockHz;
  double shortWave, mediumWave, longWave;
};

// The TAP conventions' lengths: 0x30, 0x42 and 0x56 units of 8 cycles.
inline constexpr CommodoreTimings Commodore64PALTimings{985248.0, 0x30 * 8, 0x42 * 8, 0x56 * 8};
// The TED machines' three tones at their PAL clock (about 2.8, 1.4 and
// 0.7 kHz), whole half waves of 20, 40 and 80 units of 8 cycles as a
// half-wave TAP file holds them.
inline constexpr CommodoreTimings Commodore16PALTimings{886724.0, 2 * 20 * 8, 2 * 40 * 8, 2 * 80 * 8};

struct CommodoreOptions {
  int leaderWaves = 200;  // short waves before the first byte
  int trailerWaves = 50;  // short waves after the end mark
  Jitter jitter{};
};

CommodoreTimings TimingsOf(CommodoreMachine machine) noexcept;

// samplingRate: the rate of the pulses made; the machine's clock gives
// pulses in clock cycles, as a TAP file holds them.
EncodedTape EncodeCommodoreFile(Bytes const& data, CommodoreMachine machine, double samplingRate,
                                CommodoreOptions options = {});

// The same file as a TAP image in clock cycles: a Commodore 64 PAL file of
// whole waves (version 1), or a Commodore 16 PAL file of half waves
// (version 2). Segments are the pulses the TAP reader gives back.
struct EncodedTAP {
  Bytes file;
  EncodedTape tape;
};
EncodedTAP EncodeCommodoreTAP(Bytes const& data, CommodoreMachine machine, CommodoreOptions options = {});

// ------------------------------------------------------------------
// ZX81: every bit, most significant first, is a burst of 4 (0) or 9 (1)
// waves of 300 microseconds followed by a 1.3 ms gap.

// twoLevel: as a recording of two levels (a CSW, a square-wave WAV) holds
// the signal, each gap (and the pause after the last bit) stays at the
// level of the burst's last half-wave and lengthens that pulse; gapWaves is
// then unused and the pause lies in the data's last pulse.
struct ZX81Options {
  int gapWaves = 1;  // the gap as one wave or as two
  double gapMilliseconds = 1.3;
  double pauseMilliseconds = 0.0;  // one pulse of silence after the data
  Jitter jitter{};
  bool twoLevel = false;
};

EncodedTape EncodeZX81Bytes(Bytes const& data, double samplingRate, ZX81Options options = {});

}  // namespace FamilyEncoders_ns
