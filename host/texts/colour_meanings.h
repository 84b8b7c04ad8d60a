// What each colour of the palette means, for the chart's legend and the
// hover text. The values are the engine's palette; an uncoloured pulse
// carries the gap colour, so that entry names both.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace Texts_ns {

struct ColourMeaning {
  std::int32_t colour;  // 0x00BBGGRR
  char const* meaning;
};

// In the legend's order.
std::span<ColourMeaning const> ColourMeanings();
// The meaning of a colour; a colour outside the palette is a special colour.
QString MeaningOfColour(std::int32_t colour);
// The bit position (0 the least significant) a data bit colour stands for.
std::optional<int> BitOfColour(std::int32_t colour);

}  // namespace Texts_ns
