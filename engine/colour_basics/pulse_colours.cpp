#include "colour_basics/pulse_colours.h"

namespace PulseColour_ns {

namespace {

// The bit number of a bit colour; -1 for any other value.
constexpr int BitNumberOf(BitColour colour) noexcept {
  for (int bit = 0; bit < 8; ++bit) {
    if (BitColoursInBitOrder[bit] == colour) return bit;
  }
  return -1;
}

}  // namespace

BitColour NextColour0To7(BitColour colour) noexcept {
  int const bit = BitNumberOf(colour);
  if (bit <= 0) return Bit1Colour;
  return BitColoursInBitOrder[(bit + 1) % 8];
}

BitColour NextColour7To0(BitColour colour) noexcept {
  int const bit = BitNumberOf(colour);
  if (bit <= 0) return Bit7Colour;
  return BitColoursInBitOrder[bit - 1];
}

}  // namespace PulseColour_ns
