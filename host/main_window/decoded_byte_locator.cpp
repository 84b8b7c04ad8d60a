#include "main_window/decoded_byte_locator.h"

#include <algorithm>

#include "texts/colour_meanings.h"

namespace MainWindow_ns {

namespace {

constexpr int BitsPerByte = 8;

bool IsDataBit(std::int32_t colour) { return Texts_ns::BitOfColour(colour).has_value(); }

}  // namespace

std::vector<std::int64_t> const& DecodedByteLocator::ByteStartsOf(FoundBlockRecord const& block,
                                                                  PulseSeries const& pulses) {
  auto const known = byteStarts.find(block.number);
  if (known != byteStarts.end()) return known->second;
  std::vector<std::int64_t> starts;
  std::int64_t bits = 0;
  std::int32_t previous = -1;
  std::int64_t const end = std::min(block.data.End, pulses.Count());
  for (std::int64_t point = block.data.Start; point < end; ++point) {
    std::int32_t const colour = pulses.Colour(point);
    bool const startsBit = IsDataBit(colour) && (point == block.data.Start || colour != previous);
    previous = colour;
    if (!startsBit) continue;
    if (bits++ % BitsPerByte == 0) starts.push_back(point);
  }
  return byteStarts.emplace(block.number, std::move(starts)).first->second;
}

std::optional<DecodedBit> DecodedByteLocator::BitAt(FoundBlockRecords const& blocks, PulseSeries const& pulses,
                                                    std::int64_t pulse) {
  if (pulse < 0 || pulse >= pulses.Count()) return std::nullopt;
  std::optional<int> const position = Texts_ns::BitOfColour(pulses.Colour(pulse));
  std::optional<std::int64_t> const index = blocks.BlockWithDataAt(pulse);
  if (!position || !index) return std::nullopt;
  FoundBlockRecord const& block = blocks[*index];
  std::vector<std::int64_t> const& starts = ByteStartsOf(block, pulses);
  auto const next = std::upper_bound(starts.begin(), starts.end(), pulse);
  auto const byte = static_cast<std::int64_t>(next - starts.begin()) - 1;
  if (byte < 0 || byte >= static_cast<std::int64_t>(block.bytes.size())) return std::nullopt;
  std::uint8_t const value = block.bytes[static_cast<std::size_t>(byte)];
  return DecodedBit{block.number, byte, value, *position, (value >> *position) & 1};
}

}  // namespace MainWindow_ns
