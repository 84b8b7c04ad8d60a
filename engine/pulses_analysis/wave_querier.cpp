#include "pulses_analysis/wave_querier.h"

#include <cmath>

#include "tape_information/time_querier.h"

namespace PulsesAnalysis_ns {

namespace {

// The tolerances, each as a fraction of its span.
struct Tolerances {
  static constexpr double ShortWave = 0.25;
  static constexpr double MediumAndLongWaveDivisor = 6.5;
  static constexpr double ZX81GapSeconds = 0.0013;
};

constexpr double LowestAnalysedFrequencyHz = 375.0;

bool IsWithinShortTolerance(double wavelength, double span) noexcept {
  return std::abs(wavelength - span) <= Tolerances::ShortWave * span;
}

double MediumOrLongTolerance(double span) noexcept { return span / Tolerances::MediumAndLongWaveDivisor; }

bool IsWithinMediumOrLongTolerance(double wavelength, double span) noexcept {
  return std::abs(wavelength - span) <= MediumOrLongTolerance(span);
}

}  // namespace

struct WaveQuerier::State {
  TapeInformation_ns::TapeInformation const& tape;
  TimeQuerier timeQuerier;
  bool baudRateMode = true;
  double kcs1200MeanBaudRate = 0.0;
  double shortSpan = 0.0, mediumSpan = 0.0, longSpan = 0.0;

  double SamplingRate() const noexcept { return static_cast<double>(tape.SamplingRate()); }
  double LongWaveOfBaudRate() const noexcept { return SamplingRate() / kcs1200MeanBaudRate; }
  // The pulse's time beyond half a short wave.
  double SecondsAfterAHalfShortWave(TapeInformation_ns::PulseConstIter pulse) const noexcept {
    return timeQuerier.DurationOfPulse(pulse) - 0.5 * shortSpan / SamplingRate();
  }
};

WaveQuerier::WaveQuerier(TapeInformation_ns::TapeInformation const& tape)
    : state(std::make_unique<State>(State{tape, TimeQuerier(tape)})) {}
WaveQuerier::~WaveQuerier() = default;
WaveQuerier::WaveQuerier(WaveQuerier&&) noexcept = default;
WaveQuerier& WaveQuerier::operator=(WaveQuerier&&) noexcept = default;

long long WaveQuerier::MaximumWavelengthForAnalysing() const noexcept {
  return std::lround(state->SamplingRate() / LowestAnalysedFrequencyHz);
}

void WaveQuerier::SetKCS1200MeanBaudRate(double baudRate) noexcept {
  state->kcs1200MeanBaudRate = baudRate;
  state->baudRateMode = true;
}

void WaveQuerier::SetMeanShortAndLongWaveSpans(double shortSpan, double longSpan) noexcept {
  state->shortSpan = shortSpan;
  state->longSpan = longSpan;
  state->baudRateMode = false;
}

void WaveQuerier::SetMeanShortMediumAndLongWaveSpans(double shortSpan, double mediumSpan, double longSpan) noexcept {
  state->mediumSpan = mediumSpan;
  SetMeanShortAndLongWaveSpans(shortSpan, longSpan);
}

bool WaveQuerier::IsWaveShort(long long wavelength) const noexcept {
  double const span = state->baudRateMode ? 0.5 * state->LongWaveOfBaudRate() : state->shortSpan;
  return IsWithinShortTolerance(static_cast<double>(wavelength), span);
}

bool WaveQuerier::IsWaveMedium(long long wavelength) const noexcept {
  return IsWithinMediumOrLongTolerance(static_cast<double>(wavelength), state->mediumSpan);
}

bool WaveQuerier::IsWaveLong(long long wavelength) const noexcept {
  double const span = state->baudRateMode ? state->LongWaveOfBaudRate() : state->longSpan;
  return IsWithinMediumOrLongTolerance(static_cast<double>(wavelength), span);
}

bool WaveQuerier::IsTimeDurationAZX81Gap(TapeInformation_ns::WaveIterRange const& waves) const noexcept {
  double const seconds = state->timeQuerier.Duration({waves.first.QueryAdaptee(), waves.second.QueryAdaptee()});
  return IsWithinMediumOrLongTolerance(seconds, Tolerances::ZX81GapSeconds);
}

bool WaveQuerier::IsPulseAZX81HalfWaveAndGap(TapeInformation_ns::PulseConstIter pulse) const noexcept {
  return IsWithinMediumOrLongTolerance(state->SecondsAfterAHalfShortWave(pulse), Tolerances::ZX81GapSeconds);
}

bool WaveQuerier::IsPulseAZX81HalfWaveAndAtLeastAGap(TapeInformation_ns::PulseConstIter pulse) const noexcept {
  double const shortestGap = Tolerances::ZX81GapSeconds - MediumOrLongTolerance(Tolerances::ZX81GapSeconds);
  return state->SecondsAfterAHalfShortWave(pulse) >= shortestGap;
}

}  // namespace PulsesAnalysis_ns
