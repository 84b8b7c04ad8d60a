// Suspect pulses of decoded single wave data: a pulse that, doubled into a
// wave, falls outside the tolerance of the class its bit was read as, and
// both pulses of a wave that a 5 % error would take out of its class.
#pragma once

#include <cstdint>
#include <vector>

#include "pulses_analysis/mean_wavelength_info.h"
#include "specific_computers/decoded_bytes.h"
#include "tape_information/tape_information.h"

namespace BlockFinder_ns {

std::vector<std::int64_t> SingleWaveSuspectPulses(TapeInformation_ns::TapeInformation const& tape,
                                                  TapeInformation_ns::PulseRange const& data,
                                                  PulsesAnalysis_ns::MeanBinaryWavelengths const& means,
                                                  std::vector<unsigned char> const& bytes,
                                                  SpecificComputers_ns::BitOrder order);

}  // namespace BlockFinder_ns
