// The filters in front of the edge detector, on tones and steps: what they
// pass, what they remove, and how far they delay.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <numeric>
#include <string>

#include "signal_filters.h"
#include "stage_signals.h"

namespace ConverterTest_ns {
namespace {

using Converter_ns::HighPassFilter;
using Converter_ns::LowPassFilter;

constexpr std::size_t oneSecond = 44100;

// The amplitude of the `hz` component of the last second of `signal`.
double AmplitudeAt(std::vector<double> const& signal, double hz) {
  double inPhase = 0.0, quadrature = 0.0;
  std::size_t const first = signal.size() - oneSecond;
  for (std::size_t n = first; n < signal.size(); ++n) {
    double const angle = 2.0 * std::numbers::pi * hz * static_cast<double>(n) / stageRate;
    inPhase += signal[n] * std::sin(angle);
    quadrature += signal[n] * std::cos(angle);
  }
  return 2.0 * std::hypot(inPhase, quadrature) / static_cast<double>(oneSecond);
}

double Mean(std::span<double const> signal) {
  return std::accumulate(signal.begin(), signal.end(), 0.0) / static_cast<double>(signal.size());
}

template <class Filter>
std::vector<double> Filtered(Converter_ns::FilterOptions const& options, std::vector<double> signal) {
  Filter filter(options);
  filter.Receive(signal, signal);
  return signal;
}

struct ResponseCase {
  char const* name;
  bool highPass;
  double cutoffHz;
  double toneHz;
  double lowestDb, highestDb;  // the gain expected at the tone
};

// Gains of a first-order high-pass and a second-order Butterworth low-pass.
std::vector<ResponseCase> const responseCases{
    {"highPassTwentyTimesAboveItsCorner", true, 100.0, 2000.0, -0.1, 0.0},
    {"highPassAtItsCorner", true, 100.0, 100.0, -3.3, -2.7},
    {"highPassAnOctaveBelowItsCorner", true, 400.0, 200.0, -7.3, -6.7},
    {"highPassAtTheLowestCutoffWhenAskedForNone", true, 0.0, HighPassFilter::lowestCutoffHz, -3.3, -2.7},
    {"lowPassATenthOfItsCorner", false, 4000.0, 400.0, -0.01, 0.01},
    {"lowPassAtItsCorner", false, 4000.0, 4000.0, -3.1, -2.9},
    {"lowPassAnOctaveAboveItsCorner", false, 4000.0, 8000.0, -40.0, -12.0},
    {"lowPassTwoOctavesAboveItsCorner", false, 4000.0, 16000.0, -80.0, -24.0},
    {"lowPassAtItsCornerNearTheTop", false, 16000.0, 16000.0, -3.1, -2.9},
    {"lowPassAtHalfTheRatePassesAll", false, stageRate / 2.0, 15000.0, -0.001, 0.001},
};

class FilterResponseTest : public ::testing::TestWithParam<ResponseCase> {};

TEST_P(FilterResponseTest, GainAtTheTone) {
  auto const& filter = GetParam();
  // Long enough for the slowest filter (2 Hz) to settle before the last second.
  auto const tone = Sine(filter.toneHz, 10 * oneSecond);
  Converter_ns::FilterOptions const options{.cutoffHz = filter.cutoffHz, .samplingRate = stageRate};
  auto const out = filter.highPass ? Filtered<HighPassFilter>(options, tone) : Filtered<LowPassFilter>(options, tone);
  double const gainDb = 20.0 * std::log10(AmplitudeAt(out, filter.toneHz) / AmplitudeAt(tone, filter.toneHz));
  EXPECT_GE(gainDb, filter.lowestDb);
  EXPECT_LE(gainDb, filter.highestDb);
}

INSTANTIATE_TEST_SUITE_P(Filters, FilterResponseTest, ::testing::ValuesIn(responseCases),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(HighPassFilter, RemovesAnOffsetAndKeepsTheToneOnIt) {
  struct Case {
    double cutoffHz, toneHz;
  };
  for (auto const& [cutoffHz, toneHz] : std::vector<Case>{{0.0, 1000.0}, {100.0, 3000.0}, {1000.0, 10000.0}}) {
    SCOPED_TRACE(cutoffHz);
    std::vector<double> const tone = Sine(toneHz, 10 * oneSecond, 0.3);
    std::vector<double> offsetTone = tone;
    for (double& sample : offsetTone) sample += 0.4;
    auto const out = Filtered<HighPassFilter>({.cutoffHz = cutoffHz, .samplingRate = stageRate}, offsetTone);
    EXPECT_NEAR(Mean(std::span(out).last(oneSecond)), 0.0, 1e-4);
    // Within 1 dB a decade above the corner.
    EXPECT_GE(AmplitudeAt(out, toneHz), 0.89 * AmplitudeAt(tone, toneHz));
    EXPECT_LE(AmplitudeAt(out, toneHz), AmplitudeAt(tone, toneHz));
  }
}

TEST(HighPassFilter, StepDecaysWithoutCrossingZero) {
  // A long pulse must never swing across the trigger's far threshold.
  std::vector<double> const step(oneSecond, 0.5);
  auto const out = Filtered<HighPassFilter>({.cutoffHz = 600.0, .samplingRate = stageRate}, step);
  EXPECT_GT(out.front(), 0.45);
  EXPECT_LT(out.back(), 1e-6);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](double sample) { return sample >= 0.0; }));
}

TEST(LowPassFilter, DelaysASlowRampByItsStatedDelay) {
  struct Case {
    double cutoffHz;
    double delayAbove, delayBelow;  // what the delay must lie in, in samples
  };
  for (auto const& [cutoffHz, delayAbove, delayBelow] :
       std::vector<Case>{{1000.0, 5.0, 15.0}, {4000.0, 1.0, 4.0}, {12000.0, 0.2, 2.0}, {30000.0, 0.0, 0.0}}) {
    SCOPED_TRACE(cutoffHz);
    LowPassFilter filter({.cutoffHz = cutoffHz, .samplingRate = stageRate});
    double const delay = filter.DelayInSamples();
    EXPECT_GE(delay, delayAbove);
    EXPECT_LE(delay, delayBelow);
    std::vector<double> ramp(4000);
    for (std::size_t n = 0; n < ramp.size(); ++n) ramp[n] = 1e-4 * static_cast<double>(n);
    std::vector<double> out(ramp.size());
    filter.Receive(ramp, out);
    // Once settled, the output is the ramp as it was `delay` samples before.
    EXPECT_NEAR(out.back(), 1e-4 * (static_cast<double>(ramp.size() - 1) - delay), 1e-9);
  }
}

TEST(LowPassFilter, BlocksOfAnySizeGiveTheSameOutput) {
  auto const signal = Sum(Sine(3000.0, 5000), UniformNoise(5000, 0.2));
  auto const whole = Filtered<LowPassFilter>({.cutoffHz = 4000.0, .samplingRate = stageRate}, signal);
  for (std::size_t const blockSize : {1u, 3u, 64u, 4999u}) {
    LowPassFilter filter({.cutoffHz = 4000.0, .samplingRate = stageRate});
    std::vector<double> out(signal.size());
    for (std::size_t at = 0; at < signal.size(); at += blockSize) {
      std::size_t const size = std::min(blockSize, signal.size() - at);
      filter.Receive(std::span(signal).subspan(at, size), std::span(out).subspan(at, size));
    }
    EXPECT_EQ(out, whole) << "in blocks of " << blockSize;
  }
}

}  // namespace
}  // namespace ConverterTest_ns
