// The decoders' own rules on small tapes: colour order, range sizes, where
// decoding stops quietly and where it fails, and the exact runs of a byte.
#include <gtest/gtest.h>

#include "decoding.h"

namespace {

using namespace DecoderTests_ns;
using namespace FamilyEncoders_ns;
using Engine = TestHost_ns::Engine;

constexpr std::int32_t White = 0xFFFFFF, Black = 0x000000, PaleGreen = 0xC0DCC0, EndMark = 0xF0CAA6;
constexpr std::int32_t Yellow = 0x00FFFF;

class Decoders : public testing::Test {
 protected:
  void SetUp() override { TestHost_ns::Host().Reset(); }
};

Segment Part(Segment data, std::int64_t fromPulse, std::int64_t pulses) {
  return {data.start + fromPulse, data.start + fromPulse + pulses};
}

struct SingleWaveOrderCase {
  char const* name;
  Decoder decoder;
  std::vector<std::int32_t> firstFour;
};

class SingleWaveOrder : public Decoders, public testing::WithParamInterface<SingleWaveOrderCase> {};

TEST_P(SingleWaveOrder, ColoursWavesByPositionRepeatingEveryEight) {
  EncodedTape const tape = EncodeSpectrumBlock({0xFF, 0x13, 0x80}, 44100.0);
  Segment const elevenWaves = Part(tape.data, 0, 22);  // not a whole number of bytes
  Decoded const decoded = Decode(tape.pulses, 44100, GetParam().decoder, elevenWaves);
  ASSERT_EQ(decoded.message, "");
  ASSERT_EQ(decoded.runs.size(), 11u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(decoded.runs[i].colour, GetParam().firstFour[i]) << "wave " << i;
  EXPECT_EQ(decoded.runs[8].colour, GetParam().firstFour[0]);
  for (auto const& run : decoded.runs) EXPECT_EQ(run.quantity, 2);
}

INSTANTIATE_TEST_SUITE_P(Orders, SingleWaveOrder,
                         testing::Values(SingleWaveOrderCase{"Spectrum",
                                                             &Engine::PulseColourSetterCouplePulsesSpectrum,
                                                             {0x0000FF, 0x800080, 0xFF00FF, 0x00FF00}},
                                         SingleWaveOrderCase{"Enterprise",
                                                             &Engine::PulseColourSetterCouplePulsesEnterprise,
                                                             {0xFF0000, 0xFFFF00, 0x800000, 0x008080}}),
                         [](auto const& info) { return std::string(info.param.name); });

struct RangeSizeCase {
  std::int64_t pulses;
  char const* message;
};

class SingleWaveRangeSize : public Decoders, public testing::WithParamInterface<RangeSizeCase> {};

TEST_P(SingleWaveRangeSize, NeedsAnEvenNumberOfAtLeastFourPulses) {
  EncodedTape const tape = EncodeSpectrumBlock({0x5A}, 44100.0);  // a 0 wave, then a 1
  Decoded const decoded =
      Decode(tape.pulses, 44100, &Engine::PulseColourSetterCouplePulsesSpectrum, Part(tape.data, 0, GetParam().pulses));
  EXPECT_EQ(decoded.message, GetParam().message);
  EXPECT_EQ(decoded.sequenceCalls, decoded.message.empty() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SingleWaveRangeSize,
                         testing::Values(RangeSizeCase{4, ""}, RangeSizeCase{2, "Range of pulses must be at least 4"},
                                         RangeSizeCase{5, "Not an even quantity of pulses"},
                                         RangeSizeCase{3, "Not an even quantity of pulses"}));

struct ByteRunsCase {
  char const* name;
  Decoder decoder;
  KCSFormat format;
  std::uint8_t byte;
  std::vector<ColourAndLengthOfRun> runs;
};

// The runs of one byte: start bit, the data bits from bit 0, then the rest.
std::vector<ColourAndLengthOfRun> ByteRuns(std::uint8_t byte, int t, std::vector<ColourAndLengthOfRun> after) {
  constexpr std::int32_t bits[8] = {0xFF0000, 0xFFFF00, 0x800000, 0x008080, 0x00FF00, 0xFF00FF, 0x800080, 0x0000FF};
  std::vector<ColourAndLengthOfRun> runs{{White, 2 * t}};
  for (int bit = 0; bit < 8; ++bit) runs.push_back({bits[bit], ((byte >> bit) & 1) ? 4 * t : 2 * t});
  runs.insert(runs.end(), after.begin(), after.end());
  return runs;
}

class KCSByteRuns : public Decoders, public testing::WithParamInterface<ByteRunsCase> {};

TEST_P(KCSByteRuns, AreExactlyTheFramingOfTheVariant) {
  auto const& param = GetParam();
  // Enough bytes for both wave lengths to be measured, the byte under test last.
  EncodedTape const tape = EncodeKCSBytes({0xF0, 0x0F, param.byte}, 44100.0, param.format);
  Decoded const decoded = Decode(tape.pulses, 44100, param.decoder, tape.data);
  ASSERT_EQ(decoded.message, "");
  ASSERT_GE(decoded.runs.size(), param.runs.size());
  std::vector<ColourAndLengthOfRun> const last(decoded.runs.end() - static_cast<std::ptrdiff_t>(param.runs.size()),
                                               decoded.runs.end());
  for (std::size_t i = 0; i < last.size(); ++i) {
    EXPECT_EQ(last[i].colour, param.runs[i].colour) << "run " << i;
    EXPECT_EQ(last[i].quantity, param.runs[i].quantity) << "run " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Variants, KCSByteRuns,
    testing::Values(ByteRunsCase{"BBC1200", &Engine::PulseColourSetterCouplePulsesBBC1200, BBC1200Format, 0x01,
                                 ByteRuns(0x01, 1, {{Black, 4}})},
                    ByteRunsCase{"MSXTwoStopBitsAsOneRun", &Engine::PulseColourSetterCouplePulsesMSX, MSXFormat, 0x00,
                                 ByteRuns(0x00, 1, {{Black, 8}})},
                    ByteRunsCase{"KCS", &Engine::PulseColourSetterCouplePulsesKCS, KCS300Format, 0x01,
                                 ByteRuns(0x01, 4, {{Black, 16}})},
                    ByteRunsCase{"Atom300ExtraWave", &Engine::PulseColourSetterCouplePulsesAtom300, Atom300Format, 0x01,
                                 ByteRuns(0x01, 4, {{Black, 16}, {Black, 2}})},
                    ByteRunsCase{"EvenParityOfOddOnesIsA1", &Engine::PulseColourSetterCouplePulsesEvenParityBBC,
                                 EvenParityFormat, 0x01, ByteRuns(0x01, 1, {{PaleGreen, 4}, {Black, 4}})},
                    ByteRunsCase{"EvenParityOfEvenOnesIsA0", &Engine::PulseColourSetterCouplePulsesEvenParityBBC,
                                 EvenParityFormat, 0x03, ByteRuns(0x03, 1, {{PaleGreen, 2}, {Black, 4}})},
                    ByteRunsCase{"OddParityOfEvenOnesIsA1", &Engine::PulseColourSetterCouplePulsesOddParityBBC,
                                 OddParityFormat, 0x03, ByteRuns(0x03, 1, {{PaleGreen, 4}, {Black, 4}})}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(Decoders, KCSRangeEndingInsideAByteColoursTheCompleteElementsQuietly) {
  EncodedTape const tape = EncodeKCSBytes({0x00, 0xFF}, 44100.0, BBC1200Format);
  // Byte 0x00: 11 waves; then the start bit, two 1 bits and half of a third.
  Decoded const decoded = Decode(tape.pulses, 44100, &Engine::PulseColourSetterCouplePulsesBBC1200,
                                 Part(tape.data, 0, 2 * (11 + 1 + 4 + 1)));
  ASSERT_EQ(decoded.message, "");
  EXPECT_EQ(decoded.runs.size(), 10u + 3u);
  EXPECT_EQ(QuantityOfPoints(decoded.runs), 2 * (11 + 1 + 4));
  EXPECT_EQ(decoded.coloursAfter[static_cast<std::size_t>(tape.data.start + 2 * 16)], ToneColour)
      << "the half bit is not coloured";
}

TEST_F(Decoders, KCSRangeRunningIntoTheTrailerToneFailsOnTheStartBit) {
  EncodedTape const tape = EncodeKCSBytes({0x00, 0xFF}, 44100.0, BBC1200Format);
  Decoded const decoded =
      Decode(tape.pulses, 44100, &Engine::PulseColourSetterCouplePulsesBBC1200, {tape.data.start, tape.data.end + 20});
  EXPECT_EQ(decoded.message, "Start bit unreadable");
  EXPECT_EQ(decoded.coloursAfter, decoded.coloursBefore);
}

TEST_F(Decoders, Commodore64EndMarkEndsDecodingAndTheTrailerKeepsItsColours) {
  EncodedTape const tape = EncodeCommodoreFile({0x42, 0x00}, CommodoreMachine::Commodore64, 44100.0);
  Decoded const decoded =
      Decode(tape.pulses, 44100, &Engine::PulseColourSetterCouplePulsesCommodore64, {tape.data.start, tape.pause.end});
  ASSERT_EQ(decoded.message, "");
  EXPECT_EQ(decoded.runs.back().colour, EndMark);
  EXPECT_EQ(decoded.runs.back().quantity, 4);
  EXPECT_EQ(QuantityOfPoints(decoded.runs), tape.data.size());
  for (std::int64_t point = tape.data.end; point < tape.pause.end; ++point) {
    ASSERT_EQ(decoded.coloursAfter[static_cast<std::size_t>(point)], ToneColour);
  }
}

struct CommodoreFailureCase {
  char const* name;
  CommodoreMachine machine;
  Decoder decoder;
  std::int64_t fromPulse;  // of the data
  bool longEndMark;        // the end mark's first wave made long
};

class CommodoreMarkFailure : public Decoders, public testing::WithParamInterface<CommodoreFailureCase> {};

TEST_P(CommodoreMarkFailure, ReportsTheMark) {
  auto const& param = GetParam();
  EncodedTape tape = EncodeCommodoreFile({0x42, 0x00}, param.machine, 44100.0);
  if (param.longEndMark) {
    CommodoreTimings const timings = TimingsOf(param.machine);
    auto const endMark = static_cast<std::size_t>(tape.data.end - 4);
    tape.pulses[endMark] = tape.pulses[endMark + 1] = std::llround(timings.longWave * 44100.0 / timings.clockHz / 2);
  }
  Decoded const decoded = Decode(tape.pulses, 44100, param.decoder, {tape.data.start + param.fromPulse, tape.data.end});
  EXPECT_EQ(decoded.message, "Byte start mark or data end mark unreadable");
  EXPECT_EQ(decoded.coloursAfter, decoded.coloursBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, CommodoreMarkFailure,
    testing::Values(CommodoreFailureCase{"RangeStartingOnADataBit", CommodoreMachine::Commodore64,
                                         &Engine::PulseColourSetterCouplePulsesCommodore64, 4, false},
                    CommodoreFailureCase{"Plus4RefusesTheCommodore64EndMark", CommodoreMachine::Commodore16,
                                         &Engine::PulseColourSetterCouplePulsesCommodorePlus4, 0, true}),
    [](auto const& info) { return std::string(info.param.name); });

// Hand-made ZX81 signals: waves as pulse pairs.
Pulses Waves(std::vector<std::pair<std::int64_t, int>> const& wavesAndCounts) {
  Pulses pulses;
  for (auto const& [wave, count] : wavesAndCounts) {
    for (int i = 0; i < count; ++i) pulses.insert(pulses.end(), {wave / 2, wave - wave / 2});
  }
  return pulses;
}

struct ZX81GapCase {
  char const* name;
  std::uint32_t rate;
  std::int64_t shortWave, gap;
  bool accepted;
};

class ZX81Gap : public Decoders, public testing::WithParamInterface<ZX81GapCase> {};

TEST_P(ZX81Gap, LastsFrom1Point1To1Point5MillisecondsBoundsIncluded) {
  auto const& param = GetParam();
  Pulses const pulses = Waves({{param.shortWave, 4}, {param.gap, 1}, {param.shortWave, 4}});
  Decoded const decoded = Decode(pulses, param.rate, &Engine::PulseColourSetterCouplePulsesZX81,
                                 {0, static_cast<std::int64_t>(pulses.size())});
  if (param.accepted) {
    ASSERT_EQ(decoded.message, "");
    ASSERT_EQ(decoded.runs.size(), 3u);
    EXPECT_EQ(decoded.runs[0].colour, 0x0000FF);
    EXPECT_EQ(decoded.runs[1].colour, Yellow);
    EXPECT_EQ(decoded.runs[1].quantity, 2);
    EXPECT_EQ(decoded.runs[2].colour, 0x800080);
  } else {
    EXPECT_EQ(decoded.message, "Gap unreadable");
  }
}

INSTANTIATE_TEST_SUITE_P(Bounds, ZX81Gap,
                         testing::Values(ZX81GapCase{"Exactly1Point1ms", 10000, 3, 11, true},
                                         ZX81GapCase{"Exactly1Point5ms", 10000, 3, 15, false},
                                         ZX81GapCase{"Of57SamplesAt44100", 44100, 13, 57, true},
                                         ZX81GapCase{"Of70SamplesAt44100", 44100, 13, 70, false}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(Decoders, ZX81EightShortWavesBeforeAGapAreA0BitAndNoGap) {
  Pulses const pulses = Waves({{13, 8}, {57, 1}});
  Decoded const decoded =
      Decode(pulses, 44100, &Engine::PulseColourSetterCouplePulsesZX81, {0, static_cast<std::int64_t>(pulses.size())});
  EXPECT_EQ(decoded.message, "Gap unreadable");
  EXPECT_EQ(decoded.sequenceCalls, 0);
}

TEST_F(Decoders, ZX81RangeEndingWithABitWithoutItsGapIsAccepted) {
  EncodedTape const tape = EncodeZX81Bytes({0x81}, 44100.0);
  Segment const withoutLastGap{tape.data.start, tape.data.end - 2};
  Decoded const decoded = Decode(tape.pulses, 44100, &Engine::PulseColourSetterCouplePulsesZX81, withoutLastGap);
  ASSERT_EQ(decoded.message, "");
  EXPECT_EQ(QuantityOfPoints(decoded.runs), withoutLastGap.size());
  EXPECT_EQ(decoded.runs.back().colour, 0xFF0000) << "bit 0 of the byte";
  EXPECT_EQ(decoded.runs.back().quantity, 18);
  EXPECT_EQ(ReadZX81Bytes(decoded), Bytes{0x81});
}

TEST_F(Decoders, ZX81RangeMustBeEvenAndNotEmpty) {
  Pulses const pulses = Waves({{13, 4}, {57, 1}});
  EXPECT_EQ(Decode(pulses, 44100, &Engine::PulseColourSetterCouplePulsesZX81, {0, 0}).message, "No pulses in range");
  EXPECT_EQ(Decode(pulses, 44100, &Engine::PulseColourSetterCouplePulsesZX81, {0, 7}).message,
            "Not an even quantity of pulses");
}

}  // namespace
