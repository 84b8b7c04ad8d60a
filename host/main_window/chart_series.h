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
  // pulse has the entered colour.
  void Append(std::int64_t length) {
    if (length < 0 || length > std::numeric_limits<std::uint32_t>::max()) RefuseLength();
    // More pulses than the summary said: the store moves, so the faulting
    // in of the old one ends first.
    if (lengths.size() == lengths.capacity()) [[unlikely]]
      ahead.Wait();
    lengths.push_back(static_cast<std::uint32_t>(length));
  }
  void SetColour(std::int64_t first, std::int64_t end, std::int32_t colour);
  void Clear();

 private:
  [[noreturn]] static void RefuseLength();
  // Keeps a colour for each of the bars before `end`, those not kept yet
  // the entered one.
  void MakeColours(std::int64_t end) const;

  // 4 bytes a pulse, reserved once from the summary's count of pulses.
  std::vector<std::uint32_t, LargeBlock_ns::LargeBlockAllocator<std::uint32_t>> lengths;
  // The colours of the first bars; the rest have the entered colour. An
  // opening so touches no colour memory at all: it is made, another 4 bytes
  // a pulse, when the tape is first coloured (or its colours read in place).
  mutable std::vector<std::int32_t, LargeBlock_ns::LargeBlockAllocator<std::int32_t>> colours;
  // Last, so that it ends before the lengths are released.
  HostApplication_ns::WorkAhead ahead;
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
