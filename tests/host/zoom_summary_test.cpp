// The zoom summary against a plain scan of the pulses: random series of
// coloured runs (as a coloured tape is), spans of every alignment, and the
// summary after recolouring against one built afresh.
#include <QtTest>

#include <algorithm>
#include <map>
#include <random>

#include "charts/zoom_summary.h"

using namespace Charts_ns;

namespace {

class RandomSeries final : public BarSeriesInterface {
 public:
  RandomSeries(std::int64_t count, std::uint32_t seed) : random(seed) {
    std::uniform_int_distribution<std::uint32_t> length(1, 5000);
    std::uniform_int_distribution<int> runLength(1, 300);
    std::uniform_int_distribution<int> palette(0, 5);
    while (static_cast<std::int64_t>(lengths.size()) < count) {
      int const run = runLength(random);
      std::int32_t const colour = Colours[static_cast<std::size_t>(palette(random))];
      for (int pulse = 0; pulse < run && static_cast<std::int64_t>(lengths.size()) < count; ++pulse) {
        lengths.push_back(length(random));
        colours.push_back(colour);
      }
    }
  }
  std::int64_t Count() const override { return static_cast<std::int64_t>(lengths.size()); }
  double Value(std::int64_t bar) const override { return lengths[static_cast<std::size_t>(bar)]; }
  std::int32_t Colour(std::int64_t bar) const override { return colours[static_cast<std::size_t>(bar)]; }
  QString Label(std::int64_t) const override { return {}; }

  void Recolour(std::int64_t first, std::int64_t end, std::int32_t colour) {
    std::fill(colours.begin() + first, colours.begin() + end, colour);
  }
  std::pair<std::int64_t, std::int64_t> RandomSpan() {
    std::uniform_int_distribution<std::int64_t> position(0, Count());
    auto a = position(random), b = position(random);
    return {std::min(a, b), std::max(a, b)};
  }

  static constexpr std::array<std::int32_t, 6> Colours{0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0x808080};
  std::mt19937 random;

 private:
  std::vector<std::uint32_t> lengths;
  std::vector<std::int32_t> colours;
};

struct Scan {
  std::uint32_t minimum = ~0u, maximum = 0;
  std::map<std::int32_t, std::int64_t> colours;
};

Scan ScanOf(RandomSeries const& series, std::int64_t first, std::int64_t end) {
  Scan scan;
  for (std::int64_t bar = first; bar < end; ++bar) {
    auto const length = static_cast<std::uint32_t>(series.Value(bar));
    scan.minimum = std::min(scan.minimum, length);
    scan.maximum = std::max(scan.maximum, length);
    ++scan.colours[series.Colour(bar)];
  }
  return scan;
}

// Lengths exact; the colour one of the span's, and the one covering most of
// it whenever one clearly does (the buckets' counts are approximate).
void CompareWithScan(ZoomSummary const& summary, RandomSeries const& series, std::int64_t first, std::int64_t end) {
  ColumnSummary const column = summary.Column(first, end);
  Scan const scan = ScanOf(series, first, end);
  QVERIFY2(!column.empty, qPrintable(QStringLiteral("%1..%2").arg(first).arg(end)));
  QCOMPARE(column.minimum, scan.minimum);
  QCOMPARE(column.maximum, scan.maximum);
  QVERIFY(scan.colours.contains(column.colour));
  auto const heaviest = std::max_element(scan.colours.begin(), scan.colours.end(),
                                         [](auto const& a, auto const& b) { return a.second < b.second; });
  if (heaviest->second * 3 >= (end - first) * 2) QCOMPARE(column.colour, heaviest->first);
}

}  // namespace

class ZoomSummaryTest : public QObject {
  Q_OBJECT

 private slots:
  void spans_match_a_scan_data() {
    QTest::addColumn<qint64>("count");
    QTest::newRow("shorter than a bucket") << qint64(37);
    QTest::newRow("exactly one bucket") << qint64(64);
    QTest::newRow("a partial last bucket") << qint64(1000);
    QTest::newRow("many levels") << qint64(200003);
  }

  void spans_match_a_scan() {
    QFETCH(qint64, count);
    RandomSeries series(count, static_cast<std::uint32_t>(count));
    ZoomSummary summary(series);
    summary.Rebuild();
    for (int trial = 0; trial < 300; ++trial) {
      auto const [first, end] = series.RandomSpan();
      if (first == end) continue;
      CompareWithScan(summary, series, first, end);
      if (QTest::currentTestFailed()) return;
    }
    CompareWithScan(summary, series, 0, count);
  }

  void empty_and_outside_spans_are_empty() {
    RandomSeries series(500, 7);
    ZoomSummary summary(series);
    QVERIFY(summary.Column(0, 10).empty);  // not built yet
    summary.Rebuild();
    QVERIFY(summary.Column(10, 10).empty);
    QVERIFY(summary.Column(20, 10).empty);
    QVERIFY(summary.Column(500, 900).empty);
    // Clamped to the series.
    QCOMPARE(summary.Column(-100, 900).maximum, summary.Column(0, 500).maximum);
    RandomSeries none(0, 1);
    ZoomSummary nothing(none);
    nothing.Rebuild();
    QVERIFY(nothing.Column(0, 1).empty);
    QCOMPARE(nothing.MemoryBytes() < 1024, true);
  }

  void a_single_run_has_its_colour() {
    RandomSeries series(100000, 3);
    series.Recolour(1234, 90000, 0x123456);
    ZoomSummary summary(series);
    summary.Rebuild();
    QCOMPARE(summary.Column(1234, 90000).colour, 0x123456);
    QCOMPARE(summary.Column(5000, 5001).colour, 0x123456);
  }

  void update_matches_a_fresh_build() {
    RandomSeries series(300001, 11);
    ZoomSummary updated(series);
    updated.Rebuild();
    for (int change = 0; change < 40; ++change) {
      auto const [first, end] = series.RandomSpan();
      series.Recolour(first, end, RandomSeries::Colours[static_cast<std::size_t>(change) % 6]);
      updated.Update(first, end);
    }
    ZoomSummary fresh(series);
    fresh.Rebuild();
    for (int trial = 0; trial < 300; ++trial) {
      auto const [first, end] = series.RandomSpan();
      ColumnSummary const a = updated.Column(first, end), b = fresh.Column(first, end);
      QCOMPARE(a.colour, b.colour);
      QCOMPARE(a.minimum, b.minimum);
      QCOMPARE(a.maximum, b.maximum);
    }
    CompareWithScan(updated, series, 0, series.Count());
  }

  // After Invalidate the summary is worked out when first read; changes
  // made meanwhile are in it.
  void an_invalidated_summary_is_built_when_read() {
    RandomSeries series(100003, 17);
    ZoomSummary summary(series);
    summary.Rebuild();
    series.Recolour(0, series.Count(), RandomSeries::Colours[0]);
    summary.Invalidate();
    QVERIFY(!summary.IsCurrent());
    series.Recolour(2000, 70000, RandomSeries::Colours[3]);
    summary.Update(2000, 70000);
    QVERIFY(!summary.IsCurrent());
    CompareWithScan(summary, series, 0, series.Count());
    QVERIFY(summary.IsCurrent());
    for (int trial = 0; trial < 200; ++trial) {
      auto const [first, end] = series.RandomSpan();
      CompareWithScan(summary, series, first, end);
    }
  }

  void memory_is_a_fraction_of_the_pulses() {
    RandomSeries series(1 << 20, 5);
    ZoomSummary summary(series);
    summary.Rebuild();
    // Two nodes of 16 bytes for every 64 pulses, at most.
    QVERIFY(summary.MemoryBytes() >= (std::size_t{1} << 20) / 64 * 16);
    QVERIFY(summary.MemoryBytes() <= (std::size_t{1} << 20) / 64 * 32 + 4096);
  }
};

QTEST_GUILESS_MAIN(ZoomSummaryTest)
#include "zoom_summary_test.moc"
