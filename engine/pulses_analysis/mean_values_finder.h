// How long the short, medium and long waves of a range are, found without
// knowing the machine that recorded it: a k-means search on the range's
// wavelength histogram.
#pragma once

#include <memory>

#include "host_interface/host_interface.h"
#include "pulses_analysis/analysis_options.h"
#include "pulses_analysis/mean_wavelength_info.h"
#include "tape_information/tape_information.h"

namespace PulsesAnalysis_ns {

class MeanValuesFinder {
 public:
  // The host receives the analysis chart when one is filled.
  MeanValuesFinder(TapeInformation_ns::TapeInformation const& tape, HostInterface_ns::HostInterface& host);
  ~MeanValuesFinder();
  MeanValuesFinder(MeanValuesFinder&&) noexcept;
  MeanValuesFinder& operator=(MeanValuesFinder&&) noexcept;
  MeanValuesFinder(MeanValuesFinder const&) = delete;
  MeanValuesFinder& operator=(MeanValuesFinder const&) = delete;

  // 0 for an empty range, else its samples over its pulses.
  double FindMeanPulseLength(TapeInformation_ns::PulseIterRange const& range) const;
  // Every wave as one class; always fills the analysis chart.
  MeanUnaryWavelength FindMeanUnaryWavelengthAndFillAnalysisChart(
      TapeInformation_ns::PulseIterRange const& range) const;
  MeanBinaryWavelengths FindMeanBinaryWavelengths(TapeInformation_ns::PulseIterRange const& range,
                                                  ShouldFillChart fillChart, ShouldSetBaudRate setBaudRate) const;
  MeanTernaryWavelengths FindMeanTernaryWavelengths(TapeInformation_ns::PulseIterRange const& range,
                                                    ShouldFillChart fillChart) const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace PulsesAnalysis_ns
