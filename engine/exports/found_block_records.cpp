#include "exports/found_block_records.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace ExportsFromMP_ns::Private_ns {

namespace {

::FoundBlock RecordOf(BlockFinder_ns::FoundBlock const& block) noexcept {
  BlockFinder_ns::BlockTimings const& t = block.timings;
  return ::FoundBlock{.kind = block.kind,
                      .encoding = block.encoding,
                      .checksum = block.checksum,
                      .bitsInLastByte = block.bitsInLastByte,
                      .startSeconds = block.startSeconds,
                      .pilot = block.pilot.ToRecord(),
                      .sync = block.sync.ToRecord(),
                      .data = block.data.ToRecord(),
                      .gap = block.gap.ToRecord(),
                      .pilotPulseTStates = t.pilotPulse,
                      .pilotPulses = t.pilotPulses,
                      .sync1TStates = t.sync1,
                      .sync2TStates = t.sync2,
                      .zeroPulseTStates = t.zeroPulse,
                      .onePulseTStates = t.onePulse,
                      .baudRate = block.baudRate,
                      .bytes = block.bytes.data(),
                      .byteCount = static_cast<std::int64_t>(block.bytes.size()),
                      .name = block.name.c_str(),
                      .suspectPulses = block.suspectPulses.data(),
                      .suspectCount = static_cast<std::int64_t>(block.suspectPulses.size())};
}

}  // namespace

BlockFinderResult FoundBlockRecords::Keep(BlockFinder_ns::FoundBlocks found) {
  Clear();
  blocks = std::move(found);
  records.reserve(blocks.size());
  for (BlockFinder_ns::FoundBlock const& block : blocks) records.push_back(RecordOf(block));
  return {records.data(), static_cast<std::int64_t>(records.size()), nullptr};
}

BlockFinder_ns::FoundBlocks FoundBlockRecords::Chosen(const std::int64_t* indices, std::int64_t count) const {
  if (blocks.empty()) throw std::logic_error("No blocks have been found");
  if (indices == nullptr || count <= 0) throw std::invalid_argument("No found blocks were chosen");
  auto const found = static_cast<std::int64_t>(blocks.size());
  BlockFinder_ns::FoundBlocks chosen;
  chosen.reserve(static_cast<std::size_t>(count));
  for (std::int64_t const* index = indices; index != indices + count; ++index) {
    if (*index < 0 || *index >= found)
      throw std::out_of_range("Block " + std::to_string(*index) + " is not one of the " + std::to_string(found) +
                              " blocks found");
    chosen.push_back(blocks[static_cast<std::size_t>(*index)]);
  }
  return chosen;
}

void FoundBlockRecords::Clear() noexcept {
  records.clear();
  blocks.clear();
}

}  // namespace ExportsFromMP_ns::Private_ns
