/*
 * Keeps a pyramid of summaries over the series, so a span's shortest and longest pulse and main
 * colour come from a few nodes instead of every pulse. Level 0 holds one Node per bucket of 1 <<
 * SmallestLevel pulses, read from the series; each higher level merges pairs from the level below,
 * ending in a single node. Invalidate drops the pyramid, and Prepare builds it on the next Column.
 * Update rebuilds only the nodes over changed pulses, or invalidates when the count changed. A
 * node's colour is the heavier of its two children's, so it approximates the true dominant colour.
 */
#include "charts/zoom_summary.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Charts_ns {

namespace Private_ns {

// The colours met in a span and how many pulses each covers. A column meets
// few colours; past the table's room the lightest entry gives way, which
// only matters when no colour covers much of the column anyway.
class ColourTally {
 public:
  void Add(std::int32_t colour, std::uint64_t weight) {
    // A linear search suits the few colours a span usually meets.
    for (std::size_t index = 0; index < used; ++index)
      if (entries[index].colour == colour) {
        entries[index].weight += weight;
        return;
      }
    // New colours take free entries first.
    if (used < entries.size()) {
      entries[used++] = {colour, weight};
      return;
    }
    auto* lightest = std::min_element(entries.begin(), entries.end(),
                                      [](Entry const& a, Entry const& b) { return a.weight < b.weight; });
    // With the table full, a newcomer replaces the lightest entry only if it is heavier, and the
    // replaced weight is lost.
    if (lightest->weight < weight) *lightest = {colour, weight};
  }
  // The heaviest colour (the first met of equals) and its weight.
  std::pair<std::int32_t, std::uint64_t> Dominant() const {
    // Only used entries are searched; max_element returns the first of equal weights.
    auto const* heaviest = std::max_element(entries.begin(), entries.begin() + used,
                                            [](Entry const& a, Entry const& b) { return a.weight < b.weight; });
    // An empty tally reports colour 0 with weight 0.
    return heaviest == entries.begin() + used ? std::pair<std::int32_t, std::uint64_t>{0, 0}
                                              : std::pair{heaviest->colour, heaviest->weight};
  }

 private:
  struct Entry {
    std::int32_t colour;
    std::uint64_t weight;
  };
  std::array<Entry, 32> entries{};
  std::size_t used = 0;
};

// The lengths and colours of a span, pulse by pulse or bucket by bucket.
struct Accumulator {
  // Starting at the largest value lets the first length set the minimum.
  std::uint32_t minimum = std::numeric_limits<std::uint32_t>::max();
  std::uint32_t maximum = 0;
  ColourTally colours;
  bool empty = true;

  void Add(std::uint32_t low, std::uint32_t high, std::int32_t colour, std::uint64_t weight) {
    minimum = std::min(minimum, low);
    maximum = std::max(maximum, high);
    colours.Add(colour, weight);
    empty = false;
  }
  // Read a bucket's worth at a time: the lengths' extremes in a loop the
  // compiler vectorises, the colours as runs, so a tape just opened (one
  // colour throughout) costs one tally entry a bucket.
  void AddPulses(BarSeriesInterface const& series, std::int64_t first, std::int64_t end) {
    constexpr std::int64_t Chunk = 64;
    // Each chunk of up to 64 pulses is read into these stack rows with one ReadBars call.
    std::array<std::uint32_t, Chunk> lengths;
    std::array<std::int32_t, Chunk> colourRow;
    for (std::int64_t start = first; start < end; start += Chunk) {
      auto const size = static_cast<std::size_t>(std::min(Chunk, end - start));
      series.ReadBars(start, start + static_cast<std::int64_t>(size), lengths.data(), colourRow.data());
      // Locals keep the min and max loop free of member stores.
      std::uint32_t low = minimum;
      std::uint32_t high = maximum;
      for (std::size_t index = 0; index < size; ++index) {
        low = std::min(low, lengths[index]);
        high = std::max(high, lengths[index]);
      }
      minimum = low;
      maximum = high;
      AddColourRuns(colourRow.data(), size);
    }
  }
  void AddColourRuns(std::int32_t const* colourRow, std::size_t size) {
    for (std::size_t runStart = 0; runStart < size;) {
      std::size_t runEnd = runStart + 1;
      while (runEnd < size && colourRow[runEnd] == colourRow[runStart]) ++runEnd;
      colours.Add(colourRow[runStart], runEnd - runStart);
      empty = false;
      runStart = runEnd;
    }
  }
};

}  // namespace Private_ns

ZoomSummary::ZoomSummary(BarSeriesInterface const& series) : series(series) {}

ZoomSummary::Node ZoomSummary::FromPulses(std::int64_t first, std::int64_t end) const {
  Private_ns::Accumulator span;
  span.AddPulses(series, first, end);
  auto const [colour, weight] = span.colours.Dominant();
  // The tally's weight is narrowed to 32 bits to fit the node.
  return {span.minimum, span.maximum, colour, static_cast<std::uint32_t>(weight)};
}

ZoomSummary::Node ZoomSummary::Merge(Node const& left, Node const& right) {
  // Equal colours add their weights. Otherwise the heavier side wins, and ties keep the left: red
  // 40 beside blue 60 gives blue 60.
  Node merged{std::min(left.minimum, right.minimum), std::max(left.maximum, right.maximum), left.colour, left.weight};
  if (left.colour == right.colour) merged.weight = left.weight + right.weight;
  else if (right.weight > left.weight) merged = {merged.minimum, merged.maximum, right.colour, right.weight};
  return merged;
}

void ZoomSummary::BuildLevelFrom(std::size_t level, std::int64_t firstNode, std::int64_t endNode) const {
  auto& nodes = levels[level];
  for (std::int64_t node = firstNode; node < endNode; ++node) {
    auto const index = static_cast<std::size_t>(node);
    if (level == 0) {
      std::int64_t const first = node << SmallestLevel;
      // The last bucket stops at count, so it may hold fewer pulses.
      nodes[index] = FromPulses(first, std::min(count, first + (std::int64_t{1} << SmallestLevel)));
      continue;
    }
    auto const& below = levels[level - 1];
    // A level with an odd count has a last node with one child, which is copied up unchanged.
    nodes[index] = 2 * index + 1 < below.size() ? Merge(below[2 * index], below[2 * index + 1]) : below[2 * index];
  }
}

void ZoomSummary::Rebuild() {
  Invalidate();
  Prepare();
}

void ZoomSummary::Invalidate() {
  count = series.Count();
  levels.clear();
  // Clearing current makes the next Prepare build afresh.
  current = false;
}

void ZoomSummary::Prepare() const {
  if (current) return;
  current = true;
  // Rounds up to whole buckets; an empty series gives no levels at all. For example, 5 buckets
  // build levels of 5, 3, 2 and 1 nodes.
  std::int64_t nodes = (count + (std::int64_t{1} << SmallestLevel) - 1) >> SmallestLevel;
  while (nodes > 0) {
    levels.emplace_back(static_cast<std::size_t>(nodes));
    BuildLevelFrom(levels.size() - 1, 0, nodes);
    if (nodes == 1) break;
    nodes = (nodes + 1) / 2;
  }
}

void ZoomSummary::Update(std::int64_t first, std::int64_t end) {
  // A changed count changes the bucket layout, so the whole pyramid is dropped until the next
  // Column.
  if (series.Count() != count) {
    Invalidate();
    return;
  }
  // With nothing built there is nothing to update; Prepare will read the new values.
  if (!current) return;
  first = std::max<std::int64_t>(first, 0);
  end = std::min(end, count);
  if (first >= end) return;
  std::int64_t firstNode = first >> SmallestLevel;
  std::int64_t lastNode = (end - 1) >> SmallestLevel;
  // Levels are rebuilt from 0 upward, since each reads the one below. The node range halves at
  // every level.
  for (std::size_t level = 0; level < levels.size(); ++level, firstNode >>= 1, lastNode >>= 1)
    BuildLevelFrom(level, firstNode, lastNode + 1);
}

ColumnSummary ZoomSummary::Column(std::int64_t first, std::int64_t end) const {
  first = std::max<std::int64_t>(first, 0);
  end = std::min(end, count);
  if (first >= end) return {};
  Prepare();
  constexpr std::int64_t Smallest = std::int64_t{1} << SmallestLevel;
  Private_ns::Accumulator span;
  // Single pulses up to the first bucket boundary, then the largest whole
  // bucket that starts at the position and ends inside the span.
  std::int64_t position = std::min(end, (first + Smallest - 1) / Smallest * Smallest);
  span.AddPulses(series, first, position);
  // Continues while a whole bucket, or the tape's shorter last bucket, fits before end.
  while (position < end && std::min(count, position + Smallest) <= end) {
    std::size_t level = 0;
    for (;;) {
      std::int64_t const larger = Smallest << (level + 1);
      // Climbs while the next level exists, is aligned at position and ends inside the span. For
      // bucket size S, position 4S and end 12S, it stops at the 4S-wide node for 4S .. 8S; from 8S
      // the 8S-wide node would end at 16S, so it takes 8S .. 12S.
      if (level + 1 >= levels.size() || position % larger != 0 || std::min(count, position + larger) > end) break;
      ++level;
    }
    Node const& node = levels[level][static_cast<std::size_t>(position >> Level(level))];
    span.Add(node.minimum, node.maximum, node.colour, node.weight);
    // Capped at count because the last node may be shorter than its level's width.
    position = std::min(count, position + (Smallest << level));
  }
  // Pulses after the last whole node are read one by one.
  span.AddPulses(series, position, end);
  return {span.minimum, span.maximum, span.colours.Dominant().first, false};
}

std::size_t ZoomSummary::MemoryBytes() const {
  // Capacities count the memory held, not only the nodes in use.
  std::size_t bytes = sizeof(*this) + levels.capacity() * sizeof(levels[0]);
  for (auto const& level : levels) bytes += level.capacity() * sizeof(Node);
  return bytes;
}

}  // namespace Charts_ns
