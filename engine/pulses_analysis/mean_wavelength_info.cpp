#include "pulses_analysis/mean_wavelength_info.h"

#include <cmath>

#include "tape_information/t_states_clock.h"

namespace PulsesAnalysis_ns {

namespace {

// T-states of the tape clock in one sample, as the TZX writer counts them.
double TStatesPerSample(TapeInformation_ns::TapeInformation const& tape) noexcept {
  return TapeInformation_ns::TZXFormatSamplingRateFactor(tape.SamplingRate());
}

}  // namespace

void MeanWavelengthInfo::SetMeanValues(MeanWavelengthInfoParam const& param) noexcept {
  double const mean = param.meanWavelength;
  double const tStates = TStatesPerSample(param.tape) * mean;
  record.samples = mean;
  // A wave lasts at most 1/375 s, so its T-states fit in 16 bits.
  record.pulseTStates = static_cast<std::int16_t>(std::lround(tStates * 0.5));
  record.waveTStates = static_cast<std::int16_t>(std::lround(tStates));
  record.frequency = mean == 0.0 ? 0.0 : param.tape.SamplingRate() / mean;
  record.quantity = param.quantity;
}

double MeanWavelengthInfo::SamplesInTStates(TapeInformation_ns::TapeInformation const& tape) const noexcept {
  return TStatesPerSample(tape) * record.samples;
}

}  // namespace PulsesAnalysis_ns
