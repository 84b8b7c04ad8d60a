// The mean wavelength finder through its three exports: the k-means
// examples, the figures of a class, the chart bars and the failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "opened_tape.h"
#include "test_host.h"

namespace {

using TestHost_ns::Host;
using TestHost_ns::MeanValuesBar;
using TestHost_ns::TheEngine;

// Each wave as two pulses (the longer second).
TapeGenerator_ns::Pulses PulsesOfWaves(std::vector<std::int64_t> const& waves) {
  TapeGenerator_ns::Pulses pulses;
  for (std::int64_t wave : waves) pulses.insert(pulses.end(), {wave / 2, wave - wave / 2});
  return pulses;
}

class MeanValues : public testing::Test {
 protected:
  void SetUp() override {
    TheEngine();
    Host().Reset();
  }
  // Opens the waves and returns the range of all of them.
  ::PulseRange Open(std::vector<std::int64_t> const& waves, std::uint32_t rate = 44100) {
    TestSupport_ns::OpenPulsesAsCSW(folder, "tape.csw", PulsesOfWaves(waves), rate);
    Host().meanValuesBars.clear();
    return {0, 2 * static_cast<std::int64_t>(waves.size())};
  }
  TapeGenerator_ns::TemporaryDirectory folder;
};

void ExpectClass(MeanWavelengthInfo const& info, double samples, std::int64_t quantity) {
  EXPECT_DOUBLE_EQ(info.samples, samples);
  EXPECT_EQ(info.quantity, quantity);
}

TEST_F(MeanValues, TwoClassesOf10And20SplitAtTheMidpointWithTheirBaudRates) {
  ::PulseRange const range = Open({10, 20, 10, 20});
  MeanBinaryWavelengthsResult const result = TheEngine().MeanValuesFinderFindMeanBinaryWavelengths(&range);
  ASSERT_EQ(result.errorMessage, nullptr);
  ExpectClass(result.shortWave, 10, 2);
  ExpectClass(result.longWave, 20, 2);
  EXPECT_DOUBLE_EQ(result.baudRate1200, 2205.0);  // 44100 x (2/2 + 2) / 60
  EXPECT_DOUBLE_EQ(result.baudRateKCS, 551.25);
  // One bar per wavelength from the shortest to the longest, short class
  // first; a wavelength no wave has is sent with count 0; no medium bar.
  std::vector<MeanValuesBar> expected;
  for (std::int64_t w = 10; w < 15; ++w) expected.push_back({w, w == 10 ? 2 : 0, ShortWaveCategory});
  for (std::int64_t w = 15; w <= 20; ++w) expected.push_back({w, w == 20 ? 2 : 0, LongWaveCategory});
  EXPECT_EQ(Host().meanValuesBars, expected);
}

TEST_F(MeanValues, ThreeClassBarsArriveShortThenMediumThenLongAndTheChartsAnswerIsIgnored) {
  ::PulseRange const range = Open({12, 10, 11, 10});
  Host().refuseMeanValuesBarCall = 1;
  MeanTernaryWavelengthsResult const result = TheEngine().MeanValuesFinderFindMeanTernaryWavelengths(&range);
  EXPECT_EQ(result.errorMessage, nullptr);
  EXPECT_EQ(
      Host().meanValuesBars,
      (std::vector<MeanValuesBar>{{10, 2, ShortWaveCategory}, {11, 1, MediumWaveCategory}, {12, 1, LongWaveCategory}}));
}

struct KMeansCase {
  char const* name;
  std::vector<std::int64_t> waves;
  std::vector<double> means;  // short, (medium,) long
  std::vector<std::int64_t> quantities;
};

class KMeans : public MeanValues, public testing::WithParamInterface<KMeansCase> {};

TEST_P(KMeans, FindsTheClassMeans) {
  auto const& param = GetParam();
  ::PulseRange const range = Open(param.waves);
  if (param.means.size() == 2) {
    MeanBinaryWavelengthsResult const result = TheEngine().MeanValuesFinderFindMeanBinaryWavelengths(&range);
    ASSERT_EQ(result.errorMessage, nullptr);
    ExpectClass(result.shortWave, param.means[0], param.quantities[0]);
    ExpectClass(result.longWave, param.means[1], param.quantities[1]);
  } else {
    MeanTernaryWavelengthsResult const result = TheEngine().MeanValuesFinderFindMeanTernaryWavelengths(&range);
    ASSERT_EQ(result.errorMessage, nullptr);
    ExpectClass(result.shortWave, param.means[0], param.quantities[0]);
    ExpectClass(result.mediumWave, param.means[1], param.quantities[1]);
    ExpectClass(result.longWave, param.means[2], param.quantities[2]);
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, KMeans,
                         testing::Values(KMeansCase{"TheBoundaryBelongsToTheUpperClass", {10, 11}, {10, 11}, {1, 1}},
                                         KMeansCase{"TwelveJoinsTheLongClass", {10, 12, 14}, {10, 13}, {1, 2}},
                                         KMeansCase{"ThreeClassesInOnePass", {10, 11, 12}, {10, 11, 12}, {1, 1, 1}},
                                         KMeansCase{"ThreeClassesOfCommodoreWaves",
                                                    {17, 24, 31, 17, 24, 31, 18, 23},
                                                    {52.0 / 3, 71.0 / 3, 31},
                                                    {3, 3, 2}}),
                         [](auto const& info) { return std::string(info.param.name); });

struct FailureCase {
  char const* name;
  std::vector<std::int64_t> waves;
  int classes;         // 1, 2 or 3
  ::PulseRange range;  // {0, 0}: all the waves
  char const* message;
};

class MeanValuesFailure : public MeanValues, public testing::WithParamInterface<FailureCase> {};

TEST_P(MeanValuesFailure, ReturnsTheMessageWithEveryFigureZeroAndNoBars) {
  auto const& param = GetParam();
  ::PulseRange range = Open(param.waves);
  if (param.range.End != 0) range = param.range;
  char const* message = nullptr;
  if (param.classes == 1) {
    auto const result = TheEngine().MeanValuesFinderFindMeanUnaryWavelengthAndFillAnalysisChart(&range);
    EXPECT_EQ(result.baudRate1200, 0.0);
    EXPECT_EQ(result.wave.quantity, 0);
    message = result.errorMessage;
  } else if (param.classes == 2) {
    auto const result = TheEngine().MeanValuesFinderFindMeanBinaryWavelengths(&range);
    EXPECT_EQ(result.shortWave.samples, 0.0);
    EXPECT_EQ(result.baudRateKCS, 0.0);
    message = result.errorMessage;
  } else {
    auto const result = TheEngine().MeanValuesFinderFindMeanTernaryWavelengths(&range);
    EXPECT_EQ(result.longWave.samples, 0.0);
    EXPECT_EQ(result.mediumWave.quantity, 0);
    message = result.errorMessage;
  }
  ASSERT_NE(message, nullptr);
  EXPECT_STREQ(message, param.message);
  EXPECT_TRUE(Host().meanValuesBars.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Messages, MeanValuesFailure,
    testing::Values(FailureCase{"TwoClassesOfOneLength", {20, 20, 20}, 2, {0, 0}, "2 distinct wavelengths not found"},
                    FailureCase{
                        "ThreeClassesOfTwoLengths", {10, 20, 10, 20}, 3, {0, 0}, "3 distinct wavelengths not found"},
                    FailureCase{"AClassBecomesEmpty",
                                {10, 10, 10, 11, 30, 30, 30},
                                3,
                                {0, 0},
                                "A estimate of a wavelength mean has become 0"},
                    FailureCase{"OddPulses", {10, 20, 30}, 2, {0, 5}, "Not an even quantity of pulses"},
                    FailureCase{"UnaryEmptyRange", {10, 20}, 1, {2, 2}, "No pulses in range"},
                    FailureCase{"UnaryOddPulses", {10, 20}, 1, {0, 3}, "Not an even quantity of pulses"},
                    FailureCase{"BinaryTwoPulses", {10, 20}, 2, {0, 2}, "Range of pulses must be at least 4"},
                    FailureCase{"TernaryFourPulses", {10, 20, 30}, 3, {0, 4}, "Range of pulses must be at least 6"},
                    FailureCase{"TernaryOddBeforeShort", {10, 20, 30}, 3, {0, 3}, "Not an even quantity of pulses"}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(MeanValues, OneClassOf24Point5SamplesGivesItsFrequencyAndTStates) {
  ::PulseRange const range = Open({24, 25});
  MeanUnaryWavelengthResult const result =
      TheEngine().MeanValuesFinderFindMeanUnaryWavelengthAndFillAnalysisChart(&range);
  ASSERT_EQ(result.errorMessage, nullptr);
  ExpectClass(result.wave, 24.5, 2);
  EXPECT_DOUBLE_EQ(result.wave.frequency, 1800.0);
  EXPECT_EQ(result.wave.pulseTStates, 972);
  EXPECT_EQ(result.wave.waveTStates, 1944);
  EXPECT_DOUBLE_EQ(result.baudRate1200, 44100.0 / (49.0 / (2 * 2 * 0.25)));
  EXPECT_DOUBLE_EQ(result.baudRateKCS, 0.25 * result.baudRate1200);
  EXPECT_EQ(Host().meanValuesBars,
            (std::vector<MeanValuesBar>{{24, 1, ShortWaveCategory}, {25, 1, ShortWaveCategory}}));
}

struct LimitCase {
  std::uint32_t rate;
  std::int64_t longest;  // lround(rate / 375)
};

class WavelengthLimit : public MeanValues, public testing::WithParamInterface<LimitCase> {};

TEST_P(WavelengthLimit, AcceptsTheLimitAndRefusesOneSampleMore) {
  auto const& param = GetParam();
  ::PulseRange range = Open({10, param.longest}, param.rate);
  EXPECT_EQ(TheEngine().MeanValuesFinderFindMeanUnaryWavelengthAndFillAnalysisChart(&range).errorMessage, nullptr);
  range = Open({10, param.longest + 1}, param.rate);
  auto const result = TheEngine().MeanValuesFinderFindMeanUnaryWavelengthAndFillAnalysisChart(&range);
  ASSERT_NE(result.errorMessage, nullptr);
  EXPECT_STREQ(result.errorMessage, "A wavelength is too big to be analysed");
  EXPECT_TRUE(Host().meanValuesBars.empty());
}

INSTANTIATE_TEST_SUITE_P(Rates, WavelengthLimit,
                         testing::Values(LimitCase{44100, 118}, LimitCase{48000, 128}, LimitCase{22050, 59},
                                         LimitCase{985248, 2627}));

}  // namespace
