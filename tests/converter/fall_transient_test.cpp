// The offset the high-pass filter adds after a fall in level, found from
// the filtered samples alone, against what the filters really add: the
// dipped recording less the undipped one at the dip's level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fall_transient.h"
#include "signal_filters.h"
#include "stage_signals.h"
#include "test_signals.h"

namespace ConverterTest_ns {
namespace {

using Converter_ns::FallTransientIn;
using Signal = std::vector<double>;

constexpr double dipDecibels = -18.0;
constexpr double dipMilliseconds = 5.0;

// Through the filters csw puts in front of its trigger by default.
Signal Filtered(Signal signal) {
  Converter_ns::HighPassFilter highPass({.cutoffHz = 600.0, .samplingRate = stageRate});
  Converter_ns::LowPassFilter lowPass({.cutoffHz = 4000.0, .samplingRate = stageRate});
  highPass.Receive(signal, signal);
  lowPass.Receive(signal, signal);
  return signal;
}

double Decay() { return Converter_ns::HighPassFilter({.cutoffHz = 600.0, .samplingRate = stageRate}).Decay(); }

struct FallCase {
  char const* name;
  std::vector<double> pulses;
  std::size_t searchFrom;  // the start of the half-wave before the one the fall is in
  std::size_t reference;   // the start of the whole wave before that
  double fall;             // where the level starts to fall
};

// ZX81 bits: bursts of 7-sample pulses and a level held for 64 samples.
std::vector<double> ZX81Bits() {
  std::vector<double> pulses;
  for (int bit = 0; bit < 8; ++bit) {
    pulses.insert(pulses.end(), 7, 7.0);
    pulses.push_back(64.0);
  }
  return pulses;
}

std::vector<double> SpectrumBits() {
  std::vector<double> pulses;
  for (int bit = 0; bit < 20; ++bit) pulses.insert(pulses.end(), 2, bit % 3 == 0 ? 22.0 : 11.0);
  return pulses;
}

class FallTransientTest : public ::testing::TestWithParam<FallCase> {};

TEST_P(FallTransientTest, MatchesWhatTheFiltersAdd) {
  FallCase const& fall = GetParam();
  Signal const clean = TestSupport_ns::SquareWave(fall.pulses);
  Signal const dipped =
      Filtered(TestSupport_ns::WithDips(clean, stageRate, {{fall.fall, dipMilliseconds, dipDecibels}}));
  Signal const quieter = Filtered(TestSupport_ns::LevelChanged(clean, dipDecibels));
  std::size_t const end = static_cast<std::size_t>(fall.fall) + 60;
  auto const transient = FallTransientIn(std::span(dipped).subspan(fall.reference, end - fall.reference),
                                         fall.searchFrom - fall.reference, Decay());
  ASSERT_TRUE(transient.has_value());
  std::size_t const at = fall.reference + transient->at;
  // The middle of the fall: its 0.1 ms ramp, behind the low-pass.
  EXPECT_NEAR(static_cast<double>(at), fall.fall + 4.0, 2.0);

  // What the filters add is larger than the level left, so the dip's own
  // swings would not cross zero; what is left of it once taken out is at
  // most half that level.
  double const level = 0.5 * std::pow(10.0, dipDecibels / 20.0);
  // From where the fall is over.
  std::size_t const over = at + 4;
  ASSERT_GT(std::fabs(dipped[over] - quieter[over]), 2.0 * level) << "no fault to show";
  double offset = transient->size * std::pow(Decay(), static_cast<double>(over - at));
  for (std::size_t n = over; n < end; ++n, offset *= Decay())
    EXPECT_NEAR(offset, dipped[n] - quieter[n], 0.5 * level) << "at " << n;
}

INSTANTIATE_TEST_SUITE_P(Falls, FallTransientTest,
                         ::testing::Values(
                             // The sixth bit's level, from its 15th sample; its burst is the wave before.
                             FallCase{"inAHeldLevel", ZX81Bits(), 5 * 113 + 49, 5 * 113 + 35, 5 * 113 + 49 + 15.0},
                             // Near the end of a held level: the filter has let it go almost to zero.
                             FallCase{"lateInAHeldLevel", ZX81Bits(), 5 * 113 + 49, 5 * 113 + 35, 5 * 113 + 49 + 50.0},
                             // Inside a burst's second pulse: the wave before holds a level, so
                             // the middle is not the mean.
                             FallCase{"afterAHeldLevel", ZX81Bits(), 6 * 113, 5 * 113 + 42, 6 * 113 + 10.0},
                             // The middle of a 22-sample pulse, after a wave of two 11s.
                             FallCase{"insideAPulse", SpectrumBits(), 264, 242, 264 + 11.0}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(FallTransient, AnEdgeIsNoFall) {
  // The signal passes zero at every edge, but too quickly to be a fall.
  std::vector<double> const pulses = SpectrumBits();
  Signal const filtered = Filtered(TestSupport_ns::SquareWave(pulses));
  EXPECT_FALSE(FallTransientIn(std::span(filtered).subspan(242, 320), 22, Decay()).has_value());
}

TEST(FallTransient, NeedsAFilterAndWavesBeforeTheSearch) {
  Signal const filtered = Filtered(
      TestSupport_ns::WithDips(TestSupport_ns::SquareWave(SpectrumBits()), stageRate, {{330.0, 5.0, dipDecibels}}));
  std::span<double const> const stretch = std::span(filtered).subspan(242, 320);
  EXPECT_TRUE(FallTransientIn(stretch, 22, Decay()).has_value());
  EXPECT_FALSE(FallTransientIn(stretch, 22, 0.0).has_value()) << "no high-pass in front";
  EXPECT_FALSE(FallTransientIn(stretch, 0, Decay()).has_value()) << "nothing tells the middle";
  EXPECT_FALSE(FallTransientIn(stretch, stretch.size(), Decay()).has_value()) << "nothing to search";
}

}  // namespace
}  // namespace ConverterTest_ns
