#include "pulses_analysis/wavelength_counts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "shared_text.h"

namespace PulsesAnalysis_ns::Private_ns {

namespace {

// Wavelengths 0 and 1 never occur: every pulse lasts at least one sample.
constexpr std::size_t FirstPossibleWavelength = 2;

[[noreturn]] void WavelengthTooBigNR() { throw std::length_error("A wavelength is too big to be analysed"); }
[[noreturn]] void DistinctWavelengthsNotFoundNR(KMeansQuantity k) {
  throw std::runtime_error(SharedText_ns::Decimal(static_cast<int>(k)) + " distinct wavelengths not found");
}
[[noreturn]] void MeanHasBecomeZeroNR() { throw std::domain_error("A estimate of a wavelength mean has become 0"); }

// The boundary between two classes: wavelengths from it on join the upper.
std::size_t Boundary(double lowerMean, double upperMean) noexcept {
  return static_cast<std::size_t>(std::ceil((lowerMean + upperMean) * 0.5));
}

}  // namespace

double MeanWavelength(WavelengthGroup const& group) noexcept {
  if (group.QuantityOfWaves() == 0) return 0.0;
  return static_cast<double>(group.TotalLengthOfWaves()) / static_cast<double>(group.QuantityOfWaves());
}

void MeanWavelengthData::SetWavelengthCountIterRange(std::size_t first, std::size_t last) noexcept {
  begin = first;
  end = last;
}

void MeanWavelengthData::FindTotalLengthAndQuantityOfWavelengths(WavelengthCounts const& counts) noexcept {
  long long total = 0;
  long quantity = 0;
  for (std::size_t wavelength = begin; wavelength < std::min(end, counts.size()); ++wavelength) {
    total += static_cast<long long>(wavelength) * counts[wavelength];
    quantity += counts[wavelength];
  }
  group.SetTotalLengthOfWaves(total);
  group.SetQuantityOfWaves(quantity);
}

WavelengthCountsAnalyser::WavelengthCountsAnalyser(TapeInformation_ns::WaveIterRange const& waves,
                                                   WaveQuerier const& querier) {
  // The histogram reaches the longest wave of the range, not the longest
  // the querier allows: at a sampling rate of gigahertz that would be
  // megabytes of zeros for every analysis. Wavelengths past the longest
  // wave count 0 either way, so no result changes.
  long long const maximum = querier.MaximumWavelengthForAnalysing();
  std::int64_t longest = 0;
  for (auto wave = waves.first; wave != waves.second; ++wave) longest = std::max<std::int64_t>(longest, *wave);
  if (longest > maximum) WavelengthTooBigNR();
  counts.assign(static_cast<std::size_t>(longest) + 1, 0);
  for (auto wave = waves.first; wave != waves.second; ++wave) ++counts[static_cast<std::size_t>(*wave)];
}

std::size_t WavelengthCountsAnalyser::IteratorToFirstNonZero() const noexcept {
  if (counts.size() <= FirstPossibleWavelength) return counts.size();
  auto const found =
      std::find_if(counts.begin() + FirstPossibleWavelength, counts.end(), [](std::int32_t c) { return c != 0; });
  return static_cast<std::size_t>(found - counts.begin());
}

std::size_t WavelengthCountsAnalyser::IteratorToEndOfNonZeroValues() const noexcept {
  auto const last = std::find_if(counts.rbegin(), counts.rend(), [](std::int32_t c) { return c != 0; });
  return static_cast<std::size_t>(counts.rend() - last);
}

void WavelengthCountsAnalyser::ValidateCountsContainer(KMeansQuantity k) const {
  auto const distinct = std::count_if(counts.begin(), counts.end(), [](std::int32_t c) { return c != 0; });
  if (distinct < static_cast<int>(k)) DistinctWavelengthsNotFoundNR(k);
}

void WavelengthCountsAnalyser::SetInitialGuessesOfMeans(KMeansQuantity k) {
  double const shortest = static_cast<double>(IteratorToFirstNonZero());
  double const longest = static_cast<double>(IteratorToEndOfNonZeroValues() - 1);
  shortData.SetMean(shortest);
  longData.SetMean(longest);
  if (k == KMeansQuantity::Three) mediumData.SetMean((shortest + longest) * 0.5);
}

void WavelengthCountsAnalyser::SetKnownEndsOfRanges() {
  shortData.SetBeginWavelengthCountIter(IteratorToFirstNonZero());
  longData.SetEndWavelengthCountIter(IteratorToEndOfNonZeroValues());
}

void WavelengthCountsAnalyser::SetEndOfShortWaveRange(KMeansQuantity k) {
  MeanWavelengthData& next = k == KMeansQuantity::Three ? mediumData : longData;
  std::size_t const boundary = Boundary(shortData.QueryMean(), next.QueryMean());
  shortData.SetEndWavelengthCountIter(boundary);
  next.SetBeginWavelengthCountIter(boundary);
}

void WavelengthCountsAnalyser::SetEndOfMediumWaveRange() {
  std::size_t const boundary = Boundary(mediumData.QueryMean(), longData.QueryMean());
  mediumData.SetEndWavelengthCountIter(boundary);
  longData.SetBeginWavelengthCountIter(boundary);
}

bool WavelengthCountsAnalyser::UpdateClass(MeanWavelengthData& data) {
  data.FindTotalLengthAndQuantityOfWavelengths(counts);
  double const mean = MeanWavelength(data.QueryWavelengthGroup());
  if (mean == data.QueryMean()) return false;
  data.SetMean(mean);
  if (mean == 0.0) MeanHasBecomeZeroNR();
  return true;
}

void WavelengthCountsAnalyser::FindKMeansPartitions(KMeansQuantity k) {
  ValidateCountsContainer(k);
  SetInitialGuessesOfMeans(k);
  SetKnownEndsOfRanges();
  bool changed = true;
  while (changed) {
    SetEndOfShortWaveRange(k);
    if (k == KMeansQuantity::Three) SetEndOfMediumWaveRange();
    // Every class is updated in each pass, in this order.
    bool const shortChanged = UpdateClass(shortData);
    bool const mediumChanged = UpdateClass(mediumData);
    bool const longChanged = UpdateClass(longData);
    changed = shortChanged || mediumChanged || longChanged;
  }
}

void WavelengthCountsAnalyser::UpdateMeanDataForUnaryWavelength() {
  shortData.SetWavelengthCountIterRange(IteratorToFirstNonZero(), IteratorToEndOfNonZeroValues());
  shortData.FindTotalLengthAndQuantityOfWavelengths(counts);
}

WavelengthGroup const& WavelengthCountsAnalyser::QueryWavelengthGroup(WaveCategory category) const noexcept {
  MeanWavelengthData const& data = category == WaveCategory::Short    ? shortData
                                   : category == WaveCategory::Medium ? mediumData
                                                                      : longData;
  return data.QueryWavelengthGroup();
}

void WavelengthCountsAnalyser::EnterCountsOnAnalysisChart(HostInterface_ns::HostInterface& host) const {
  for (MeanWavelengthData const* data : {&shortData, &mediumData, &longData}) {
    std::size_t const end = std::min(data->EndWavelengthCountIter(), counts.size());
    for (std::size_t wavelength = data->BeginWavelengthCountIter(); wavelength < end; ++wavelength) {
      // The chart's answer is of no consequence to the analysis.
      (void)host.UIEnterValueOnMeanValuesChart(static_cast<std::int64_t>(wavelength), counts[wavelength],
                                               static_cast<::WaveCategory>(data->QueryWaveCategory()));
    }
  }
}

}  // namespace PulsesAnalysis_ns::Private_ns
