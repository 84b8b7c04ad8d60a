#include "block_finder/suspect_pulses.h"

#include <cmath>

#include "pulses_analysis/wave_querier.h"

namespace BlockFinder_ns {

namespace {

// How much a recording's error may move a wave.
constexpr double SmallError = 0.05;

bool BitAt(std::vector<unsigned char> const& bytes, long long bit, SpecificComputers_ns::BitOrder order) noexcept {
  unsigned const byte = bytes[static_cast<std::size_t>(bit / 8)];
  int const position = static_cast<int>(bit % 8);
  return ((byte >> (order == SpecificComputers_ns::BitOrder::Bit7First ? 7 - position : position)) & 1u) != 0;
}

}  // namespace

std::vector<std::int64_t> SingleWaveSuspectPulses(TapeInformation_ns::TapeInformation const& tape,
                                                  TapeInformation_ns::PulseRange const& data,
                                                  PulsesAnalysis_ns::MeanBinaryWavelengths const& means,
                                                  std::vector<unsigned char> const& bytes,
                                                  SpecificComputers_ns::BitOrder order) {
  PulsesAnalysis_ns::WaveQuerier querier(tape);
  querier.SetMeanShortAndLongWaveSpans(means.ShortWave().Samples(), means.LongWave().Samples());
  auto const pulses = tape.DataStartIter();
  std::vector<std::int64_t> suspects;
  for (long long first = data.Start; first + 1 < data.End; first += 2) {
    bool const one = BitAt(bytes, (first - data.Start) / 2, order);
    auto const fits = [&](double wave) {
      long long const samples = std::llround(wave);
      return one ? querier.IsWaveLong(samples) : querier.IsWaveShort(samples);
    };
    double const wave = static_cast<double>(pulses[first] + pulses[first + 1]);
    bool const nearTheEdge = !fits(wave * (1.0 - SmallError)) || !fits(wave * (1.0 + SmallError));
    for (long long const pulse : {first, first + 1}) {
      if (nearTheEdge || !fits(2.0 * static_cast<double>(pulses[pulse]))) suspects.push_back(pulse);
    }
  }
  return suspects;
}

}  // namespace BlockFinder_ns
