// The edge detector alone: where its trigger flips, what it ignores, where
// it places an edge between samples, and how it tells spikes from edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <string>

#include "phase_shift_chooser.h"
#include "signal_filters.h"
#include "stage_signals.h"
#include "test_signals.h"

namespace ConverterTest_ns {
namespace {

using Converter_ns::EdgeDetector;
using Converter_ns::EdgeDetectorOptions;
using Converter_ns::HalfWave;
using Signal = std::vector<double>;

// Straight from a square wave: no filter delay, a window as behind an 8 kHz low-pass.
EdgeDetectorOptions const unfiltered{.samplingRate = stageRate,
                                     .windowHalfWidth = EdgeDetector::WindowFor(stageRate, 8000.0)};

std::vector<double> Steepest(std::vector<HalfWave> const& waves) {
  std::vector<double> times;
  for (HalfWave const& wave : waves) times.push_back(wave.steepest);
  return times;
}

// The largest distance between found and expected edges, which must be as many.
double WorstMiss(std::vector<double> const& found, std::vector<double> const& expected) {
  EXPECT_EQ(found.size(), expected.size());
  double worst = 0.0;
  for (std::size_t i = 0; i < std::min(found.size(), expected.size()); ++i)
    worst = std::max(worst, std::fabs(found[i] - expected[i]));
  return worst;
}

std::vector<double> Repeated(std::vector<double> const& pattern, int times) {
  std::vector<double> out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), pattern.begin(), pattern.end());
  return out;
}

struct CrossingCase {
  char const* name;
  Signal signal;
  std::vector<double> edges;
  double tolerance;  // samples
  EdgeDetectorOptions options = unfiltered;
};

std::vector<double> const evenPulses = Repeated({20.0}, 40);
std::vector<double> const fractionalPulses = Repeated({17.25, 23.5, 19.75, 21.0, 18.5}, 8);
std::vector<double> const longPulses = Repeated({300.0, 1000.0, 50.0, 50.0, 700.0, 127.0, 129.0}, 4);
// Edges far enough apart that a low-passed one has settled before the next.
std::vector<double> const isolatedPulses = Repeated({61.25, 58.5, 63.75, 60.0, 57.5}, 8);

// A 1 kHz sine crosses zero every 22.05 samples; it starts at a crossing
// (no edge: the trigger starts there) and ends a quarter wave after its last.
constexpr int sineEdges = 100;
std::size_t const sineSamples = static_cast<std::size_t>((sineEdges + 0.5) * 22.05 + 0.3);
std::vector<double> const sineCrossings = [] {
  std::vector<double> crossings;
  for (int k = 1; k <= sineEdges; ++k) crossings.push_back(0.3 + k * 22.05);
  return crossings;
}();

// A loud block, a tenth of a second of silence and a block 14 dB quieter.
// The loud block ends low, so only the rise out of the silence is an edge.
constexpr std::size_t silence = 4410;
Signal const loudThenQuiet = Joined(Joined(TestSupport_ns::SquareWave(evenPulses), Signal(silence, 0.0)),
                                    TestSupport_ns::SquareWave(evenPulses, 0.1));
std::vector<double> const loudThenQuietEdges = [] {
  auto edges = EdgeTimes(evenPulses);
  double const quietStart = 800.0 + silence;
  edges.push_back(quietStart);
  auto const quiet = EdgeTimes(evenPulses, quietStart);
  edges.insert(edges.end(), quiet.begin(), quiet.end());
  return edges;
}();

std::vector<CrossingCase> CrossingCases() {
  using TestSupport_ns::SquareWave;
  return {
      {"squareWave", SquareWave(evenPulses), EdgeTimes(evenPulses), 1e-9},
      {"squareWaveWithEdgesBetweenSamples", SquareWave(fractionalPulses), EdgeTimes(fractionalPulses), 0.5},
      {"pulsesLongerThanTheSearchRing", SquareWave(longPulses), EdgeTimes(longPulses), 1e-9},
      // A window as wide as the rise of a sine of this rate.
      {"sineWave",
       Sine(1000.0, sineSamples, 0.5, 0.3),
       sineCrossings,
       0.05,
       {.samplingRate = stageRate, .windowHalfWidth = EdgeDetector::WindowFor(stageRate, 2000.0)}},
  };
}

class EdgeCrossingTest : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(EdgeCrossingTest, FlipsOncePerEdgeAtItsCrossing) {
  EdgeDetector detector(GetParam().options);
  auto const found = Steepest(HalfWavesOf(detector, GetParam().signal));
  EXPECT_LE(WorstMiss(found, GetParam().edges), GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(Signals, EdgeCrossingTest, ::testing::ValuesIn(CrossingCases()),
                         [](auto const& info) { return std::string(info.param.name); });

struct NoiseCase {
  char const* name;
  Signal tape;  // ending at a peak, so that the drop into the gap is no edge
  std::vector<double> edges;
  double inGap;  // amplitude of uniform noise in the half-second gap after the tape
  bool flipsInGap;
  double tolerance = 1e-9;  // samples an edge of the tape may move
  EdgeDetectorOptions options = unfiltered;
};

EdgeDetectorOptions const sineWindow{.samplingRate = stageRate,
                                     .windowHalfWidth = EdgeDetector::WindowFor(stageRate, 2000.0)};

std::vector<NoiseCase> NoiseCases() {
  using TestSupport_ns::SquareWave;
  Signal const sine = Sine(1000.0, sineSamples, 0.5, 0.3);
  return {
      {"silentGap", SquareWave(evenPulses), EdgeTimes(evenPulses), 0.0, false},
      {"hissInTheGapBelowTheFloor", SquareWave(evenPulses), EdgeTimes(evenPulses), 0.04, false},
      {"loudNoiseInTheGap", SquareWave(evenPulses), EdgeTimes(evenPulses), 0.2, true},
      // Noise that takes a slow sine back and forth across zero: still one
      // flip per crossing. Unfiltered, the noise moves the steepest point
      // anywhere in the search window around the crossing.
      {"noisySine", Sum(sine, UniformNoise(sine.size(), 0.1, 1)), sineCrossings, 0.0, false,
       static_cast<double>(sineWindow.windowHalfWidth) + 4.0, sineWindow},
  };
}

class HysteresisTest : public ::testing::TestWithParam<NoiseCase> {};

TEST_P(HysteresisTest, NoiseBelowTheThresholdNeverFlipsIt) {
  auto const& noise = GetParam();
  Signal const recording = Joined(noise.tape, UniformNoise(22050, noise.inGap, 2));
  EdgeDetector detector(noise.options);
  auto const found = Steepest(HalfWavesOf(detector, recording));
  if (noise.flipsInGap) {
    EXPECT_GT(found.size(), noise.edges.size() + 10);
  } else {
    EXPECT_LE(WorstMiss(found, noise.edges), noise.tolerance);
  }
}

INSTANTIATE_TEST_SUITE_P(Noise, HysteresisTest, ::testing::ValuesIn(NoiseCases()),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(EdgeDetector, CatchesAQuieterBlockAgainAfterASilence) {
  // A loud block, a tenth of a second of silence and a long block 14 dB
  // quieter. The loud block ends low, so the rise out of the silence is an edge.
  constexpr std::size_t silence = 4410;
  std::vector<double> const quietPulses = Repeated({20.0}, 400);
  Signal const recording = Joined(Joined(TestSupport_ns::SquareWave(evenPulses), Signal(silence, 0.0)),
                                  TestSupport_ns::SquareWave(quietPulses, 0.1));
  double const quietStart = 800.0 + silence;
  std::vector<double> const edges = EdgeTimes(quietPulses, quietStart);

  EdgeDetector detector(unfiltered);
  auto found = Steepest(HalfWavesOf(detector, recording));
  // The loud block, then nothing in the silence until the rise out of it.
  std::size_t const loudEdges = evenPulses.size() - 1;
  ASSERT_GT(found.size(), loudEdges);
  EXPECT_EQ(std::vector<double>(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(loudEdges)),
            EdgeTimes(evenPulses));
  EXPECT_EQ(found[loudEdges], quietStart);
  // The threshold takes a while to come down from the loud block; from
  // then on every edge is found again.
  double const settled = quietStart + 0.1 * stageRate;
  auto const fromSettled = [&](std::vector<double> const& times) {
    return std::vector<double>(std::find_if(times.begin(), times.end(), [&](double time) { return time > settled; }),
                               times.end());
  };
  ASSERT_GT(fromSettled(edges).size(), 100u);
  EXPECT_EQ(fromSettled(found), fromSettled(edges));
}

// Oxide shed: the level falls by 18 or 20 dB for 2 to 10 ms inside the
// data, and its zero crossings stay. Spectrum-like pulses of 11 and 22
// samples, each dip starting at a different point of a pulse.
struct DropoutCase {
  char const* name;
  double decibels;
};

class DropoutTest : public ::testing::TestWithParam<DropoutCase> {};

TEST_P(DropoutTest, FindsEveryEdgeThroughTheDip) {
  std::vector<double> const pulses = Repeated({11.0, 11.0, 22.0, 22.0, 11.0, 11.0, 11.0, 11.0, 22.0, 22.0}, 60);
  double const decibels = GetParam().decibels;
  Signal const recording =
      TestSupport_ns::WithDips(TestSupport_ns::SquareWave(pulses), stageRate,
                               {{2003.0, 2.0, decibels}, {4507.0, 5.0, decibels}, {7023.0, 10.0, decibels}});
  EdgeDetector detector(unfiltered);
  // The dips' ramps (0.1 ms) may move an edge they cross by a sample.
  EXPECT_LE(WorstMiss(Steepest(HalfWavesOf(detector, recording)), EdgeTimes(pulses)), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Dips, DropoutTest,
                         ::testing::Values(DropoutCase{"minus18dB", -18.0}, DropoutCase{"minus20dB", -20.0}),
                         [](auto const& info) { return std::string(info.param.name); });

// Hiss low-passed into the data's band, at the level of a 20 dB dip: after
// a block, and in the gaps of a ZX81-like signal (bursts of short pulses
// and 1.3 ms silences). It is no dip, so only the signal's edges are found.
struct QuietHissCase {
  char const* name;
  std::vector<double> pulses;                             // high and low, ending in a gap of hiss
  std::vector<std::pair<std::size_t, std::size_t>> gaps;  // where the hiss goes: start and length
};

class QuietHissTest : public ::testing::TestWithParam<QuietHissCase> {};

TEST_P(QuietHissTest, IsNoDip) {
  QuietHissCase const& hissCase = GetParam();
  Signal recording = TestSupport_ns::SquareWave(hissCase.pulses);
  Signal const hiss = TestSupport_ns::LowPassed(UniformNoise(recording.size(), 0.09, 5), stageRate, 4000.0);
  for (auto const& [start, length] : hissCase.gaps)
    for (std::size_t at = start; at < start + length; ++at) recording[at] = hiss[at];
  EdgeDetector detector(unfiltered);
  auto const found = Steepest(HalfWavesOf(detector, recording));
  std::vector<double> const edges = EdgeTimes(hissCase.pulses);
  ASSERT_GE(found.size(), edges.size() - 1);
  EXPECT_LE(found.size(), edges.size()) << "hiss was read as a dip";
}

QuietHissCase AfterABlock() {
  std::vector<double> pulses = Repeated({11.0, 11.0, 22.0, 22.0}, 60);
  pulses.push_back(4410.0);
  return {"afterABlock", pulses, {{3960, 4410}}};
}

QuietHissCase InZX81Gaps() {
  // Bits of 4 and 9 waves of 7 samples, then 57 samples of silence.
  std::vector<double> pulses;
  std::vector<std::pair<std::size_t, std::size_t>> gaps;
  std::size_t at = 0;
  for (int bit = 0; bit < 40; ++bit) {
    int const waves = bit % 3 == 0 ? 9 : 4;
    for (int wave = 0; wave < 2 * waves - 1; ++wave) pulses.push_back(7.0);
    at += 7 * static_cast<std::size_t>(2 * waves - 1);
    pulses.push_back(64.0);
    gaps.emplace_back(at + 7, 57);
    at += 64;
  }
  return {"inZX81Gaps", pulses, gaps};
}

INSTANTIATE_TEST_SUITE_P(Hiss, QuietHissTest, ::testing::Values(AfterABlock(), InZX81Gaps()),
                         [](auto const& info) { return std::string(info.param.name); });

class BandLimitedEdgeTest : public ::testing::TestWithParam<double> {};

TEST_P(BandLimitedEdgeTest, PlacesEdgesWithinAFractionOfASampleAfterTheFilterDelay) {
  double const cutoffHz = GetParam();
  Signal signal = TestSupport_ns::LowPassed(TestSupport_ns::SquareWave(isolatedPulses), stageRate, cutoffHz);
  Converter_ns::LowPassFilter lowPass({.cutoffHz = cutoffHz, .samplingRate = stageRate});
  lowPass.Receive(signal, signal);
  EdgeDetector detector(DetectorBehindLowPass(cutoffHz));
  auto const found = Steepest(HalfWavesOf(detector, signal));
  auto const edges = EdgeTimes(isolatedPulses);
  ASSERT_EQ(found.size(), edges.size());
  // What is left of the delay: the steepest point of a filtered step lies a
  // little later than the filter's delay of slow changes.
  double const tolerance = 0.4;
  double earliest = tolerance, latest = -tolerance;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    earliest = std::min(earliest, found[i] - edges[i]);
    latest = std::max(latest, found[i] - edges[i]);
  }
  EXPECT_GE(earliest, -tolerance);
  EXPECT_LE(latest, tolerance);
  // Wherever the edge falls between two samples, it is placed alike.
  EXPECT_LE(latest - earliest, 0.05);
}

INSTANTIATE_TEST_SUITE_P(LowPassedAt, BandLimitedEdgeTest, ::testing::Values(3000.0, 4000.0, 8000.0),
                         [](auto const& info) { return std::to_string(static_cast<int>(info.param)) + "Hz"; });

// How a recording's half-waves are told apart: a phase shift makes each
// edge a spike that falls from its peak faster than it climbed, with a
// narrow crest, while a worn head's treble loss or a narrow channel rounds
// the waves into near sines, which must not pass for spikes (their peaks
// are half a pulse from the edges).
struct ShapeCase {
  char const* name;
  Signal (*degrade)(Signal const&);
  double lowPassHz;  // the program's low-pass behind its 600 Hz high-pass
  bool shifted;
  bool tones = false;  // BBC-like tones of 1200 and 2400 Hz instead of Spectrum-like pulses
};

// A pilot, then data bits of one and two pulse lengths.
std::vector<double> SpectrumLike() {
  std::vector<double> lengths(300, 27.0);
  for (int bit = 0; bit < 300; ++bit) lengths.insert(lengths.end(), 2, bit % 3 == 0 ? 22.0 : 11.0);
  return lengths;
}

// A 2400 Hz leader, then bits of one 1200 Hz wave or two 2400 Hz ones.
std::vector<double> BBCLike() {
  double const fast = stageRate / 4800.0, slow = stageRate / 2400.0;
  std::vector<double> lengths(200, fast);
  for (int bit = 0; bit < 300; ++bit) {
    if (bit % 3 == 1) lengths.insert(lengths.end(), 2, slow);
    else lengths.insert(lengths.end(), 4, fast);
  }
  return lengths;
}

std::size_t Spikes(std::vector<HalfWave> const& waves) {
  return static_cast<std::size_t>(std::count_if(
      waves.begin(), waves.end(), [](HalfWave const& wave) { return wave.shape == HalfWave::Shape::Spike; }));
}

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, SpikesOnlyWhereTheRecordingIsShifted) {
  ShapeCase const& shape = GetParam();
  std::vector<double> const lengths = shape.tones ? BBCLike() : SpectrumLike();
  Signal signal = shape.degrade(TestSupport_ns::SquareWave(lengths));
  Converter_ns::HighPassFilter highPass({.cutoffHz = 600.0, .samplingRate = stageRate});
  Converter_ns::LowPassFilter lowPass({.cutoffHz = shape.lowPassHz, .samplingRate = stageRate});
  highPass.Receive(signal, signal);
  lowPass.Receive(signal, signal);
  EdgeDetector detector(DetectorBehindLowPass(shape.lowPassHz));
  auto const waves = HalfWavesOf(detector, signal);
  ASSERT_GT(waves.size(), lengths.size() * 9 / 10);
  // Fewer than would make the chooser take the recording for a shifted one.
  auto const tooFew = static_cast<std::size_t>(Converter_ns::PhaseShiftChooserOptions{}.fewestSpikes);
  if (shape.shifted) EXPECT_GT(Spikes(waves), waves.size() / 2);
  else EXPECT_LT(Spikes(waves), tooFew);
}

INSTANTIATE_TEST_SUITE_P(
    Recordings, ShapeTest,
    ::testing::Values(
        ShapeCase{"narrowChannel", [](Signal const& s) { return TestSupport_ns::LowPassed(s, stageRate, 2500.0); },
                  3400.0, false},
        ShapeCase{"narrowChannelTones", [](Signal const& s) { return TestSupport_ns::LowPassed(s, stageRate, 2500.0); },
                  4000.0, false, true},
        ShapeCase{"lowPassed", [](Signal const& s) { return TestSupport_ns::LowPassed(s, stageRate, 4000.0); }, 4000.0,
                  false},
        ShapeCase{"headRollOff", [](Signal const& s) { return TestSupport_ns::RolledOff(s, stageRate, 2500.0); },
                  6000.0, false},
        ShapeCase{"shifted", [](Signal const& s) { return TestSupport_ns::PhaseShifted(s, 90.0); }, 8000.0, true},
        ShapeCase{"shiftedTones", [](Signal const& s) { return TestSupport_ns::PhaseShifted(s, 90.0); }, 8000.0, true,
                  true},
        ShapeCase{"lowPassedThenShifted",
                  [](Signal const& s) {
                    return TestSupport_ns::PhaseShifted(TestSupport_ns::LowPassed(s, stageRate, 4000.0), 90.0);
                  },
                  8000.0, true}),
    [](auto const& info) { return std::string(info.param.name); });

// Treble loss (a worn head) takes more of the level of short waves than of
// the slower ones around them, and the slower waves' low notes move them
// off zero: a short wave may cross zero yet stay short of T. Each edge is
// still found, and each wave within the decoders' tolerance, with hiss or
// without.
struct WeakWaveCase {
  char const* name;
  std::vector<double> pulses;
  double snrDb;  // 0: no hiss
};

// A turbo block's pilot, then bits of two 11.5 or two 5.75-sample pulses.
std::vector<double> TurboPulses() {
  std::vector<double> pulses(200, 27.5);
  for (int const bit : {1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0,
                        0, 1, 1, 1, 0, 1, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 1, 1, 0, 1, 1, 1})
    pulses.insert(pulses.end(), 2, bit == 1 ? 11.5 : 5.75);
  pulses.push_back(27.5);
  return pulses;
}

// ZX81 bits of 4 and 9 waves of 150 microseconds, each bit closed by a slow wave.
std::vector<double> ZX81Pulses() {
  std::vector<double> pulses(200, 27.5);
  for (int bit = 0; bit < 40; ++bit) {
    int const waves = bit % 3 == 0 ? 9 : 4;
    for (int wave = 0; wave < 2 * waves; ++wave) pulses.push_back(6.615);
    pulses.insert(pulses.end(), {28.7, 28.7});
  }
  return pulses;
}

class WeakWaveTest : public ::testing::TestWithParam<WeakWaveCase> {};

TEST_P(WeakWaveTest, FindsEveryPulseAfterTrebleLoss) {
  WeakWaveCase const& weak = GetParam();
  double const lowPassHz = 6000.0;  // what csw picks above such waves
  Signal signal = TestSupport_ns::LevelChanged(
      TestSupport_ns::RolledOff(TestSupport_ns::SquareWave(weak.pulses), stageRate, 2500.0), -12.0);
  if (weak.snrDb > 0.0) signal = TestSupport_ns::WithWhiteNoise(signal, weak.snrDb, 3);
  Converter_ns::HighPassFilter highPass({.cutoffHz = 600.0, .samplingRate = stageRate});
  Converter_ns::LowPassFilter lowPass({.cutoffHz = lowPassHz, .samplingRate = stageRate});
  highPass.Receive(signal, signal);
  lowPass.Receive(signal, signal);
  EdgeDetector detector(DetectorBehindLowPass(lowPassHz));
  auto const found = Steepest(HalfWavesOf(detector, signal));
  ASSERT_EQ(found.size(), weak.pulses.size() - 1);
  // Hiss moves the edge inside a weak wave by a sample or two, and treble
  // loss delays the short waves' edges a little more than the long ones'.
  // The decoders measure waves (two pulses) against the mean of their
  // class: a short wave within a quarter of it, a longer one within 1/6.5.
  std::map<double, std::vector<double>> byClass;
  for (std::size_t wave = 2; wave + 2 < weak.pulses.size(); wave += 2)
    byClass[weak.pulses[wave] + weak.pulses[wave + 1]].push_back(found[wave + 1] - found[wave - 1]);
  for (auto const& [recorded, waves] : byClass) {
    double const mean = std::accumulate(waves.begin(), waves.end(), 0.0) / static_cast<double>(waves.size());
    double const tolerance = recorded == byClass.begin()->first ? 0.25 : 1.0 / 6.5;
    for (double const wave : waves) EXPECT_NEAR(wave, mean, tolerance * mean) << "a wave of " << recorded;
  }
}

INSTANTIATE_TEST_SUITE_P(WornHead, WeakWaveTest,
                         ::testing::Values(WeakWaveCase{"turbo", TurboPulses(), 0.0},
                                           WeakWaveCase{"turboIn20dBHiss", TurboPulses(), 20.0},
                                           WeakWaveCase{"zx81", ZX81Pulses(), 0.0},
                                           WeakWaveCase{"zx81In20dBHiss", ZX81Pulses(), 20.0}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(EdgeDetector, InitialPolarityIsThatBeforeTheFirstEdge) {
  struct Case {
    char const* name;
    Signal signal;
    int polarity;
  };
  std::vector<Case> const cases{
      {"startsHigh", TestSupport_ns::SquareWave(evenPulses, 0.5, true), 1},
      {"startsLow", TestSupport_ns::SquareWave(evenPulses, 0.5, false), -1},
      {"silent", Signal(4000, 0.0), 0},
      {"hissBelowTheLowestThreshold", UniformNoise(4000, 0.0009), 0},
  };
  for (auto const& [name, signal, polarity] : cases) {
    EdgeDetector detector(unfiltered);
    HalfWavesOf(detector, signal);
    EXPECT_EQ(detector.InitialPolarity(), polarity) << name;
  }
}

TEST(EdgeDetector, BlocksOfAnySizeGiveTheSameHalfWaves) {
  Signal const signal =
      Sum(TestSupport_ns::SquareWave(Joined(longPulses, fractionalPulses)), UniformNoise(12000, 0.05));
  EdgeDetector whole(unfiltered);
  auto const expected = HalfWavesOf(whole, signal, signal.size());
  ASSERT_EQ(expected.size(), longPulses.size() + fractionalPulses.size() - 1);
  for (std::size_t const blockSize : {1u, 5u, 127u, 128u, 129u, 1000u}) {
    EdgeDetector detector(unfiltered);
    auto const waves = HalfWavesOf(detector, signal, blockSize);
    ASSERT_EQ(waves.size(), expected.size()) << "in blocks of " << blockSize;
    for (std::size_t i = 0; i < waves.size(); ++i) {
      EXPECT_EQ(waves[i].steepest, expected[i].steepest) << "in blocks of " << blockSize << ", edge " << i;
      EXPECT_EQ(waves[i].peak, expected[i].peak) << "in blocks of " << blockSize << ", edge " << i;
      EXPECT_EQ(waves[i].shape, expected[i].shape) << "in blocks of " << blockSize << ", edge " << i;
    }
  }
}

}  // namespace
}  // namespace ConverterTest_ns
