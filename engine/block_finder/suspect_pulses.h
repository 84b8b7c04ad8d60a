// Suspect pulses of decoded data: a pulse that, doubled into a wave, falls
// in another class than its wave (or in none), and both pulses of a wave
// that is in no class or that a 5 % error would take out of its class.
// The classes are the decoder's own, as it measured them.
#pragma once

#include <cstdint>
#include <vector>

#include "pulses_analysis/mean_wavelength_info.h"
#include "pulses_analysis/wave_querier.h"
#include "tape_information/tape_information.h"

namespace BlockFinder_ns {

// The decoder's wave classes, tried in its order: short, then medium when
// there is one, then long.
class WaveClasses {
 public:
  WaveClasses(TapeInformation_ns::TapeInformation const& tape, PulsesAnalysis_ns::MeanBinaryWavelengths const& means,
              bool byBaudRate);
  WaveClasses(TapeInformation_ns::TapeInformation const& tape, PulsesAnalysis_ns::MeanTernaryWavelengths const& means);
  // 0 short, 1 medium, 2 long; -1 for none.
  int ClassOf(double wave) const noexcept;

 private:
  PulsesAnalysis_ns::WaveQuerier querier;
  bool withMedium = false;
};

std::vector<std::int64_t> SuspectPulses(TapeInformation_ns::TapeInformation const& tape,
                                        TapeInformation_ns::PulseRange const& data, WaveClasses const& classes);

}  // namespace BlockFinder_ns
