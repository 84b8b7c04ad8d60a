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
};

// Pilot, sync and data pulses, a pulse longer than the detector's ring and
// more pilot, all with hiss.
std::vector<float> Recording(double phaseDegrees) {
  std::vector<double> lengths(600, 27.0);
  lengths.insert(lengths.end(), {8.0, 9.0});
  for (int bit = 0; bit < 600; ++bit) lengths.insert(lengths.end(), 2, bit % 3 == 0 ? 22.0 : 11.0);
  lengths.push_back(20000.0);
  lengths.insert(lengths.end(), 300, 27.0);
  auto signal = TestSupport_ns::WithWhiteNoise(TestSupport_ns::SquareWave(lengths), 30.0);
  if (phaseDegrees != 0.0) signal = TestSupport_ns::PhaseShifted(signal, phaseDegrees);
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
  EdgeDetector detector(DetectorBehindLowPass(chain.highFilterHz));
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
  auto const samples = Recording(chain.phaseDegrees);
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

INSTANTIATE_TEST_SUITE_P(Recordings, ChainTest,
                         ::testing::Values(ChainCase{"straight", 0.0, 600.0, 4000.0},
                                           ChainCase{"shifted", 90.0, 100.0, 8000.0},
                                           ChainCase{"unfiltered", 0.0, 0.0, 30000.0}),
                         [](auto const& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ConverterTest_ns
