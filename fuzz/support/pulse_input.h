// The block finder target's input: a tape as pulse lengths, with no file
// format to get past, so that each mutation changes the signal the finder
// scans. Layout: one byte choosing the sampling rate, the start and the end
// of the searched sub-range as 16-bit fractions of the tape, then every
// pulse as a 16-bit little-endian length in samples, 0 standing for 65536
// (a silence long enough to be a gap at every rate).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace FuzzSupport_ns {

struct PulseInput {
  std::uint32_t samplingRate = 0;
  std::uint16_t rangeStart = 0, rangeEnd = 0;  // fractions of the tape, in 65535ths
  std::vector<std::int64_t> pulses;
};

// The sampling rates the first byte chooses from.
std::vector<std::uint32_t> const& PulseInputRates();

// Reads what the input holds; a short input gives no pulses, an odd last byte is ignored.
PulseInput ReadPulseInput(std::uint8_t const* data, std::size_t size);

// The input for pulses at a rate of PulseInputRates(); a longer pulse is cut to 65536 samples.
std::vector<std::uint8_t> MakePulseInput(PulseInput const& input);

}  // namespace FuzzSupport_ns
