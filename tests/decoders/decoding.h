// Decoding an encoded tape through an export, and reading the bytes back
// from what the decoder sent: the colours say what each run is (and which
// bit of its byte), the wave lengths say the bit's value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "family_encoders.h"
#include "tape_generator.h"
#include "test_host.h"

namespace DecoderTests_ns {

using FamilyEncoders_ns::Bytes;
using FamilyEncoders_ns::EncodedTape;
using FamilyEncoders_ns::Pulses;
using FamilyEncoders_ns::Segment;
using Decoder = const char* (*TestHost_ns::Engine::*)(const PulseRange*);

constexpr std::int32_t ToneColour = 0x808080;

struct Decoded {
  std::string message;  // empty on success
  std::vector<ColourAndLengthOfRun> runs;
  std::int64_t firstPoint = -1;
  int sequenceCalls = 0;
  std::vector<std::int32_t> coloursBefore, coloursAfter;
};

// Opens the pulses (a CSW at the rate, or the TAP file when given), colours
// the whole tape as tone, then decodes the range.
Decoded Decode(Pulses const& pulses, std::uint32_t samplingRate, Decoder decoder, Segment range);
Decoded DecodeTAP(Bytes const& tapFile, Decoder decoder, Segment range);
// The same on the tape the engine has open.
Decoded DecodeOpened(Decoder decoder, Segment range);

long long QuantityOfPoints(std::vector<ColourAndLengthOfRun> const& runs);

// The bit number (0..7) of a bit colour, -1 for any other colour.
int BitNumberOf(std::int32_t colour);

Bytes ReadSingleWaveBytes(Decoded const& decoded, Pulses const& pulses);
Bytes ReadKCSBytes(Decoded const& decoded, Pulses const& pulses, int wavesPer0Bit);
Bytes ReadCommodoreBytes(Decoded const& decoded, Pulses const& pulses);
Bytes ReadZX81Bytes(Decoded const& decoded);
Bytes ReadZX81TwoLevelBytes(Decoded const& decoded);

}  // namespace DecoderTests_ns
