// The window's pulse store on its own. An opening keeps only the lengths,
// with their memory faulted in on another thread; a colour is kept only
// from the first change, every other pulse having the entered one. Every
// read must see that whole, whether the summary's count was right, too low
// or too high, and whether the tape is coloured, reserved again or cleared
// while that thread still runs.
#include <QtTest>

#include <vector>

#include "main_window/chart_series.h"

using MainWindow_ns::EnteredPulseColour;
using MainWindow_ns::PulseSeries;

namespace {

std::uint32_t LengthOf(std::int64_t pulse) { return static_cast<std::uint32_t>(9 + pulse % 17); }

void AppendPulses(PulseSeries& series, std::int64_t from, std::int64_t end) {
  for (std::int64_t pulse = from; pulse < end; ++pulse) series.Append(LengthOf(pulse));
}

// `count` colours: the entered one, but `colour` from `first` to before `end`.
std::vector<std::int32_t> EnteredExcept(std::size_t count, std::size_t first, std::size_t end, std::int32_t colour) {
  std::vector<std::int32_t> colours(count, EnteredPulseColour);
  std::fill(colours.begin() + static_cast<std::ptrdiff_t>(first), colours.begin() + static_cast<std::ptrdiff_t>(end),
            colour);
  return colours;
}

// Both through ReadBars and one bar at a time.
void CheckBars(PulseSeries const& series, std::vector<std::int32_t> const& expectedColours) {
  auto const count = static_cast<std::int64_t>(expectedColours.size());
  QCOMPARE(series.Count(), count);
  std::vector<std::uint32_t> lengths(expectedColours.size());
  std::vector<std::int32_t> colours(expectedColours.size());
  series.ReadBars(0, count, lengths.data(), colours.data());
  QCOMPARE(colours, expectedColours);
  for (std::int64_t pulse = 0; pulse < count; ++pulse) {
    QCOMPARE(lengths[static_cast<std::size_t>(pulse)], LengthOf(pulse));
    QCOMPARE(series.Colour(pulse), expectedColours[static_cast<std::size_t>(pulse)]);
  }
  QCOMPARE(static_cast<std::int64_t>(series.Colours(0, count).size()), count);
}

}  // namespace

class PulseSeriesTest : public QObject {
  Q_OBJECT

 private slots:
  // Large enough that the colours take a while on the other thread.
  void every_pulse_has_the_entered_colour_data() {
    QTest::addColumn<qint64>("reserved");
    QTest::addColumn<qint64>("appended");
    QTest::newRow("as counted") << qint64(3000000) << qint64(3000000);
    QTest::newRow("more than counted") << qint64(1000000) << qint64(1500001);
    QTest::newRow("fewer than counted") << qint64(2000000) << qint64(1234567);
    QTest::newRow("none counted") << qint64(0) << qint64(70000);
    QTest::newRow("none came") << qint64(1000000) << qint64(0);
  }
  void every_pulse_has_the_entered_colour() {
    QFETCH(qint64, reserved);
    QFETCH(qint64, appended);
    PulseSeries series;
    series.Reserve(reserved);
    AppendPulses(series, 0, appended);
    CheckBars(series, std::vector<std::int32_t>(static_cast<std::size_t>(appended), EnteredPulseColour));
  }

  // The engine may colour points as soon as they are in.
  void colours_set_at_once_are_kept() {
    PulseSeries series;
    series.Reserve(2000000);
    AppendPulses(series, 0, 10);
    series.SetColour(2, 5, 0x123456);
    AppendPulses(series, 10, 2000000);
    CheckBars(series, EnteredExcept(2000000, 2, 5, 0x123456));
  }

  // Read in runs across the end of the colours kept so far, and in place.
  void colours_read_where_some_are_kept() {
    PulseSeries series;
    series.Reserve(100);
    AppendPulses(series, 0, 100);
    series.SetColour(10, 20, 0x0000FF);
    std::vector<std::uint32_t> lengths(25);
    std::vector<std::int32_t> colours(25);
    series.ReadBars(5, 30, lengths.data(), colours.data());
    QCOMPARE(colours, EnteredExcept(25, 5, 15, 0x0000FF));
    series.ReadBars(40, 65, lengths.data(), colours.data());
    QCOMPARE(colours, std::vector<std::int32_t>(25, EnteredPulseColour));
    std::vector<std::int32_t> const whole = EnteredExcept(100, 10, 20, 0x0000FF);
    auto const inPlace = series.Colours(15, 40);
    QCOMPARE(std::vector<std::int32_t>(inPlace.begin(), inPlace.end()),
             std::vector<std::int32_t>(whole.begin() + 15, whole.begin() + 40));
    CheckBars(series, whole);
  }

  void a_second_reserve_keeps_the_pulses_and_their_colours() {
    PulseSeries series;
    series.Reserve(1000);
    AppendPulses(series, 0, 1000);
    series.SetColour(0, 1000, 0x0000FF);
    series.Reserve(3000000);
    AppendPulses(series, 1000, 3000000);
    CheckBars(series, EnteredExcept(3000000, 0, 1000, 0x0000FF));
  }

  void a_clear_while_the_store_is_faulted_in_leaves_a_fresh_store() {
    PulseSeries series;
    series.Reserve(4000000);
    AppendPulses(series, 0, 5);
    series.Clear();
    QCOMPARE(series.Count(), qint64(0));
    series.Reserve(300);
    AppendPulses(series, 0, 300);
    CheckBars(series, std::vector<std::int32_t>(300, EnteredPulseColour));
  }
};

QTEST_GUILESS_MAIN(PulseSeriesTest)
#include "pulse_series_test.moc"
