// Which decoded byte and bit a pulse belongs to, read from the colours of a
// found block's data: each maximal run of one data bit colour is one bit
// (neighbouring bits always differ in colour), eight bits a byte. Each
// block's byte starts are found once, when first asked for, and forgotten
// when colours change, so that hovering costs a search, not a walk.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "main_window/chart_series.h"
#include "main_window/found_block_records.h"

namespace MainWindow_ns {

struct DecodedBit {
  std::int64_t blockNumber;  // as the Blocks page numbers it
  std::int64_t byteOffset;   // in the block's bytes
  std::uint8_t byteValue;
  int bitPosition;  // 0 the least significant
  int bitValue;
};

class DecodedByteLocator {
 public:
  // None unless the pulse lies in a found block's data, coloured as a data bit
  // of one of its bytes.
  std::optional<DecodedBit> BitAt(FoundBlockRecords const& blocks, PulseSeries const& pulses, std::int64_t pulse);
  void Forget() { byteStarts.clear(); }

 private:
  std::vector<std::int64_t> const& ByteStartsOf(FoundBlockRecord const& block, PulseSeries const& pulses);

  std::unordered_map<std::int64_t, std::vector<std::int64_t>> byteStarts;  // by block number
};

}  // namespace MainWindow_ns
