// Runs the signal chain over a whole recording and hands its edges on in
// order. A long recording is converted in two parts at once, on two
// threads (see LaterPart); the edges are those of a single pass either way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "later_part.h"
#include "tape_signal_chain.h"

namespace Converter_ns {

struct EdgeSearchOptions {
  std::size_t blockFrames = 16384;
  // Where the later part takes over, in blocks: none picks the middle of a
  // long recording when the machine has a second core; 0 is one pass.
  std::optional<std::uint64_t> meetingBlock;
  std::uint64_t settlingBlocks = 8;  // the later part starts this far before the meeting point
  std::uint64_t checkedBlocks = 64;  // boundaries compared before the earlier part goes on alone
};

struct EdgeSearchResult {
  int initialPolarity = 0;          // see EdgeDetector::InitialPolarity
  std::uint64_t joinedAtBlock = 0;  // where the later part took over; 0 when one pass found every edge
};

EdgeSearchResult SearchEdges(std::string const& wavPath, TapeSignalChainOptions const& chain, EdgeTaker const& take,
                             EdgeSearchOptions const& options = {});

}  // namespace Converter_ns
