#include "block_finder/suspect_pulses.h"

#include <cmath>

namespace BlockFinder_ns {

namespace {

// How much a recording's error may move a wave.
constexpr double SmallError = 0.05;
enum : int { NoClass = -1, Short = 0, Medium = 1, Long = 2 };

}  // namespace

WaveClasses::WaveClasses(TapeInformation_ns::TapeInformation const& tape,
                         PulsesAnalysis_ns::MeanBinaryWavelengths const& means, bool byBaudRate)
    : querier(tape) {
  if (byBaudRate) {
    querier.SetKCS1200MeanBaudRate(means.BaudRate1200());
  } else {
    querier.SetMeanShortAndLongWaveSpans(means.ShortWave().Samples(), means.LongWave().Samples());
  }
}

WaveClasses::WaveClasses(TapeInformation_ns::TapeInformation const& tape,
                         PulsesAnalysis_ns::MeanTernaryWavelengths const& means)
    : querier(tape), withMedium(true) {
  querier.SetMeanShortMediumAndLongWaveSpans(means.ShortWave().Samples(), means.MediumWave().Samples(),
                                             means.LongWave().Samples());
}

int WaveClasses::ClassOf(double wave) const noexcept {
  long long const samples = std::llround(wave);
  if (querier.IsWaveShort(samples)) return Short;
  if (withMedium && querier.IsWaveMedium(samples)) return Medium;
  if (querier.IsWaveLong(samples)) return Long;
  return NoClass;
}

std::vector<std::int64_t> SuspectPulses(TapeInformation_ns::TapeInformation const& tape,
                                        TapeInformation_ns::PulseRange const& data, WaveClasses const& classes) {
  auto const pulses = tape.DataStartIter();
  std::vector<std::int64_t> suspects;
  for (long long first = data.Start; first + 1 < data.End; first += 2) {
    double const wave = static_cast<double>(pulses[first] + pulses[first + 1]);
    int const waveClass = classes.ClassOf(wave);
    bool const doubtful = waveClass == NoClass || classes.ClassOf(wave * (1.0 - SmallError)) != waveClass ||
                          classes.ClassOf(wave * (1.0 + SmallError)) != waveClass;
    for (long long const pulse : {first, first + 1}) {
      if (doubtful || classes.ClassOf(2.0 * static_cast<double>(pulses[pulse])) != waveClass) {
        suspects.push_back(pulse);
      }
    }
  }
  return suspects;
}

}  // namespace BlockFinder_ns
