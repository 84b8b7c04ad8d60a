// The wave statistics fill the host's analysis chart only when asked: one
// bar per wavelength from the shortest wave to the longest, in class order,
// each with its count.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fake_host.h"
#include "pulses_analysis/mean_values_finder.h"
#include "tape_generator.h"
#include "tape_information/tape_information.h"

namespace {

using FakeHost_ns::FakeHost;
using PulsesAnalysis_ns::MeanValuesFinder;
using PulsesAnalysis_ns::ShouldFillChart;
using PulsesAnalysis_ns::ShouldSetBaudRate;
using TapeInformation_ns::PulseIterRange;

// Waves of 20 (three), 40 (two) and 60 (one) samples.
TapeGenerator_ns::Pulses const Pulses{10, 10, 10, 10, 10, 10, 20, 20, 20, 20, 30, 30};
std::map<std::int64_t, std::int32_t> const WaveCounts{{20, 3}, {40, 2}, {60, 1}};

struct ChartCase {
  char const* name;
  std::function<void(MeanValuesFinder const&, PulseIterRange const&)> find;
  std::vector<WaveCategory> classes;  // in the order their bars come; none: no chart
};

class AnalysisChart : public testing::TestWithParam<ChartCase> {
 protected:
  void SetUp() override {
    std::string const path = TapeGenerator_ns::WriteTapeFile(folder, "tape.csw", TapeGenerator_ns::MakeCSW(Pulses));
    ASSERT_EQ(tape.ProcessFileOpening(path.c_str()), CSWFile);
    host.calls.clear();
  }

  TapeGenerator_ns::TemporaryDirectory folder;
  FakeHost host;
  TapeInformation_ns::TapeInformation tape{host};
};

TEST_P(AnalysisChart, EntersOneBarPerWavelengthInClassOrder) {
  MeanValuesFinder const finder(tape, host);
  GetParam().find(finder, {tape.DataStartIter(), tape.DataEndIter()});
  if (GetParam().classes.empty()) {
    EXPECT_TRUE(host.calls.empty());
    return;
  }
  ASSERT_EQ(host.chartBars.size(), 41u) << "wavelengths 20 to 60";
  std::vector<WaveCategory> classes;
  for (std::size_t index = 0; index < host.chartBars.size(); ++index) {
    auto const& bar = host.chartBars[index];
    EXPECT_EQ(bar.wavelength, 20 + static_cast<std::int64_t>(index));
    auto const counted = WaveCounts.find(bar.wavelength);
    EXPECT_EQ(bar.count, counted == WaveCounts.end() ? 0 : counted->second) << "wavelength " << bar.wavelength;
    if (classes.empty() || classes.back() != bar.category) classes.push_back(bar.category);
  }
  EXPECT_EQ(classes, GetParam().classes);
}

INSTANTIATE_TEST_SUITE_P(Searches, AnalysisChart,
                         testing::Values(ChartCase{"Unary",
                                                   [](MeanValuesFinder const& f, PulseIterRange const& r) {
                                                     f.FindMeanUnaryWavelengthAndFillAnalysisChart(r);
                                                   },
                                                   {ShortWaveCategory}},
                                         ChartCase{"Binary",
                                                   [](MeanValuesFinder const& f, PulseIterRange const& r) {
                                                     f.FindMeanBinaryWavelengths(r, ShouldFillChart::yes,
                                                                                 ShouldSetBaudRate::yes);
                                                   },
                                                   {ShortWaveCategory, LongWaveCategory}},
                                         ChartCase{"Ternary",
                                                   [](MeanValuesFinder const& f, PulseIterRange const& r) {
                                                     f.FindMeanTernaryWavelengths(r, ShouldFillChart::yes);
                                                   },
                                                   {ShortWaveCategory, MediumWaveCategory, LongWaveCategory}},
                                         ChartCase{"BinaryWithoutChart",
                                                   [](MeanValuesFinder const& f, PulseIterRange const& r) {
                                                     f.FindMeanBinaryWavelengths(r, ShouldFillChart::no,
                                                                                 ShouldSetBaudRate::yes);
                                                   },
                                                   {}},
                                         ChartCase{"TernaryWithoutChart",
                                                   [](MeanValuesFinder const& f, PulseIterRange const& r) {
                                                     f.FindMeanTernaryWavelengths(r, ShouldFillChart::no);
                                                   },
                                                   {}}),
                         [](auto const& info) { return std::string(info.param.name); });

}  // namespace
