// The histogram every wave statistic rests on: how many waves of a range
// have each wavelength (in samples), partitioned into up to three classes,
// and the analysis chart filled from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host_interface/host_interface.h"
#include "pulses_analysis/analysis_options.h"
#include "pulses_analysis/wave_querier.h"
#include "tape_information/wave_iter.h"

namespace PulsesAnalysis_ns::Private_ns {

using WavelengthCounts = std::vector<std::int32_t>;  // indexed by wavelength

class WavelengthGroup {
 public:
  long long TotalLengthOfWaves() const noexcept { return totalLength; }
  void SetTotalLengthOfWaves(long long total) noexcept { totalLength = total; }
  long QuantityOfWaves() const noexcept { return quantity; }
  void SetQuantityOfWaves(long waves) noexcept { quantity = waves; }

 private:
  long long totalLength = 0;
  long quantity = 0;
};

// 0 for an empty group, else its total length over its number of waves.
double MeanWavelength(WavelengthGroup const& group) noexcept;

// One class: the wavelengths [begin, end), its current mean estimate, and
// the total length and number of the waves in that range.
class MeanWavelengthData {
 public:
  explicit MeanWavelengthData(WaveCategory category) noexcept : category(category) {}

  WaveCategory QueryWaveCategory() const noexcept { return category; }
  void SetWaveCategory(WaveCategory value) noexcept { category = value; }
  void SetWavelengthCountIterRange(std::size_t first, std::size_t last) noexcept;
  std::size_t BeginWavelengthCountIter() const noexcept { return begin; }
  void SetBeginWavelengthCountIter(std::size_t first) noexcept { begin = first; }
  std::size_t EndWavelengthCountIter() const noexcept { return end; }
  void SetEndWavelengthCountIter(std::size_t last) noexcept { end = last; }
  double QueryMean() const noexcept { return mean; }
  void SetMean(double value) noexcept { mean = value; }
  WavelengthGroup const& QueryWavelengthGroup() const noexcept { return group; }
  void SetWavelengthGroup(WavelengthGroup const& value) noexcept { group = value; }

  // Sums wavelength x count and the counts over [begin, end) into the group.
  void FindTotalLengthAndQuantityOfWavelengths(WavelengthCounts const& counts) noexcept;

 private:
  WaveCategory category;
  std::size_t begin = 0, end = 0;
  double mean = 0.0;
  WavelengthGroup group;
};

class WavelengthCountsAnalyser {
 public:
  // Counts the waves; "A wavelength is too big to be analysed" (before
  // anything is counted) for a wave longer than the querier's maximum.
  WavelengthCountsAnalyser(TapeInformation_ns::WaveIterRange const& waves, WaveQuerier const& querier);

  // The k-means search on the histogram.
  void FindKMeansPartitions(KMeansQuantity k);
  // One class, the short one, over every used wavelength.
  void UpdateMeanDataForUnaryWavelength();
  WavelengthGroup const& QueryWavelengthGroup(WaveCategory category) const noexcept;
  // One bar per wavelength of each class, short class first.
  void EnterCountsOnAnalysisChart(HostInterface_ns::HostInterface& host) const;

  std::size_t BeginIter() const noexcept { return 0; }
  std::size_t EndIter() const noexcept { return counts.size(); }
  std::size_t IteratorToFirstNonZero() const noexcept;        // from wavelength 2 on, else the end
  std::size_t IteratorToEndOfNonZeroValues() const noexcept;  // one past the last, else the start
  long long WavelengthAtIter(std::size_t position) const noexcept { return static_cast<long long>(position); }

  void ValidateCountsContainer(KMeansQuantity k) const;
  void SetInitialGuessesOfMeans(KMeansQuantity k);
  void SetKnownEndsOfRanges();
  void SetEndOfShortWaveRange(KMeansQuantity k);
  void SetEndOfMediumWaveRange();

 private:
  // Recomputes a class; true when its mean changed.
  bool UpdateClass(MeanWavelengthData& data);

  WavelengthCounts counts;
  MeanWavelengthData shortData{WaveCategory::Short}, mediumData{WaveCategory::Medium}, longData{WaveCategory::Long};
};

}  // namespace PulsesAnalysis_ns::Private_ns
