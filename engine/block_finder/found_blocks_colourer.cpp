#include "block_finder/found_blocks_colourer.h"

#include "block_finder/kcs_encodings.h"
#include "pulse_colour/pulse_colour_setter.h"
#include "specific_computers/acorn_cassette.h"

namespace BlockFinder_ns {

namespace {

using PulseColour_ns::PulseColourSetter;
using RangeColourer = void (PulseColourSetter::*)(TapeInformation_ns::PulseIterRange const&) const;

// The decoder behind each button; the KCS family is coloured by the
// finder's own reading, which lets the line idle between bytes.
RangeColourer DataColourer(FoundBlock const& block) noexcept {
  switch (block.encoding) {
    case SpectrumEncoding: return &PulseColourSetter::CouplePulsesSpectrum;
    case SingleWaveBit0First: return &PulseColourSetter::CouplePulsesEnterprise;
    case ZX81Encoding: return &PulseColourSetter::CouplePulsesZX81;
    case Commodore64Encoding: return &PulseColourSetter::CouplePulsesCommodore64;
    case CommodorePlus4Encoding: return &PulseColourSetter::CouplePulsesCommodorePlus4;
    default: return &PulseColourSetter::ColourPulsesRowOfPulses;
  }
}

void ColourKCSData(TapeInformation_ns::TapeInformation const& tape, HostInterface_ns::HostInterface& host,
                   TapeInformation_ns::PulseIterRange const& data, SpecificComputers_ns::KCSVariant const& variant) {
  SpecificComputers_ns::AcornCassette(
      SpecificComputers_ns::ConfigurationOf(tape, host, data, variant, SpecificComputers_ns::Framing::IdleLine))
      .SendColours();
}

}  // namespace

void ColourFoundBlocks(TapeInformation_ns::TapeInformation const& tape, HostInterface_ns::HostInterface& host,
                       FoundBlocks const& blocks) {
  PulseColourSetter const setter(tape, host);
  auto const colour = [&](TapeInformation_ns::PulseRange const& part, RangeColourer colourer) {
    if (part.size() > 0) (setter.*colourer)(TapeInformation_ns::MakeIterRangeFromIndexes(tape, part));
  };
  for (FoundBlock const& block : blocks) {
    colour(block.pilot, &PulseColourSetter::ColourPulsesCarrierTone);
    colour(block.sync, &PulseColourSetter::ColourPulsesDataStartMark);
    if (auto const* variant = KCSVariantOf(block.encoding); variant != nullptr && block.data.size() > 0) {
      ColourKCSData(tape, host, TapeInformation_ns::MakeIterRangeFromIndexes(tape, block.data), *variant);
    } else {
      colour(block.data, DataColourer(block));
    }
    colour(block.gap, &PulseColourSetter::ColourPulsesGap);
  }
}

}  // namespace BlockFinder_ns
