#include "pulse_colour/pulse_colour_setter.h"

#include "colour_basics/pulse_colours.h"
#include "pulse_colour/point_colours_file.h"
#include "specific_computers/acorn_cassette.h"
#include "specific_computers/commodore_cassette.h"
#include "specific_computers/kcs_variants.h"
#include "specific_computers/spectrum_cassette.h"
#include "specific_computers/zx81_cassette.h"

namespace PulseColour_ns {

using TapeInformation_ns::PulseIterRange;
using namespace SpecificComputers_ns;

struct PulseColourSetter::State {
  TapeInformation_ns::TapeInformation const& tape;
  HostInterface_ns::HostInterface& host;

  void DecodeAcorn(PulseIterRange const& range, KCSVariant const& variant) const {
    AcornCassette(ConfigurationOf(tape, host, range, variant)).SendColours();
  }

  void ColourRange(PulseIterRange const& range, Colour colour) const {
    ::PulseRange const record = TapeInformation_ns::MakeIndexRangeFromIters(tape, range).ToRecord();
    host.UISetColourToPoints(record, colour);
  }
};

PulseColourSetter::PulseColourSetter(TapeInformation_ns::TapeInformation const& tape,
                                     HostInterface_ns::HostInterface& host)
    : state(std::make_unique<State>(State{tape, host})) {}
PulseColourSetter::~PulseColourSetter() = default;
PulseColourSetter::PulseColourSetter(PulseColourSetter&&) noexcept = default;
PulseColourSetter& PulseColourSetter::operator=(PulseColourSetter&&) noexcept = default;

void PulseColourSetter::ColourPulsesCarrierTone(PulseIterRange const& range) const {
  state->ColourRange(range, CarrierToneColour);
}
void PulseColourSetter::ColourPulsesGap(PulseIterRange const& range) const { state->ColourRange(range, GapColour); }
void PulseColourSetter::ColourPulsesDataStartMark(PulseIterRange const& range) const {
  state->ColourRange(range, DataStartMarkColour);
}
void PulseColourSetter::ColourPulsesDataEndMark(PulseIterRange const& range) const {
  state->ColourRange(range, DataEndMarkColour);
}
void PulseColourSetter::ColourPulsesRowOfPulses(PulseIterRange const& range) const {
  state->ColourRange(range, SequenceOfPulsesColour);
}
void PulseColourSetter::ColourPulsesSpecialColour(PulseIterRange const& range, int colour) const {
  state->ColourRange(range, colour);
}

void PulseColourSetter::CouplePulsesSpectrum(PulseIterRange const& range) const {
  SpectrumCassette(state->tape, state->host, range).CouplePulses7To0();
}
void PulseColourSetter::CouplePulsesEnterprise(PulseIterRange const& range) const {
  SpectrumCassette(state->tape, state->host, range).CouplePulses0To7();
}
void PulseColourSetter::CouplePulsesZX81(PulseIterRange const& range) const {
  ZX81Cassette(state->tape, state->host, range).SendColours();
}
void PulseColourSetter::CouplePulsesCommodore64(PulseIterRange const& range) const {
  CommodoreCassette(state->tape, state->host, range, Computer::Commodore64).SendColours();
}
void PulseColourSetter::CouplePulsesCommodorePlus4(PulseIterRange const& range) const {
  CommodoreCassette(state->tape, state->host, range, Computer::CommodorePlus4).SendColours();
}
void PulseColourSetter::CouplePulsesKCS(PulseIterRange const& range) const { state->DecodeAcorn(range, KCS300Variant); }
void PulseColourSetter::CouplePulsesBBC1200(PulseIterRange const& range) const {
  state->DecodeAcorn(range, BBC1200Variant);
}
void PulseColourSetter::CouplePulsesAtom300(PulseIterRange const& range) const {
  state->DecodeAcorn(range, Atom300Variant);
}
void PulseColourSetter::CouplePulsesAtom1200(PulseIterRange const& range) const {
  state->DecodeAcorn(range, Atom1200Variant);
}
void PulseColourSetter::CouplePulsesMSX(PulseIterRange const& range) const { state->DecodeAcorn(range, MSXVariant); }
void PulseColourSetter::CouplePulsesEvenParityBBC(PulseIterRange const& range) const {
  state->DecodeAcorn(range, EvenParityVariant);
}
void PulseColourSetter::CouplePulsesOddParityBBC(PulseIterRange const& range) const {
  state->DecodeAcorn(range, OddParityVariant);
}

void PulseColourSetter::SavePointColours() const { Private_ns::SavePointColours(state->tape, state->host); }
void PulseColourSetter::LoadPointColours() const { Private_ns::LoadPointColours(state->tape, state->host); }

}  // namespace PulseColour_ns
