// Points, pulse ranges and iterator ranges over the pulse store.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "large_block_allocator.h"
#include "taprocore.h"

namespace TapeInformation_ns {

// A pulse length in samples (for TAP files, processor clock cycles). Every
// reader refuses a pulse longer than 32 bits, the longest any format holds
// (a CSW long pulse; a TAP length has 24 bits), so four bytes keep any
// pulse. Sums of pulses are taken in std::int64_t.
using PulseLength = std::uint32_t;
using PulseStore = std::vector<PulseLength, LargeBlock_ns::LargeBlockAllocator<PulseLength>>;
using PulseConstIter = PulseStore::const_iterator;
using PulseIterRange = std::pair<PulseConstIter, PulseConstIter>;

// A half-open range of points, Start up to End - 1. Not checked on construction.
class PulseRange {
 public:
  long long Start;
  long long End;

  constexpr PulseRange(long long start, long long end) noexcept : Start(start), End(end) {}
  constexpr explicit PulseRange(::PulseRange const& range) noexcept : Start(range.Start), End(range.End) {}
  constexpr long long size() const noexcept { return End - Start; }
  constexpr ::PulseRange ToRecord() const noexcept { return ::PulseRange{Start, End}; }
};

}  // namespace TapeInformation_ns
