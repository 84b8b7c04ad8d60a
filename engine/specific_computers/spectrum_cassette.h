// Single wave encoding: every data bit is one wave, short for 0 and long
// for 1. The Spectrum, Amstrad, Sam Coupe and Jupiter Ace send bit 7 first;
// the Dragon and Enterprise bit 0 first.
#pragma once

#include <memory>

#include "host_interface/host_interface.h"
#include "pulses_analysis/mean_wavelength_info.h"
#include "specific_computers/decoded_bytes.h"
#include "tape_information/tape_information.h"

namespace SpecificComputers_ns {

class SpectrumCassette {
 public:
  SpectrumCassette(TapeInformation_ns::TapeInformation const& tape, HostInterface_ns::HostInterface& host,
                   TapeInformation_ns::PulseIterRange const& range);
  ~SpectrumCassette();
  SpectrumCassette(SpectrumCassette&&) noexcept;
  SpectrumCassette& operator=(SpectrumCassette&&) noexcept;
  SpectrumCassette(SpectrumCassette const&) = delete;
  SpectrumCassette& operator=(SpectrumCassette const&) = delete;

  // Reads the range's waves as bits sent in the order given, keeping their
  // colours and bytes; raises on a wave that is neither short nor long.
  void Decode(BitOrder order);
  // The colours of the last decoding, in one host call.
  void SendColours();
  DecodedBytes const& Bytes() const noexcept;
  // The short and long waves the last decoding measured and judged by.
  PulsesAnalysis_ns::MeanBinaryWavelengths const& Means() const noexcept;

  // Colours the range's waves bit 7 first, or bit 0 first, in one host call.
  void CouplePulses7To0();
  void CouplePulses0To7();

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace SpecificComputers_ns
