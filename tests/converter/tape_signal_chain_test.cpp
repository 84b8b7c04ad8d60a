// The whole signal path runs its stages fused in one loop; it must give
// exactly what the stages give run one after another, however the samples
// come in blocks.
#include <gtest/gtest.h>

#include <string>

#include "stage_signals.h"
#include "tape_signal_chain.h"
#include "test_signals.h"

namespace ConverterTest_ns {
namespace {

using namespace Converter_ns;

struct ChainCase {
  char const* name;
  double phaseDegrees;
  double lowFilterHz, highFilterHz;
  // The cassette faults that send the trigger down its rarer roads: treble
  // loss (quick swings that turn back short of T), and dips.
  double trebleLossHz = 0.0;
  std::vector<TestSupport_ns::Dip> dips = {};
};

// Pilot, sync and data pulses, a pulse longer than the detector's ring and
// more pilot, all with hiss.
std::vector<float> Recording(ChainCase const& chain) {
  std::vector<double> lengths(600, 27.0);
  lengths.insert(lengths.end(), {8.0, 9.0});
  for (int bit = 0; bit < 600; ++bit) lengths.insert(lengths.end(), 2, bit % 3 == 0 ? 22.0 : 11.0);
  lengths.push_back(20000.0);
  lengths.insert(lengths.end(), 300, 27.0);
  auto signal = TestSupport_ns::SquareWave(lengths);
  if (chain.trebleLossHz > 0.0) signal = TestSupport_ns::RolledOff(signal, stageRate, chain.trebleLossHz);
  signal = TestSupport_ns::WithDips(signal, stageRate, chain.dips);
  signal = TestSupport_ns::WithWhiteNoise(signal, 30.0);
  if (chain.phaseDegrees != 0.0) signal = TestSupport_ns::PhaseShifted(signal, chain.phaseDegrees);
  return {signal.begin(), signal.end()};
}

struct Found {
  std::vector<double> edges;
  int initialPolarity = 0;
};

Found StageByStage(ChainCase const& chain, std::vector<float> const& samples) {
  std::vector<double> signal(samples.begin(), samples.end());
  HighPassFilter highPass({.cutoffHz = chain.lowFilterHz, .samplingRate = stageRate});
  LowPassFilter lowPass({.cutoffHz = chain.highFilterHz, .samplingRate = stageRate});
  highPass.Receive(signal, signal);
  lowPass.Receive(signal, signal);
  EdgeDetectorOptions options = DetectorBehindLowPass(chain.highFilterHz);
  options.highPassDecay = highPass.Decay();
  EdgeDetector detector(options);
  std::vector<HalfWave> const waves = HalfWavesOf(detector, signal, 16384);
  PhaseShiftChooser chooser;
  Found found{.edges = {}, .initialPolarity = detector.InitialPolarity()};
  chooser.Receive(waves, found.edges);
  chooser.Finish(found.edges);
  return found;
}

class ChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainTest, GivesTheEdgesOfItsStagesInAnyBlocks) {
  auto const& chain = GetParam();
  auto const samples = Recording(chain);
  auto const expected = StageByStage(chain, samples);
  ASSERT_GT(expected.edges.size(), 2000u);
  for (std::size_t const blockSize : {1u, 1000u, 16384u}) {
    TapeSignalChain tapeChain(
        {.lowFilterHz = chain.lowFilterHz, .highFilterHz = chain.highFilterHz, .samplingRate = stageRate});
    std::vector<double> edges;
    for (std::size_t at = 0; at < samples.size(); at += blockSize)
      tapeChain.Receive(std::span(samples).subspan(at, std::min(blockSize, samples.size() - at)), edges);
    tapeChain.Finish(edges);
    EXPECT_EQ(edges, expected.edges) << "in blocks of " << blockSize;
    EXPECT_EQ(tapeChain.InitialPolarity(), expected.initialPolarity);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Recordings, ChainTest,
    ::testing::Values(
        ChainCase{"straight", 0.0, 600.0, 4000.0}, ChainCase{"shifted", 90.0, 100.0, 8000.0},
        ChainCase{"unfiltered", 0.0, 0.0, 30000.0}, ChainCase{"trebleLoss", 0.0, 600.0, 4000.0, 1200.0},
        // In the pilot, in the data, and across an edge.
        ChainCase{
            "dips", 0.0, 600.0, 4000.0, 0.0, {{4000.0, 5.0, -18.0}, {20000.0, 10.0, -20.0}, {23005.0, 2.0, -18.0}}}),
    [](auto const& info) { return std::string(info.param.name); });

// Oxide shed behind the program's filters: the high-pass answers the fall
// into each dip with an offset several times the level left. The edges
// found are those of the same recording without the dips.
struct DipCase {
  char const* name;
  std::vector<double> pulses;
  std::vector<TestSupport_ns::Dip> dips;
  char const* lost = nullptr;  // why the trigger does not yet read this dip; the case is skipped
};

std::vector<double> ChainEdges(std::vector<double> const& signal) {
  return ChainEdgesOf({.lowFilterHz = 600.0, .highFilterHz = 4000.0, .samplingRate = stageRate}, signal);
}

class DropoutBehindFiltersTest : public ::testing::TestWithParam<DipCase> {};

TEST_P(DropoutBehindFiltersTest, FindsTheEdgesOfTheRecordingWithoutTheDips) {
  DipCase const& dipCase = GetParam();
  if (dipCase.lost != nullptr) GTEST_SKIP() << dipCase.lost;
  std::vector<double> const recording = TestSupport_ns::SquareWave(dipCase.pulses);
  std::vector<double> const clean = ChainEdges(recording);
  std::vector<double> const dipped = ChainEdges(TestSupport_ns::WithDips(recording, stageRate, dipCase.dips));
  ASSERT_EQ(dipped.size(), clean.size());
  double worst = 0.0;
  for (std::size_t i = 0; i < clean.size(); ++i) worst = std::max(worst, std::fabs(dipped[i] - clean[i]));
  // Behind the low-pass a dip's ramp (0.1 ms) lasts 4 samples, and may
  // move an edge it meets by up to half that.
  EXPECT_LE(worst, 2.0);
}

// ZX81 bits as a two-level recording shows them: bursts of 7-sample pulses,
// each bit's last pulse holding its level through the 1.3 ms silence.
std::vector<double> ZX81Bits() {
  std::vector<double> pulses;
  for (int bit = 0; bit < 60; ++bit) {
    int const waves = bit % 3 == 0 ? 9 : 4;
    pulses.insert(pulses.end(), static_cast<std::size_t>(2 * waves - 1), 7.0);
    pulses.push_back(64.0);
  }
  return pulses;
}

std::vector<double> SpectrumBits() {
  std::vector<double> pulses;
  for (int bits = 0; bits < 60; ++bits)
    pulses.insert(pulses.end(), {11.0, 11.0, 22.0, 22.0, 11.0, 11.0, 11.0, 11.0, 22.0, 22.0});
  return pulses;
}

constexpr char shortZX81Dip[] =
    "a 2 ms dip lasts less than twice a ZX81's held levels (1.5 ms), which are the signal's own long half-waves: "
    "the trigger does not read it again";

INSTANTIATE_TEST_SUITE_P(
    Dips, DropoutBehindFiltersTest,
    ::testing::Values(
        // Groups of three ZX81 bits take 409 samples, and the first bit's burst 119.
        DipCase{"zx81InAHeldLevel", ZX81Bits(), {{818 + 119 + 30, 5.0, -18.0}}},
        DipCase{"zx81InABurst", ZX81Bits(), {{3272 + 40, 10.0, -20.0}}},
        DipCase{"zx81LateInAHeldLevel",
                ZX81Bits(),
                {{1636 + 119 + 50, 5.0, -18.0}},
                "the fall ends as the held level does: the offset's flip and the edge after it are not yet told "
                "apart"},
        DipCase{"zx81ShortInAHeldLevel", ZX81Bits(), {{409 + 119 + 12, 2.0, -18.0}}, shortZX81Dip},
        DipCase{"zx81ShortInABurst", ZX81Bits(), {{4090 + 23, 2.0, -18.0}}, shortZX81Dip},
        // Spectrum-like pulses of 11 and 22 samples, repeating every 154.
        DipCase{"spectrumJustAfterAnEdge", SpectrumBits(), {{2003.0, 2.0, -18.0}}},
        DipCase{"spectrumJustBeforeAnEdge", SpectrumBits(), {{4507.0, 5.0, -18.0}}},
        DipCase{"spectrumInAPulse", SpectrumBits(), {{7023.0, 10.0, -20.0}}}),
    [](auto const& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ConverterTest_ns
