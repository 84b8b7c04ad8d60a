#include "pulse_colour/pulse_colour_setter.h"

#include "colour_basics/pulse_colours.h"
#include "pulse_colour/point_colours_file.h"
#include "specific_computers/acorn_cassette.h"
#include "specific_computers/commodore_cassette.h"
#include "specific_computers/spectrum_cassette.h"
#include "specific_computers/zx81_cassette.h"

namespace PulseColour_ns {

using TapeInformation_ns::PulseIterRange;
using namespace SpecificComputers_ns;

namespace {

// The seven variants of the KCS family.
struct AcornVariant {
  Computer computer;
  ParityBit parity;
  StopBit stopBit;
  TransmissionFormat format;
};

constexpr AcornVariant KCS{Computer::BBC, ParityBit::NoParity, StopBit::OneStopBit, TransmissionFormat::Slow};
constexpr AcornVariant BBC1200{Computer::BBC, ParityBit::NoParity, StopBit::OneStopBit, TransmissionFormat::Fast};
constexpr AcornVariant Atom300{Computer::Atom, ParityBit::NoParity, StopBit::OneStopBit, TransmissionFormat::Slow};
constexpr AcornVariant Atom1200{Computer::Atom, ParityBit::NoParity, StopBit::OneStopBit, TransmissionFormat::Fast};
constexpr AcornVariant MSX{Computer::BBC, ParityBit::NoParity, StopBit::TwoStopBits, TransmissionFormat::Fast};
constexpr AcornVariant EvenParityBBC{Computer::BBC, ParityBit::EvenParity, StopBit::OneStopBit,
                                     TransmissionFormat::Fast};
constexpr AcornVariant OddParityBBC{Computer::BBC, ParityBit::OddParity, StopBit::OneStopBit, TransmissionFormat::Fast};

}  // namespace

struct PulseColourSetter::State {
  TapeInformation_ns::TapeInformation const& tape;
  HostInterface_ns::HostInterface& host;

  void DecodeAcorn(PulseIterRange const& range, AcornVariant const& variant) const {
    AcornCassette(AcornCassetteConfiguration(tape, host, range, variant.computer, variant.parity, variant.stopBit,
                                             variant.format))
        .SendColours();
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
void PulseColourSetter::CouplePulsesKCS(PulseIterRange const& range) const { state->DecodeAcorn(range, KCS); }
void PulseColourSetter::CouplePulsesBBC1200(PulseIterRange const& range) const { state->DecodeAcorn(range, BBC1200); }
void PulseColourSetter::CouplePulsesAtom300(PulseIterRange const& range) const { state->DecodeAcorn(range, Atom300); }
void PulseColourSetter::CouplePulsesAtom1200(PulseIterRange const& range) const { state->DecodeAcorn(range, Atom1200); }
void PulseColourSetter::CouplePulsesMSX(PulseIterRange const& range) const { state->DecodeAcorn(range, MSX); }
void PulseColourSetter::CouplePulsesEvenParityBBC(PulseIterRange const& range) const {
  state->DecodeAcorn(range, EvenParityBBC);
}
void PulseColourSetter::CouplePulsesOddParityBBC(PulseIterRange const& range) const {
  state->DecodeAcorn(range, OddParityBBC);
}

void PulseColourSetter::SavePointColours() const { Private_ns::SavePointColours(state->tape, state->host); }
void PulseColourSetter::LoadPointColours() const { Private_ns::LoadPointColours(state->tape, state->host); }

}  // namespace PulseColour_ns
