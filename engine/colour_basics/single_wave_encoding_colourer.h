// Colours single wave encoded data: each wave takes the colour of its bit's
// position, stepping one bit colour per wave whatever the bit's value.
#pragma once

#include "colour_basics/colour_runs.h"
#include "colour_basics/pulse_colours.h"

namespace PulseColour_ns {

class SingleWaveEncodingColourer {
 public:
  using NextColourFunction = BitColour (*)(BitColour) noexcept;

  SingleWaveEncodingColourer(BitColour initial, NextColourFunction next) noexcept : current(initial), next(next) {}

  BitColour CurrentColour() const noexcept { return current; }
  // One wave: two points.
  ColourAndLengthOfRun GetRunForWave() const noexcept { return {current, 2}; }
  void ChangeCurrentColour() noexcept { current = next(current); }

 private:
  BitColour current;
  NextColourFunction next;
};

}  // namespace PulseColour_ns
