// The phase-shift chooser alone: which clock it takes for each edge, on
// runs of half-waves of known shapes and on tone bursts as the detector
// sees them, straight and shifted by 90 degrees.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "phase_shift_chooser.h"
#include "signal_filters.h"
#include "stage_signals.h"
#include "test_signals.h"

namespace ConverterTest_ns {
namespace {

using Converter_ns::HalfWave;
using Converter_ns::PhaseShiftChooser;
using Shape = HalfWave::Shape;

enum class Clock { Steepest, Peak, Either };

template <class Kind>
struct Run {
  Kind kind;
  int count;
};

// Half-wave i has its steepest point at 100 i and its peak `peakOffset` later.
std::vector<HalfWave> HalfWaves(std::vector<Run<Shape>> const& runs, double peakOffset = 10.0) {
  std::vector<HalfWave> waves;
  for (auto const& [shape, count] : runs)
    for (int i = 0; i < count; ++i) {
      double const steepest = 100.0 * static_cast<double>(waves.size());
      waves.push_back({.steepest = steepest, .peak = steepest + peakOffset, .shape = shape});
    }
  return waves;
}

std::vector<double> Chosen(std::vector<HalfWave> const& waves) {
  PhaseShiftChooser chooser;
  std::vector<double> edges;
  chooser.Receive(waves, edges);
  chooser.Finish(edges);
  return edges;
}

struct ChoiceCase {
  char const* name;
  std::vector<Run<Shape>> shapes;
  std::vector<Run<Clock>> clocks;  // what each edge must be timed by
};

constexpr int reach = static_cast<int>(Converter_ns::PhaseShiftChooserOptions{}.reach);

std::vector<ChoiceCase> const choiceCases{
    {"straight", {{Shape::Flat, 300}}, {{Clock::Steepest, 300}}},
    {"shifted", {{Shape::Spike, 300}}, {{Clock::Peak, 300}}},
    {"noEvidence", {{Shape::Unclear, 300}}, {{Clock::Steepest, 300}}},
    {"tooFewSpikes", {{Shape::Unclear, 50}, {Shape::Spike, 3}, {Shape::Unclear, 50}}, {{Clock::Steepest, 103}}},
    {"justEnoughSpikes", {{Shape::Unclear, 50}, {Shape::Spike, 4}, {Shape::Unclear, 50}}, {{Clock::Peak, 104}}},
    {"asManySpikesAsFlats", {{Shape::Spike, 10}, {Shape::Flat, 10}}, {{Clock::Steepest, 20}}},
    {"moreSpikesThanFlats", {{Shape::Spike, 11}, {Shape::Flat, 10}}, {{Clock::Peak, 21}}},
    {"aFewSpikesInAStraightRecording",
     {{Shape::Flat, 600}, {Shape::Spike, 20}, {Shape::Flat, 600}},
     {{Clock::Steepest, 1220}}},
    // Each edge is judged by the half-waves near it, not by all so far.
    {"straightThenShifted",
     {{Shape::Flat, 600}, {Shape::Spike, 600}},
     {{Clock::Steepest, 600 - reach}, {Clock::Either, 2 * reach}, {Clock::Peak, 600 - reach}}},
    {"shiftedThenStraight",
     {{Shape::Spike, 600}, {Shape::Flat, 600}},
     {{Clock::Peak, 600 - reach}, {Clock::Either, 2 * reach}, {Clock::Steepest, 600 - reach}}},
};

class ChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoiceTest, TimesEachEdgeByTheClockItsNeighboursShow) {
  auto const waves = HalfWaves(GetParam().shapes);
  auto const edges = Chosen(waves);
  ASSERT_EQ(edges.size(), waves.size());
  std::size_t i = 0;
  for (auto const& [clock, count] : GetParam().clocks)
    for (int k = 0; k < count; ++k, ++i) {
      ASSERT_LT(i, waves.size());
      bool const bySlope = edges[i] == waves[i].steepest, byPeak = edges[i] == waves[i].peak;
      bool const right = clock == Clock::Steepest ? bySlope : clock == Clock::Peak ? byPeak : bySlope || byPeak;
      EXPECT_TRUE(right) << "edge " << i << " at " << edges[i];
    }
  EXPECT_EQ(i, waves.size());
}

INSTANTIATE_TEST_SUITE_P(HalfWaves, ChoiceTest, ::testing::ValuesIn(choiceCases),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(PhaseShiftChooser, SwitchingClocksNeverReversesTheEdges) {
  // Peaks that lie before the edges' steepest points, even the previous one's.
  auto const waves = HalfWaves({{Shape::Flat, 300}, {Shape::Spike, 300}}, -150.0);
  auto const edges = Chosen(waves);
  ASSERT_EQ(edges.size(), waves.size());
  EXPECT_TRUE(std::adjacent_find(edges.begin(), edges.end(), std::greater_equal<double>()) == edges.end());
  EXPECT_EQ(edges.back(), waves.back().peak);
}

// Treble loss makes straight edges look like spikes about as often as not.
// A few more spikes than flat half-waves must not move the clock once a
// straight recording has set it, nor move it back and forth.
TEST(PhaseShiftChooser, HoldsItsClockWhereBothShapesComeAboutEqually) {
  std::vector<ConverterTest_ns::Run<Shape>> runs{{Shape::Flat, 300}};
  for (int i = 0; i < 100; ++i) runs.insert(runs.end(), {{Shape::Spike, 3}, {Shape::Flat, 2}});
  auto const waves = HalfWaves(runs);
  auto const edges = Chosen(waves);
  ASSERT_EQ(edges.size(), waves.size());
  for (std::size_t i = 0; i < edges.size(); ++i) EXPECT_EQ(edges[i], waves[i].steepest) << "edge " << i;
}

// A change of clock waits for a long pulse, which takes up the difference
// between the clocks, so that every other pulse is one that one clock or
// the other gives.
TEST(PhaseShiftChooser, ChangesItsClockAtALongPulse) {
  auto waves = HalfWaves({{Shape::Flat, 300}, {Shape::Spike, 300}});
  for (std::size_t i = 0; i < waves.size(); ++i) {
    double const gap = 3000.0 * static_cast<double>((i >= 330) + (i >= 400));
    waves[i].steepest += gap;
    waves[i].peak += gap;
  }
  auto const edges = Chosen(waves);
  ASSERT_EQ(edges.size(), waves.size());
  for (std::size_t i = 1; i < edges.size(); ++i) {
    double const pulse = edges[i] - edges[i - 1];
    bool const byOneClock =
        pulse == waves[i].steepest - waves[i - 1].steepest || pulse == waves[i].peak - waves[i - 1].peak;
    EXPECT_TRUE(byOneClock || pulse > 3000.0) << "pulse " << i << " of " << pulse;
  }
  // Not at the first gap, before the spikes outnumber the flat half-waves
  // around, but at the second.
  EXPECT_EQ(edges[330], waves[330].steepest);
  EXPECT_EQ(edges[399], waves[399].steepest);
  EXPECT_EQ(edges[400], waves[400].peak);
}

// A tone burst of 1 kHz pulses between silences, through the filters and
// the detector as the program runs them, and the chooser's edges for it.
struct Burst {
  std::vector<HalfWave> waves;
  std::vector<double> edges;
  std::vector<double> recorded;
};

Burst BurstThrough(double phaseDegrees) {
  constexpr std::size_t silence = 4410;
  std::vector<double> const pulses(400, 22.0);
  std::vector<double> signal = Joined(Joined(std::vector<double>(silence, 0.0), TestSupport_ns::SquareWave(pulses)),
                                      std::vector<double>(silence, 0.0));
  if (phaseDegrees != 0.0) signal = TestSupport_ns::PhaseShifted(signal, phaseDegrees);
  Converter_ns::HighPassFilter highPass({.cutoffHz = 100.0, .samplingRate = stageRate});
  Converter_ns::LowPassFilter lowPass({.cutoffHz = 8000.0, .samplingRate = stageRate});
  highPass.Receive(signal, signal);
  lowPass.Receive(signal, signal);
  Converter_ns::EdgeDetector detector(DetectorBehindLowPass(8000.0));
  Burst burst{.waves = HalfWavesOf(detector, signal), .edges = {}, .recorded = EdgeTimes(pulses, silence)};
  PhaseShiftChooser chooser;
  chooser.Receive(burst.waves, burst.edges);
  chooser.Finish(burst.edges);
  return burst;
}

TEST(PhaseShiftChooser, TakesThePeaksOfAShiftedBurstAndTheSlopesOfAPlainOne) {
  struct Case {
    double phaseDegrees;
    bool shifted;
  };
  for (auto const& [phaseDegrees, shifted] : std::vector<Case>{{0.0, false}, {90.0, true}, {-90.0, true}}) {
    SCOPED_TRACE(phaseDegrees);
    Burst const burst = BurstThrough(phaseDegrees);
    ASSERT_EQ(burst.edges.size(), burst.waves.size());
    int peaks = 0, slopes = 0;
    for (std::size_t i = 0; i < burst.edges.size(); ++i) {
      peaks += burst.edges[i] == burst.waves[i].peak && burst.edges[i] != burst.waves[i].steepest;
      slopes += burst.edges[i] == burst.waves[i].steepest;
    }
    EXPECT_EQ(shifted ? peaks : slopes, static_cast<int>(burst.edges.size()));
    // Either way the edges lie where they were recorded.
    for (double const edge : burst.recorded) {
      auto const nearest = std::min_element(burst.edges.begin(), burst.edges.end(), [&](double a, double b) {
        return std::fabs(a - edge) < std::fabs(b - edge);
      });
      ASSERT_NE(nearest, burst.edges.end());
      EXPECT_NEAR(*nearest, edge, shifted ? 2.0 : 0.5);
    }
  }
}

}  // namespace
}  // namespace ConverterTest_ns
