// The single wave encoder: layout, timings without drift, both bit orders.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "family_encoders.h"

namespace {

using namespace FamilyEncoders_ns;

std::int64_t Sum(Pulses const& pulses, Segment segment) {
  return std::accumulate(pulses.begin() + segment.start, pulses.begin() + segment.end, std::int64_t{0});
}

// Reads the bytes back: a wave longer than the midpoint of the two bit
// waves is a 1.
Bytes ReadSingleWaveBytes(Pulses const& pulses, Segment data, double samplingRate, BitOrder order) {
  double const threshold = (855 + 1710) * samplingRate / 3500000.0;
  Bytes bytes;
  for (std::int64_t point = data.start; point + 16 <= data.end; point += 16) {
    std::uint8_t byte = 0;
    for (int i = 0; i < 8; ++i) {
      auto const at = static_cast<std::size_t>(point + 2 * i);
      bool const one = static_cast<double>(pulses[at] + pulses[at + 1]) > threshold;
      int const bit = order == BitOrder::MostSignificantFirst ? 7 - i : i;
      if (one) byte |= std::uint8_t(1u << bit);
    }
    bytes.push_back(byte);
  }
  return bytes;
}

struct LayoutCase {
  Bytes data;
  int pilotPulses;
};

class SpectrumLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(SpectrumLayout, PilotBySyncThenSixteenPulsesPerByteThenOnePausePulse) {
  auto const& param = GetParam();
  EncodedTape const tape = EncodeSpectrumBlock(param.data, 44100.0);
  EXPECT_EQ(tape.pilot.start, 0);
  EXPECT_EQ(tape.pilot.size(), param.pilotPulses);
  EXPECT_EQ(tape.sync.start, tape.pilot.end);
  EXPECT_EQ(tape.sync.size(), 2);
  EXPECT_EQ(tape.data.start, tape.sync.end);
  EXPECT_EQ(tape.data.size(), 16 * static_cast<std::int64_t>(param.data.size()));
  EXPECT_EQ(tape.pause.size(), 1);
  EXPECT_EQ(tape.pause.end, static_cast<std::int64_t>(tape.pulses.size()));
}

INSTANTIATE_TEST_SUITE_P(FlagByte, SpectrumLayout,
                         testing::Values(LayoutCase{{0x00, 0x03, 0x41}, 8063}, LayoutCase{{0xFF, 0x12}, 3223},
                                         LayoutCase{{0x7F}, 8063}, LayoutCase{{0x80}, 3223}));

class SpectrumAtRate : public testing::TestWithParam<double> {};

TEST_P(SpectrumAtRate, EndsWhereTheIdealTimingSaysWithoutDrift) {
  double const rate = GetParam();
  Bytes const data(2000, 0xFF);  // 32000 pulses of 1710 T-states: any per-pulse rounding would drift
  SpectrumBlockOptions options;
  options.pauseMilliseconds = 0;
  EncodedTape const tape = EncodeSpectrumBlock(data, rate, options);
  double const tStates = 3223 * 2168.0 + 667 + 735 + 32000 * 1710.0;
  std::int64_t const total = Sum(tape.pulses, {0, static_cast<std::int64_t>(tape.pulses.size())});
  EXPECT_LE(std::llabs(total - std::llround(tStates * rate / 3500000.0)), 1);
}

TEST_P(SpectrumAtRate, BytesReadBackInBothBitOrders) {
  double const rate = GetParam();
  Bytes const data{0xFF, 0x00, 0xA5, 0x01, 0x80, 0x3C};
  EncodedTape const msb = EncodeSpectrumBlock(data, rate);
  EncodedTape const lsb = EncodeLeastSignificantFirstBlock(data, rate);
  EXPECT_EQ(ReadSingleWaveBytes(msb.pulses, msb.data, rate, BitOrder::MostSignificantFirst), data);
  EXPECT_EQ(ReadSingleWaveBytes(lsb.pulses, lsb.data, rate, BitOrder::LeastSignificantFirst), data);
  EXPECT_NE(msb.pulses, lsb.pulses);
}

INSTANTIATE_TEST_SUITE_P(Rates, SpectrumAtRate, testing::Values(22050.0, 44100.0, 48000.0));

TEST(SpectrumEncoder, JitterMovesPulsesWithinItsFraction) {
  Bytes const data(64, 0x5A);
  SpectrumBlockOptions jittered;
  jittered.jitter = {0.05, 7};
  EncodedTape const plain = EncodeSpectrumBlock(data, 44100.0);
  EncodedTape const moved = EncodeSpectrumBlock(data, 44100.0, jittered);
  ASSERT_EQ(plain.pulses.size(), moved.pulses.size());
  EXPECT_NE(plain.pulses, moved.pulses);
  // The carried error keeps every running total within the jitter's reach.
  std::int64_t plainEnd = 0, movedEnd = 0;
  for (std::size_t i = 0; i < plain.pulses.size(); ++i) {
    plainEnd += plain.pulses[i];
    movedEnd += moved.pulses[i];
  }
  EXPECT_LE(std::abs(double(movedEnd - plainEnd)), 0.05 * double(plainEnd));
}

}  // namespace
