// The window's two chart series, kept in plain arrays. The pulse series is
// the only store of point colours: bar i is point i, its colour the point's.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "application/work_ahead.h"
#include "charts/bar_series.h"
#include "large_block_allocator.h"

namespace MainWindow_ns {

inline constexpr std::int32_t EnteredPulseColour = 0x00FFFF;

class PulseSeries final : public Charts_ns::BarSeriesInterface {
 public:
  std::int64_t Count() const override { return static_cast<std::int64_t>(lengths.size()); }
  double Value(std::int64_t bar) const override;
  std::int32_t Colour(std::int64_t bar) const override;
  QString Label(std::int64_t bar) const override;
  void ReadBars(std::int64_t first, std::int64_t end, std::uint32_t* lengths, std::int32_t* colours) const override;

  std::int64_t Length(std::int64_t bar) const;
  // The colours of the bars [first, end), read in place.
  std::span<std::int32_t const> Colours(std::int64_t first, std::int64_t end) const;
  void Reserve(std::int64_t bars);
  // Refuses a length that is negative or longer than 32 bits: no tape holds
  // one. Inline: an opening appends every pulse, one call at a time. The
  // pulse's colour is the entered one, set ahead or when first read.
  void Append(std::int64_t length) {
    if (length < 0 || length > std::numeric_limits<std::uint32_t>::max()) RefuseLength();
    lengths.push_back(static_cast<std::uint32_t>(length));
  }
  void SetColour(std::int64_t first, std::int64_t end, std::int32_t colour);
  void Clear();

 private:
  [[noreturn]] static void RefuseLength();
  // Every read or change of the colours comes through here first: it waits
  // for the colours made ahead and gives any pulse beyond them the entered
  // colour.
  void SettleColours() const;

  // 8 bytes a pulse: its length and its colour, each reserved once from the
  // summary's count of pulses.
  std::vector<std::uint32_t, LargeBlock_ns::LargeBlockAllocator<std::uint32_t>> lengths;
  // Made on another core while the engine reads the tape, with the faulting
  // in of the lengths' memory; so settled even on a const read.
  mutable std::vector<std::int32_t, LargeBlock_ns::LargeBlockAllocator<std::int32_t>> colours;
  // Last, so that it ends before the stores are released.
  mutable HostApplication_ns::WorkAhead ahead;
};

class AnalysisSeries final : public Charts_ns::BarSeriesInterface {
 public:
  std::int64_t Count() const override;
  double Value(std::int64_t bar) const override;
  std::int32_t Colour(std::int64_t bar) const override;
  QString Label(std::int64_t bar) const override;

  void Append(std::int64_t wavelength, std::int32_t count, std::int32_t colour);
  void Clear();

 private:
  struct Bar {
    std::int64_t wavelength;
    std::int32_t count;
    std::int32_t colour;
  };
  std::vector<Bar> bars;
};

}  // namespace MainWindow_ns
