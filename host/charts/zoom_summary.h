// A pyramid over a bar series, so that a chart drawing a whole tape reads a
// few nodes per pixel column instead of every pulse: buckets of 64, 128, ...
// pulses, each with its shortest and longest pulse and the colour covering
// most of it. Values are whole lengths of up to 32 bits, as pulses are.
#pragma once

#include <cstdint>
#include <vector>

#include "charts/bar_series.h"

namespace Charts_ns {

// What a span of pulses shows in one pixel column.
struct ColumnSummary {
  std::uint32_t minimum = 0;
  std::uint32_t maximum = 0;
  std::int32_t colour = 0;  // 0x00BBGGRR, the one covering most pulses
  bool empty = true;
};

class ZoomSummary {
 public:
  explicit ZoomSummary(BarSeriesInterface const& series);

  // Reads the whole series again at once.
  void Rebuild();
  // The whole series changed (a tape loaded, every colour replaced): the
  // summary is worked out again when first read, so that the first page of
  // a new tape, which reads pulses directly, is painted without waiting.
  void Invalidate();
  bool IsCurrent() const { return current; }
  // Works the summary out now if it is out of date.
  void Prepare() const;
  // The colours (or lengths) of bars first .. end changed: only the buckets
  // holding them are worked out again.
  void Update(std::int64_t first, std::int64_t end);
  // The span first .. end (one past the last): whole buckets where they fit,
  // single pulses at the unaligned edges.
  ColumnSummary Column(std::int64_t first, std::int64_t end) const;
  std::int64_t Count() const { return count; }
  std::size_t MemoryBytes() const;

  // Pulses in the smallest bucket: below it a column reads pulses directly.
  static constexpr int SmallestLevel = 6;

 private:
  struct Node {
    std::uint32_t minimum;
    std::uint32_t maximum;
    std::int32_t colour;
    std::uint32_t weight;  // pulses of that colour, counted exactly in the smallest buckets
  };

  Node FromPulses(std::int64_t first, std::int64_t end) const;
  static Node Merge(Node const& left, Node const& right);
  void BuildLevelFrom(std::size_t level, std::int64_t firstNode, std::int64_t endNode) const;
  int Level(std::size_t index) const { return SmallestLevel + static_cast<int>(index); }

  BarSeriesInterface const& series;
  std::int64_t count = 0;
  // A cache of the series, filled when first read after an Invalidate.
  mutable std::vector<std::vector<Node>> levels;  // levels[0] holds buckets of 2^SmallestLevel pulses
  mutable bool current = true;
};

}  // namespace Charts_ns
