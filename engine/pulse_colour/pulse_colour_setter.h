// The worker behind the exports whose names begin PulseColourSetter: the
// fixed-colour colourers, the decoders and the point colours file. Made
// for one export call over the loaded tape.
#pragma once

#include <memory>

#include "host_interface/host_interface.h"
#include "tape_information/tape_information.h"

namespace PulseColour_ns {

class PulseColourSetter {
 public:
  PulseColourSetter(TapeInformation_ns::TapeInformation const& tape, HostInterface_ns::HostInterface& host);
  ~PulseColourSetter();
  PulseColourSetter(PulseColourSetter&&) noexcept;
  PulseColourSetter& operator=(PulseColourSetter&&) noexcept;
  PulseColourSetter(PulseColourSetter const&) = delete;
  PulseColourSetter& operator=(PulseColourSetter const&) = delete;

  // One UISetColourToPoints call each; nothing is checked.
  void ColourPulsesCarrierTone(TapeInformation_ns::PulseIterRange const& range) const;
  void ColourPulsesGap(TapeInformation_ns::PulseIterRange const& range) const;
  void ColourPulsesDataStartMark(TapeInformation_ns::PulseIterRange const& range) const;
  void ColourPulsesDataEndMark(TapeInformation_ns::PulseIterRange const& range) const;
  void ColourPulsesRowOfPulses(TapeInformation_ns::PulseIterRange const& range) const;
  void ColourPulsesSpecialColour(TapeInformation_ns::PulseIterRange const& range, int colour) const;

  // Decoders: each colours its range in one host call, or raises and
  // colours nothing.
  void CouplePulsesSpectrum(TapeInformation_ns::PulseIterRange const& range) const;
  void CouplePulsesEnterprise(TapeInformation_ns::PulseIterRange const& range) const;
  void CouplePulsesZX81(TapeInformation_ns::PulseIterRange const& range) const;
  void CouplePulsesCommodore64(TapeInformation_ns::PulseIterRange const& range) const;
  void CouplePulsesCommodorePlus4(TapeInformation_ns::PulseIterRange const& range) const;
  void CouplePulsesKCS(TapeInformation_ns::PulseIterRange const& range) const;
  void CouplePulsesBBC1200(TapeInformation_ns::PulseIterRange const& range) const;
  void CouplePulsesAtom300(TapeInformation_ns::PulseIterRange const& range) const;
  void CouplePulsesAtom1200(TapeInformation_ns::PulseIterRange const& range) const;
  void CouplePulsesMSX(TapeInformation_ns::PulseIterRange const& range) const;
  void CouplePulsesEvenParityBBC(TapeInformation_ns::PulseIterRange const& range) const;
  void CouplePulsesOddParityBBC(TapeInformation_ns::PulseIterRange const& range) const;

  // The colours of every point to and from the tape's colours file.
  void SavePointColours() const;
  void LoadPointColours() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace PulseColour_ns
