// The KCS, Commodore and ZX81 encoders: how many waves each byte takes and
// how long they are.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "family_encoders.h"

namespace {

using namespace FamilyEncoders_ns;

struct KCSCase {
  char const* name;
  KCSFormat format;
  std::uint8_t byte;
  int waves;
};

class KCSByteLength : public testing::TestWithParam<KCSCase> {};

TEST_P(KCSByteLength, TakesStartDataParityAndStopWaves) {
  auto const& param = GetParam();
  EncodedTape const tape = EncodeKCSBytes({param.byte}, 44100.0, param.format);
  EXPECT_EQ(tape.data.size(), 2 * param.waves);
  EXPECT_EQ(tape.pilot.size(), 2 * 200);
  EXPECT_EQ(tape.pause.size(), 2 * 100);
}

// Fast: start 1, a 0 bit 1 long wave, a 1 bit 2 short waves, stop 2 each.
INSTANTIATE_TEST_SUITE_P(Formats, KCSByteLength,
                         testing::Values(KCSCase{"BBC1200Zero", BBC1200Format, 0x00, 1 + 8 + 2},
                                         KCSCase{"BBC1200Ones", BBC1200Format, 0xFF, 1 + 16 + 2},
                                         KCSCase{"MSXTwoStopBits", MSXFormat, 0x01, 1 + 9 + 4},
                                         KCSCase{"EvenParityOddOnes", EvenParityFormat, 0x01, 1 + 9 + 2 + 2},
                                         KCSCase{"EvenParityEvenOnes", EvenParityFormat, 0x03, 1 + 10 + 1 + 2},
                                         KCSCase{"OddParityEvenOnes", OddParityFormat, 0x03, 1 + 10 + 2 + 2},
                                         KCSCase{"KCS300", KCS300Format, 0x0F, 4 * (1 + 4 + 8 + 2)},
                                         KCSCase{"Atom300ExtraWave", Atom300Format, 0x0F, 4 * (1 + 4 + 8 + 2) + 1}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(KCSEncoder, ToneLengthsFollowTheSamplingRateAndSpeed) {
  KCSOptions options;
  options.speed = 1.1;
  EncodedTape const tape = EncodeKCSBytes({0x00}, 48000.0, BBC1200Format, options);
  // The start bit: one 1200 Hz wave played 10 % fast.
  auto const start = static_cast<std::size_t>(tape.data.start);
  EXPECT_NEAR(double(tape.pulses[start] + tape.pulses[start + 1]), 48000.0 / 1200.0 / 1.1, 1.0);
  EXPECT_NEAR(double(tape.pulses[0] + tape.pulses[1]), 48000.0 / 2400.0 / 1.1, 1.0);
}

struct CommodoreCase {
  CommodoreMachine machine;
  double endMarkFirstWave;
};

class CommodoreLayout : public testing::TestWithParam<CommodoreCase> {};

TEST_P(CommodoreLayout, TwentyWavesPerByteThenTheMachinesEndMark) {
  auto const& param = GetParam();
  CommodoreTimings const timings = TimingsOf(param.machine);
  EncodedTape const tape = EncodeCommodoreFile({0x01, 0x00}, param.machine, timings.clockHz);
  ASSERT_EQ(tape.data.size(), 2 * (2 * 20 + 2));
  auto wave = [&](std::int64_t index) {
    auto const at = static_cast<std::size_t>(index * 2);
    return double(tape.pulses[at] + tape.pulses[at + 1]);
  };
  std::int64_t const first = tape.data.start / 2;
  EXPECT_NEAR(wave(first), timings.longWave, 1.0);  // byte start mark
  EXPECT_NEAR(wave(first + 1), timings.mediumWave, 1.0);
  EXPECT_NEAR(wave(first + 2), timings.mediumWave, 1.0);  // bit 0 of 0x01 is a 1
  EXPECT_NEAR(wave(first + 3), timings.shortWave, 1.0);
  EXPECT_NEAR(wave(first + 18), timings.shortWave, 1.0);   // one 1 in 0x01: parity 0
  EXPECT_NEAR(wave(first + 38), timings.mediumWave, 1.0);  // no 1 in 0x00: parity 1
  EXPECT_NEAR(wave(first + 40), param.endMarkFirstWave, 1.0);
  EXPECT_NEAR(wave(first + 41), timings.shortWave, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Machines, CommodoreLayout,
                         testing::Values(CommodoreCase{CommodoreMachine::Commodore64, Commodore64PALTimings.longWave},
                                         CommodoreCase{CommodoreMachine::Commodore16,
                                                       Commodore16PALTimings.mediumWave}),
                         [](auto const& info) {
                           return std::string(info.param.machine == CommodoreMachine::Commodore64 ? "Commodore64"
                                                                                                  : "Commodore16");
                         });

TEST(ZX81Encoder, BurstsOfFourOrNineWavesEachFollowedByAGap) {
  ZX81Options twoWaveGaps;
  twoWaveGaps.gapWaves = 2;
  EncodedTape const one = EncodeZX81Bytes({0x80}, 44100.0);
  EncodedTape const two = EncodeZX81Bytes({0x80}, 44100.0, twoWaveGaps);
  EXPECT_EQ(one.data.size(), 2 * (9 + 1 + 7 * (4 + 1)));
  EXPECT_EQ(two.data.size(), 2 * (9 + 2 + 7 * (4 + 2)));
  EXPECT_NEAR(double(one.pulses[18] + one.pulses[19]), 0.0013 * 44100.0, 1.0);
  EXPECT_NEAR(double(std::accumulate(one.pulses.begin(), one.pulses.begin() + 18, std::int64_t{0})),
              9 * 0.0003 * 44100.0, 1.0);
}

// Two levels: the gap and the pause lengthen each bit's last pulse.
TEST(ZX81Encoder, TwoLevelBitsEndWithAPulseHoldingTheGap) {
  ZX81Options twoLevel;
  twoLevel.twoLevel = true;
  twoLevel.pauseMilliseconds = 100.0;
  EncodedTape const tape = EncodeZX81Bytes({0x80}, 44100.0, twoLevel);
  EXPECT_EQ(tape.data.size(), 2 * (9 + 7 * 4));
  EXPECT_EQ(tape.pause.size(), 0);
  EXPECT_NEAR(double(tape.pulses[16]), 0.00015 * 44100.0, 1.0);
  EXPECT_NEAR(double(tape.pulses[17]), 0.00145 * 44100.0, 1.0);
  EXPECT_NEAR(double(tape.pulses.back()), 0.10145 * 44100.0, 1.0);
  EXPECT_NEAR(double(std::accumulate(tape.pulses.begin(), tape.pulses.begin() + 16, std::int64_t{0})),
              8 * 0.0003 * 44100.0, 1.0);
}

}  // namespace
