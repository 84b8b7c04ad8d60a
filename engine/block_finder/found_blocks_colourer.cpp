#include "block_finder/found_blocks_colourer.h"

#include "pulse_colour/pulse_colour_setter.h"

namespace BlockFinder_ns {

namespace {

using PulseColour_ns::PulseColourSetter;
using RangeColourer = void (PulseColourSetter::*)(TapeInformation_ns::PulseIterRange const&) const;

RangeColourer DataColourer(FoundBlock const& block) noexcept {
  switch (block.encoding) {
    case SpectrumEncoding: return &PulseColourSetter::CouplePulsesSpectrum;
    default: return &PulseColourSetter::ColourPulsesRowOfPulses;
  }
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
    colour(block.data, DataColourer(block));
    colour(block.gap, &PulseColourSetter::ColourPulsesGap);
  }
}

}  // namespace BlockFinder_ns
