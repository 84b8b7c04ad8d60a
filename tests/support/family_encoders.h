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

struct SpectrumBlockOptions {
  int pilotPulses = -1;        // -1: by the flag byte, as the ROM saves
  double pauseMilliseconds = 1000.0;  // one pulse of silence; 0 for none
  Jitter jitter{};
  BitOrder bitOrder = BitOrder::MostSignificantFirst;
  SingleWaveTimings timings = SpectrumROMTimings;
};

// A Spectrum ROM block: pilot, two sync pulses, every bit as one wave of
// two equal pulses (bit 7 first), then the pause.
EncodedTape EncodeSpectrumBlock(Bytes const& data, double samplingRate, SpectrumBlockOptions options = {});

// The same signal with each byte sent bit 0 first (Dragon, Enterprise,
// Jupiter Ace order).
EncodedTape EncodeLeastSignificantFirstBlock(Bytes const& data, double samplingRate,
                                             SpectrumBlockOptions options = {});

}  // namespace FamilyEncoders_ns
