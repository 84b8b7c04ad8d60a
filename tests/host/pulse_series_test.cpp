// The window's pulse store on its own. Its colours are made on another
// thread while the pulses come in: every read and change must see them
// whole, whether the summary's count was right, too low or too high, and
// whether the tape is coloured, reserved again or cleared before that
// thread is done.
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
    std::vector<std::int32_t> expected(2000000, EnteredPulseColour);
    std::fill(expected.begin() + 2, expected.begin() + 5, 0x123456);
    CheckBars(series, expected);
  }

  void a_second_reserve_keeps_the_pulses_and_their_colours() {
    PulseSeries series;
    series.Reserve(1000);
    AppendPulses(series, 0, 1000);
    series.SetColour(0, 1000, 0x0000FF);
    series.Reserve(3000000);
    AppendPulses(series, 1000, 3000000);
    std::vector<std::int32_t> expected(3000000, EnteredPulseColour);
    std::fill_n(expected.begin(), 1000, 0x0000FF);
    CheckBars(series, expected);
  }

  void a_clear_while_the_colours_are_made_leaves_a_fresh_store() {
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
