// The running colour counts the TZX writer measures ranges with. No export
// reaches them, so the engine objects are linked in and the tape is given a
// fake host that answers for the points' colours.
#include <gtest/gtest.h>

#include "fake_host.h"
#include "tape_generator.h"
#include "tape_information/pulse_finder.h"

namespace {

using TapeInformation_ns::PulseFinder;
using TapeInformation_ns::TapeInformation;

class RunningCounts : public testing::Test {
 protected:
  void SetUp() override {
    std::string const path =
        TapeGenerator_ns::WriteTapeFile(folder, "t.csw", TapeGenerator_ns::MakeCSW(TapeGenerator_ns::Pulses(40, 9)));
    ASSERT_EQ(tape.ProcessFileOpening(path.c_str()), CSWFile);
    host.colours.assign(static_cast<std::size_t>(tape.NumberOfPulses()), 0x00FFFF);
  }

  long long Count(long long (PulseFinder::*count)(TapeInformation_ns::PulseIterRange const&) const,
                  std::vector<std::int32_t> const& colours) {
    std::copy(colours.begin(), colours.end(), host.colours.begin() + 3);
    host.pointColourReads.clear();
    auto const range =
        TapeInformation_ns::MakeIterRangeFromIndexes(tape, {3, 3 + static_cast<long long>(colours.size())});
    return (PulseFinder(tape).*count)(range);
  }

  TapeGenerator_ns::TemporaryDirectory folder;
  FakeHost_ns::FakeHost host;
  TapeInformation tape{host};
};

struct PatternCase {
  char const* name;
  long long (PulseFinder::*count)(TapeInformation_ns::PulseIterRange const&) const;
  std::vector<std::int32_t> colours;
  long long expected;
};

class DataPattern : public RunningCounts, public testing::WithParamInterface<PatternCase> {};

TEST_P(DataPattern, CountsPointsWhileEachWaveHasTheNextBitColour) {
  auto const& param = GetParam();
  EXPECT_EQ(Count(param.count, param.colours), param.expected);
  // It stops at the first point that decides.
  long long const reads = std::min(param.expected + 1, static_cast<long long>(param.colours.size()));
  EXPECT_EQ(static_cast<long long>(host.pointColourReads.size()), reads);
}

auto const Spectrum = &PulseFinder::FindQuantityOfRunningSpectrumDataColouredPulses;
auto const Enterprise = &PulseFinder::FindQuantityOfRunningEnterpriseDataColouredPulses;

std::vector<std::int32_t> TwoByteWavesOf(std::vector<std::int32_t> bits) {
  std::vector<std::int32_t> colours;
  for (int repeat = 0; repeat < 2; ++repeat)
    for (std::int32_t bit : bits) colours.insert(colours.end(), {bit, bit});
  return colours;
}

INSTANTIATE_TEST_SUITE_P(
    Orders, DataPattern,
    testing::Values(
        PatternCase{"SpectrumFivePoints", Spectrum, {0x0000FF, 0x0000FF, 0x800080, 0x800080, 0xFF00FF}, 5},
        PatternCase{"SpectrumBrokenAtTheFourth", Spectrum, {0x0000FF, 0x0000FF, 0x800080, 0x0000FF, 0xFF00FF}, 3},
        PatternCase{"SpectrumTwoBytesWrapAround", Spectrum,
                    TwoByteWavesOf({0x0000FF, 0x800080, 0xFF00FF, 0x00FF00, 0x008080, 0x800000, 0xFFFF00, 0xFF0000}),
                    32},
        PatternCase{"EnterpriseTwoBytesWrapAround", Enterprise,
                    TwoByteWavesOf({0xFF0000, 0xFFFF00, 0x800000, 0x008080, 0x00FF00, 0xFF00FF, 0x800080, 0x0000FF}),
                    32},
        PatternCase{"EnterpriseStartsAtBit0", Enterprise, {0x0000FF, 0x0000FF}, 0},
        PatternCase{"SpectrumStartsAtBit7", Spectrum, {0xFF0000, 0xFF0000}, 0},
        PatternCase{"OddPointOfAWaveMustMatchToo", Enterprise, {0xFF0000, 0xFFFF00}, 1}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(RunningCounts, RunningColourStopsAtTheFirstOtherColour) {
  auto const running = [&](std::vector<std::int32_t> const& colours) {
    std::copy(colours.begin(), colours.end(), host.colours.begin() + 3);
    auto const range =
        TapeInformation_ns::MakeIterRangeFromIndexes(tape, {3, 3 + static_cast<long long>(colours.size())});
    return PulseFinder(tape).FindQuantityOfARunningColourOfPulse(range, 0x808080);
  };
  EXPECT_EQ(running({0x808080, 0x808080, 0x00FFFF, 0x808080}), 2);
  EXPECT_EQ(running({0x00FFFF, 0x808080}), 0);
  EXPECT_EQ(running({0x808080, 0x808080}), 2) << "the whole range";
  EXPECT_EQ(running({}), 0);
}

}  // namespace
