#include "texts/colour_meanings.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "pulse_colours.h"

namespace Texts_ns {

namespace {

using namespace PulseColour_ns;

constexpr std::array<ColourMeaning, 16> Meanings{{
    {CarrierToneColour, "Carrier tone"},
    {GapColour, "Gap, or not yet coloured"},
    {DataStartMarkColour, "Data start mark"},
    {DataEndMarkColour, "Data end mark"},
    {SequenceOfPulsesColour, "Sequence of pulses"},
    {StartBitColour, "Start bit or byte start mark"},
    {ParityBitColour, "Parity bit"},
    {StopBitColour, "Stop bit"},
    {Bit7Colour, "Data bit 7 (most significant)"},
    {Bit6Colour, "Data bit 6"},
    {Bit5Colour, "Data bit 5"},
    {Bit4Colour, "Data bit 4"},
    {Bit3Colour, "Data bit 3"},
    {Bit2Colour, "Data bit 2"},
    {Bit1Colour, "Data bit 1"},
    {Bit0Colour, "Data bit 0 (least significant)"},
}};

}  // namespace

std::span<ColourMeaning const> ColourMeanings() { return Meanings; }

QString MeaningOfColour(std::int32_t colour) {
  auto const found =
      std::find_if(Meanings.begin(), Meanings.end(), [colour](ColourMeaning const& m) { return m.colour == colour; });
  return found != Meanings.end() ? QString::fromLatin1(found->meaning) : QStringLiteral("Special colour");
}

std::optional<int> BitOfColour(std::int32_t colour) {
  auto const& bits = BitColoursInBitOrder;
  auto const found = std::find(std::begin(bits), std::end(bits), colour);
  if (found == std::end(bits)) return std::nullopt;
  return static_cast<int>(std::distance(std::begin(bits), found));
}

}  // namespace Texts_ns
