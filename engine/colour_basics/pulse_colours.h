// The colours that give points their meaning. Values are 0x00BBGGRR (red in
// the lowest byte). Searches, the TZX writer and the colours file recognise
// coloured points by exact equality with these values, so they never change.
#pragma once

#include <cstdint>

namespace PulseColour_ns {

using Colour = std::int32_t;

inline constexpr Colour CarrierToneColour = 0x808080;
inline constexpr Colour GapColour = 0x00FFFF;
inline constexpr Colour DataStartMarkColour = 0x808000;
inline constexpr Colour DataEndMarkColour = 0xF0CAA6;
inline constexpr Colour SequenceOfPulsesColour = 0x000080;
// Start bit (KCS family) and byte start mark (Commodore).
inline constexpr Colour StartBitColour = 0xFFFFFF;
inline constexpr Colour ParityBitColour = 0xC0DCC0;
inline constexpr Colour StopBitColour = 0x000000;

// The colour of a data bit tells its position in the byte (bit 0 the least
// significant), never its value.
enum BitColour : std::int32_t {
  Bit0Colour = 0xFF0000,
  Bit1Colour = 0xFFFF00,
  Bit2Colour = 0x800000,
  Bit3Colour = 0x008080,
  Bit4Colour = 0x00FF00,
  Bit5Colour = 0xFF00FF,
  Bit6Colour = 0x800080,
  Bit7Colour = 0x0000FF,
};

// Bit colours in bit order, bit 0 first.
inline constexpr BitColour BitColoursInBitOrder[8] = {Bit0Colour, Bit1Colour, Bit2Colour, Bit3Colour,
                                                      Bit4Colour, Bit5Colour, Bit6Colour, Bit7Colour};

// Data sent bit 0 first: bit n to bit n + 1, bit 7 back to bit 0. Any value
// that is not bit 1 to bit 7 (bit 0 included) gives bit 1.
BitColour NextColour0To7(BitColour colour) noexcept;
// Data sent bit 7 first: bit n to bit n - 1, bit 0 back to bit 7. Any value
// that is not bit 1 to bit 7 (bit 0 included) gives bit 7.
BitColour NextColour7To0(BitColour colour) noexcept;

}  // namespace PulseColour_ns
