#include "pulses_analysis/mean_values_finder.h"

#include "pulses_analysis/wave_querier.h"
#include "pulses_analysis/wavelength_counts.h"
#include "tape_information/time_querier.h"

namespace PulsesAnalysis_ns {

namespace {

using Private_ns::KMeansQuantity;
using Private_ns::WavelengthCountsAnalyser;
using Private_ns::WavelengthGroup;
using TapeInformation_ns::PulseIterRange;

// A KCS bit has four times the waves of a bit on the 1200 baud scale.
constexpr double KCSToKCS1200Ratio = 0.25;

BaudRates FromKCS1200(double kcs1200) noexcept { return {kcs1200, KCSToKCS1200Ratio * kcs1200}; }

}  // namespace

struct MeanValuesFinder::State {
  TapeInformation_ns::TapeInformation const& tape;
  HostInterface_ns::HostInterface& host;
  WaveQuerier waveQuerier;
  TimeQuerier timeQuerier;

  double SamplingRate() const noexcept { return static_cast<double>(tape.SamplingRate()); }

  WavelengthCountsAnalyser Counts(PulseIterRange const& range) const {
    return WavelengthCountsAnalyser(TapeInformation_ns::MakeWaveIterRange(range), waveQuerier);
  }

  MeanWavelengthInfo Info(WavelengthGroup const& group) const noexcept {
    return MeanWavelengthInfo({tape, Private_ns::MeanWavelength(group), group.QuantityOfWaves()});
  }

  // Found classes, chart filled when asked.
  WavelengthCountsAnalyser Partitions(PulseIterRange const& range, KMeansQuantity k, ShouldFillChart fill) const {
    WavelengthCountsAnalyser counts = Counts(range);
    counts.FindKMeansPartitions(k);
    if (fill == ShouldFillChart::yes) counts.EnterCountsOnAnalysisChart(host);
    return counts;
  }
};

MeanValuesFinder::MeanValuesFinder(TapeInformation_ns::TapeInformation const& tape,
                                   HostInterface_ns::HostInterface& host)
    : state(std::make_unique<State>(State{tape, host, WaveQuerier(tape), TimeQuerier(tape)})) {}
MeanValuesFinder::~MeanValuesFinder() = default;
MeanValuesFinder::MeanValuesFinder(MeanValuesFinder&&) noexcept = default;
MeanValuesFinder& MeanValuesFinder::operator=(MeanValuesFinder&&) noexcept = default;

double MeanValuesFinder::FindMeanPulseLength(PulseIterRange const& range) const {
  long long const pulses = TapeInformation_ns::LengthOfPulseIterRange(range);
  if (pulses == 0) return 0.0;
  return static_cast<double>(state->timeQuerier.DurationInSamples(range)) / static_cast<double>(pulses);
}

MeanUnaryWavelength MeanValuesFinder::FindMeanUnaryWavelengthAndFillAnalysisChart(PulseIterRange const& range) const {
  TapeInformation_ns::CheckRangeIsAnEvenQuantityAndNotZero(range);
  WavelengthCountsAnalyser counts = state->Counts(range);
  counts.UpdateMeanDataForUnaryWavelength();
  counts.EnterCountsOnAnalysisChart(state->host);
  WavelengthGroup const& group = counts.QueryWavelengthGroup(WaveCategory::Short);
  double const total = static_cast<double>(group.TotalLengthOfWaves());
  double const waves = static_cast<double>(group.QuantityOfWaves());
  // As if every wave were the short wave of a 1 bit at 1200 baud.
  double const kcs1200 = state->SamplingRate() / (total / (2.0 * waves * 0.25));
  return {FromKCS1200(kcs1200), state->Info(group)};
}

MeanBinaryWavelengths MeanValuesFinder::FindMeanBinaryWavelengths(PulseIterRange const& range,
                                                                  ShouldFillChart fillChart,
                                                                  ShouldSetBaudRate setBaudRate) const {
  TapeInformation_ns::CheckRangeIsAnEvenQuantityAndAtLeast4Pulses(range);
  WavelengthCountsAnalyser const counts = state->Partitions(range, KMeansQuantity::Two, fillChart);
  WavelengthGroup const& shortGroup = counts.QueryWavelengthGroup(WaveCategory::Short);
  WavelengthGroup const& longGroup = counts.QueryWavelengthGroup(WaveCategory::Long);
  BaudRates rates;
  if (setBaudRate == ShouldSetBaudRate::yes) {
    // One long wave or two short waves a bit.
    double const total = static_cast<double>(shortGroup.TotalLengthOfWaves() + longGroup.TotalLengthOfWaves());
    double const halfBits = static_cast<double>(2 * shortGroup.QuantityOfWaves() + 4 * longGroup.QuantityOfWaves());
    rates = FromKCS1200(state->SamplingRate() / (total / (halfBits * 0.25)));
  }
  return {rates, state->Info(longGroup), state->Info(shortGroup)};
}

MeanTernaryWavelengths MeanValuesFinder::FindMeanTernaryWavelengths(PulseIterRange const& range,
                                                                    ShouldFillChart fillChart) const {
  TapeInformation_ns::CheckRangeIsAnEvenQuantityAndAtLeast6Pulses(range);
  WavelengthCountsAnalyser const counts = state->Partitions(range, KMeansQuantity::Three, fillChart);
  return {state->Info(counts.QueryWavelengthGroup(WaveCategory::Long)),
          state->Info(counts.QueryWavelengthGroup(WaveCategory::Medium)),
          state->Info(counts.QueryWavelengthGroup(WaveCategory::Short))};
}

}  // namespace PulsesAnalysis_ns
