// The first pass over a recording and what the conversion does with it: the
// tape's level, which keeps long hiss from making pulses at any recording
// level, and the shortest half-waves, which set the low-pass corner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "recording_survey.h"
#include "stage_signals.h"
#include "tape_signal_chain.h"
#include "test_signals.h"

namespace ConverterTest_ns {
namespace {

using namespace Converter_ns;
using Signal = std::vector<double>;

constexpr double lowFilterHz = 600.0;

SurveyResult Surveyed(Signal const& signal) {
  RecordingSurvey survey({.samplingRate = stageRate});
  std::vector<float> const samples(signal.begin(), signal.end());
  // In uneven blocks, as the file comes.
  for (std::size_t at = 0; at < samples.size(); at += 3000)
    survey.Receive(std::span<float const>(samples).subspan(at, std::min<std::size_t>(3000, samples.size() - at)));
  return survey.Finish();
}

// A leader tone of 27-sample pulses and data of `shortPulse` and twice that.
std::vector<double> TapePulses(double shortPulse) {
  std::vector<double> lengths(3000, 27.0);
  for (int bit = 0; bit < 200; ++bit) lengths.insert(lengths.end(), 2, bit % 3 == 0 ? 2.0 * shortPulse : shortPulse);
  return lengths;
}

// The level is checked against that of a plain tape.
struct SurveyCase {
  char const* name;
  Signal signal;
  double levelDb;           // against the plain tape's, within 1 dB
  double shortestHalfWave;  // expected within a sample; 0: none
  bool silent = false;
};

std::vector<SurveyCase> SurveyCases() {
  using TestSupport_ns::SquareWave;
  Signal const tape = SquareWave(TapePulses(11.0), 0.5);
  Signal const hiss = TestSupport_ns::Hiss(5 * 44100, -30.0, -30.0);
  Signal click(4410, 0.0);
  click[2000] = 1.0;
  return {
      {"spectrumLike", tape, 0.0, 11.0},
      {"turbo", SquareWave(TapePulses(5.67), 0.5), 0.0, 5.67},
      {"quiet", TestSupport_ns::LevelChanged(tape, -20.0), -20.0, 11.0},
      // However long the hiss around it, and whatever a click says.
      {"betweenLongHiss", Joined(Joined(hiss, tape), Joined(click, hiss)), 0.0, 11.0},
      {"silent", Signal(44100, 0.0), 0.0, 0.0, true},
  };
}

class SurveyTest : public ::testing::TestWithParam<SurveyCase> {};

TEST_P(SurveyTest, FindsTheTapesLevelAndShortestHalfWaves) {
  SurveyResult const survey = Surveyed(GetParam().signal);
  if (GetParam().silent) {
    EXPECT_EQ(survey.tapeLevel, 0.0);
  } else {
    double const plain = Surveyed(TestSupport_ns::SquareWave(TapePulses(11.0), 0.5)).tapeLevel;
    EXPECT_NEAR(20.0 * std::log10(survey.tapeLevel / plain), GetParam().levelDb, 1.0);
  }
  EXPECT_NEAR(survey.shortestHalfWave, GetParam().shortestHalfWave, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Recordings, SurveyTest, ::testing::ValuesIn(SurveyCases()),
                         [](auto const& info) { return std::string(info.param.name); });

// A long recording is surveyed in two parts at once; merged, they count
// exactly what one pass counts, wherever the tape's loud and fast parts lie.
TEST(RecordingSurvey, InTwoPartsFindsWhatOnePassFinds) {
  using TestSupport_ns::SquareWave;
  Signal const hiss = TestSupport_ns::Hiss(20 * 44100, -35.0, -30.0);
  Signal const slow = SquareWave(TapePulses(11.0), 0.3);
  Signal const fast = SquareWave(TapePulses(5.67), 0.5);
  Signal recording;
  while (recording.size() < static_cast<std::size_t>(150 * stageRate))
    recording = Joined(Joined(recording, hiss), Joined(slow, recording.size() % 3 == 0 ? fast : slow));
  std::vector<float> const samples(recording.begin(), recording.end());
  RecordingSurvey earlier({.samplingRate = stageRate});
  std::uint64_t const split = earlier.LaterPartStart(samples.size());
  ASSERT_GT(split, 0u);
  ASSERT_LT(split, samples.size());
  RecordingSurvey later({.samplingRate = stageRate, .firstFrame = split});
  std::span<float const> const all(samples);
  earlier.Receive(all.first(static_cast<std::size_t>(split)));
  later.Receive(all.subspan(static_cast<std::size_t>(split)));
  earlier.Merge(later);
  SurveyResult const inTwo = earlier.Finish();
  SurveyResult const inOne = Surveyed(recording);
  EXPECT_EQ(inTwo.tapeLevel, inOne.tapeLevel);
  EXPECT_EQ(inTwo.shortestHalfWave, inOne.shortestHalfWave);
  EXPECT_NEAR(inOne.shortestHalfWave, 5.67, 1.0);
  // A recording of a minute or two is surveyed in one pass.
  EXPECT_EQ(earlier.LaterPartStart(static_cast<std::size_t>(100 * stageRate)), 0u);
}

TEST(RecordingSurvey, PutsTheLowPassCornerAboveTheFastestWavesAndWithinLimits) {
  struct Case {
    double shortestHalfWave;
    double rate;
    double lowest, highest;
  };
  for (auto const& [shortest, rate, lowest, highest] :
       std::vector<Case>{{11.0, 44100.0, 3000.0, 4500.0},    // Spectrum: fundamental 2 kHz
                         {6.0, 44100.0, 5000.0, 8000.0},     // turbo: 3.7 kHz, which a 3.6 kHz corner would cut
                         {2.0, 44100.0, 9000.0, 12000.0},    // as fast as the limit
                         {6.0, 16000.0, 2000.0, 7200.0},     // never above 45 % of the rate
                         {0.0, 44100.0, 4000.0, 4000.0}}) {  // nothing found: the usual corner
    SCOPED_TRACE(shortest);
    double const corner = RecordingSurvey::LowPassCornerFor({.tapeLevel = 0.5, .shortestHalfWave = shortest}, rate);
    EXPECT_GE(corner, lowest);
    EXPECT_LE(corner, highest);
  }
}

// The whole signal path with the surveyed level, as csw converts.
std::vector<double> Converted(Signal const& signal, double tapeLevel) {
  return ChainEdgesOf(
      {.lowFilterHz = lowFilterHz, .highFilterHz = 4000.0, .samplingRate = stageRate, .tapeLevel = tapeLevel}, signal);
}

class SilenceTest : public ::testing::TestWithParam<double> {};

// 4.9 s of hiss 21 to 37 dB below the tape's peak, swelling towards a tape
// and fading after it: the hiss gives at most a few pulses, and the tape's
// first edge lies where it lies on the clean recording.
TEST_P(SilenceTest, HissFarBelowTheTapeMakesNoPulsesAndTheFirstEdgeStaysExact) {
  double const decibels = GetParam();
  std::vector<double> pulses{2000.0};
  std::vector<double> const tape = TapePulses(11.0);
  pulses.insert(pulses.end(), tape.begin(), tape.end());
  Signal const clean = TestSupport_ns::LevelChanged(TestSupport_ns::SquareWave(pulses, 0.5, false), decibels);
  auto const silence = static_cast<std::size_t>(4.9 * stageRate);
  double const peakDb = 20.0 * std::log10(0.5) + decibels;
  Signal const noisy = Joined(Joined(TestSupport_ns::Hiss(silence, peakDb - 37.0, peakDb - 21.0, 5), clean),
                              TestSupport_ns::Hiss(silence, peakDb - 21.0, peakDb - 37.0, 6));

  double const level = Surveyed(noisy).tapeLevel;
  std::vector<double> const expected = Converted(clean, level);
  std::vector<double> const found = Converted(noisy, level);
  double const start = static_cast<double>(silence);
  double const end = start + static_cast<double>(clean.size());
  auto const firstInTape = std::find_if(found.begin(), found.end(), [&](double edge) { return edge > start + 1000.0; });
  auto const firstExpected = std::find_if(expected.begin(), expected.end(), [](double edge) { return edge > 1000.0; });
  auto const inHissBefore = std::count_if(found.begin(), found.end(), [&](double edge) { return edge < start; });
  auto const inHissAfter = std::count_if(found.begin(), found.end(), [&](double edge) { return edge > end + 100.0; });
  EXPECT_LE(inHissBefore, 1);
  EXPECT_LE(inHissAfter, 3);
  ASSERT_NE(firstInTape, found.end());
  ASSERT_NE(firstExpected, expected.end());
  EXPECT_NEAR(*firstInTape - start, *firstExpected, 0.25) << "the tape's first edge";
  // The tape's level falls to the hiss at its end: a step there may close
  // the last pulse, which the clean recording, ending on that level, lacks.
  EXPECT_EQ(std::count_if(found.begin(), found.end(), [&](double edge) { return edge > start && edge < end - 1.0; }),
            static_cast<std::ptrdiff_t>(expected.size()));
}

INSTANTIATE_TEST_SUITE_P(Levels, SilenceTest, ::testing::Values(0.0, -20.0, -40.0), [](auto const& info) {
  return "minus" + std::to_string(static_cast<int>(-info.param)) + "dB";
});

}  // namespace
}  // namespace ConverterTest_ns
