// The wavelength histogram reaches the longest wave of its range, whatever
// the sampling rate allows: a tape recorded at gigahertz must not make
// every analysis fill megabytes of empty counts. The partitions it finds
// are the same at every rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "fake_host.h"
#include "pulses_analysis/wave_querier.h"
#include "pulses_analysis/wavelength_counts.h"
#include "tape_generator.h"
#include "tape_information/tape_information.h"

namespace {

using PulsesAnalysis_ns::WaveQuerier;
using PulsesAnalysis_ns::Private_ns::WavelengthCountsAnalyser;

struct HistogramCase {
  char const* name;
  std::uint32_t samplingRate;
  std::vector<std::int64_t> waves;  // each as two pulses
};

void PrintTo(HistogramCase const& histogramCase, std::ostream* out) { *out << histogramCase.name; }

class WavelengthHistogram : public testing::TestWithParam<HistogramCase> {
 protected:
  void SetUp() override {
    TapeGenerator_ns::Pulses pulses;
    for (std::int64_t const wave : GetParam().waves) pulses.insert(pulses.end(), {wave / 2, wave - wave / 2});
    TapeGenerator_ns::CSWOptions options;
    options.samplingRate = GetParam().samplingRate;
    std::string const path =
        TapeGenerator_ns::WriteTapeFile(folder, "tape.csw", TapeGenerator_ns::MakeCSW(pulses, options));
    ASSERT_EQ(tape.ProcessFileOpening(path.c_str()), CSWFile);
  }
  WavelengthCountsAnalyser Counts() const {
    return {TapeInformation_ns::MakeWaveIterRange({tape.DataStartIter(), tape.DataEndIter()}), WaveQuerier(tape)};
  }

  TapeGenerator_ns::TemporaryDirectory folder;
  FakeHost_ns::FakeHost host;
  TapeInformation_ns::TapeInformation tape{host};
};

TEST_P(WavelengthHistogram, EndsAtTheLongestWaveAndPartitionsAlike) {
  WavelengthCountsAnalyser counts = Counts();
  std::int64_t const longest = *std::max_element(GetParam().waves.begin(), GetParam().waves.end());
  EXPECT_EQ(counts.EndIter(), static_cast<std::size_t>(longest) + 1);
  EXPECT_EQ(counts.IteratorToEndOfNonZeroValues(), counts.EndIter());
  counts.FindKMeansPartitions(PulsesAnalysis_ns::Private_ns::KMeansQuantity::Two);
  auto const& shortGroup = counts.QueryWavelengthGroup(PulsesAnalysis_ns::WaveCategory::Short);
  auto const& longGroup = counts.QueryWavelengthGroup(PulsesAnalysis_ns::WaveCategory::Long);
  EXPECT_EQ(shortGroup.QuantityOfWaves(), 3);
  EXPECT_EQ(shortGroup.TotalLengthOfWaves(), 10 + 12 + 11);
  EXPECT_EQ(longGroup.QuantityOfWaves(), 2);
  EXPECT_EQ(longGroup.TotalLengthOfWaves(), 2 * 40);
}

INSTANTIATE_TEST_SUITE_P(Rates, WavelengthHistogram,
                         testing::Values(HistogramCase{"At44100", 44100, {10, 40, 12, 40, 11}},
                                         HistogramCase{"At1900MHz", 1900000000, {10, 40, 12, 40, 11}}),
                         [](auto const& info) { return std::string(info.param.name); });

// The rate still bounds the waves analysed: at 44.1 kHz, 118 samples (375 Hz).
TEST(WavelengthHistogramBound, AWaveLongerThanTheRateAllowsIsRefused) {
  TapeGenerator_ns::TemporaryDirectory folder;
  FakeHost_ns::FakeHost host;
  TapeInformation_ns::TapeInformation tape{host};
  std::string const path =
      TapeGenerator_ns::WriteTapeFile(folder, "tape.csw", TapeGenerator_ns::MakeCSW({59, 59, 60, 60}));
  ASSERT_EQ(tape.ProcessFileOpening(path.c_str()), CSWFile);
  auto const waves = TapeInformation_ns::MakeWaveIterRange({tape.DataStartIter(), tape.DataEndIter()});
  EXPECT_THROW(WavelengthCountsAnalyser(waves, WaveQuerier(tape)), std::length_error);
}

}  // namespace
