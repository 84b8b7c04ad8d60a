// The colour history on a series of its own: steps undo and redo exactly,
// overlapping changes inside one step come back in the right order, a step
// keeps runs and not points, and the history knows when the colours are the
// file's again.
#include <QtTest>

#include <vector>

#include "main_window/colour_history.h"

using MainWindow_ns::ColourHistory;
using MainWindow_ns::PulseSeries;

namespace {

constexpr std::int64_t Pulses = 1000;

struct Change {
  std::int64_t first;
  std::int64_t end;
  std::int32_t colour;
};

std::vector<std::int32_t> ColoursOf(PulseSeries const& series) {
  std::vector<std::int32_t> colours;
  for (std::int64_t pulse = 0; pulse < series.Count(); ++pulse) colours.push_back(series.Colour(pulse));
  return colours;
}

}  // namespace

class ColourHistoryTest : public QObject {
  Q_OBJECT

  PulseSeries series;
  ColourHistory history;

  // As the window applies a command's changes: each kept, then made.
  void Apply(std::vector<Change> const& changes) {
    history.Begin();
    for (Change const& change : changes) {
      history.BeforeChange(series, change.first, change.end);
      series.SetColour(change.first, change.end, change.colour);
    }
    history.End(QStringLiteral("step"));
  }

 private slots:
  void init() {
    series.Clear();
    series.Reserve(Pulses);
    for (std::int64_t pulse = 0; pulse < Pulses; ++pulse) series.Append(10 + pulse % 7);
    // A pattern of its own, so that a wrong stretch shows.
    for (std::int64_t pulse = 0; pulse < Pulses; pulse += 3) series.SetColour(pulse, pulse + 1, 0x123456);
    history.Clear();
  }

  void each_step_undoes_and_redoes_exactly_data() {
    QTest::addColumn<std::vector<Change>>("changes");
    QTest::newRow("one range") << std::vector<Change>{{10, 20, 0xFF}};
    QTest::newRow("overlapping ranges") << std::vector<Change>{{10, 300, 0xFF}, {200, 500, 0xFF00}, {0, 250, 0x0F}};
    QTest::newRow("bit by bit") << std::vector<Change>{{0, 2, 1}, {2, 4, 2}, {4, 6, 1}, {6, 8, 2}, {8, 10, 1}};
    QTest::newRow("the last pulse") << std::vector<Change>{{Pulses - 1, Pulses, 0xFF}};
  }
  void each_step_undoes_and_redoes_exactly() {
    QFETCH(std::vector<Change>, changes);
    std::vector<std::int32_t> const before = ColoursOf(series);
    Apply(changes);
    std::vector<std::int32_t> const after = ColoursOf(series);
    QCOMPARE(history.Undo(series), std::optional<QString>(QStringLiteral("step")));
    QCOMPARE(ColoursOf(series), before);
    QCOMPARE(history.Redo(series), std::optional<QString>(QStringLiteral("step")));
    QCOMPARE(ColoursOf(series), after);
    QVERIFY(!history.Redo(series));
  }

  void steps_undo_in_turn_and_a_new_step_forgets_redo() {
    std::vector<std::int32_t> const start = ColoursOf(series);
    Apply({{0, 100, 1}});
    std::vector<std::int32_t> const first = ColoursOf(series);
    Apply({{50, 150, 2}});
    QVERIFY(history.Undo(series));
    QCOMPARE(ColoursOf(series), first);
    QVERIFY(history.Undo(series));
    QCOMPARE(ColoursOf(series), start);
    QVERIFY(!history.Undo(series));
    QVERIFY(history.Redo(series));
    Apply({{500, 600, 3}});
    QVERIFY(!history.CanRedo());
    QVERIFY(history.Undo(series));
    QCOMPARE(ColoursOf(series), first);
  }

  void nested_steps_and_empty_steps() {
    std::vector<std::int32_t> const start = ColoursOf(series);
    history.Begin();
    Apply({{0, 10, 1}});  // inside the outer step
    history.BeforeChange(series, 20, 30);
    series.SetColour(20, 30, 2);
    history.End(QStringLiteral("outer"));
    QCOMPARE(history.Undo(series), std::optional<QString>(QStringLiteral("outer")));
    QCOMPARE(ColoursOf(series), start);
    QVERIFY(!history.CanUndo());
    history.Begin();
    history.End(QStringLiteral("nothing changed"));
    QVERIFY2(history.CanRedo(), "an empty step does not forget redo");
    QVERIFY(!history.CanUndo());
  }

  // A whole tape coloured bit by bit, over a few runs of old colours, keeps
  // a few runs, not a record a call.
  void memory_follows_the_runs_replaced_not_the_calls() {
    history.Clear();
    series.SetColour(0, Pulses, 0x00FFFF);
    std::vector<Change> bits;
    for (std::int64_t pulse = 0; pulse < Pulses; pulse += 2) bits.push_back({pulse, pulse + 2, pulse % 4 ? 1 : 2});
    Apply(bits);
    QVERIFY2(history.MemoryBytes() < 1024, qPrintable(QString::number(history.MemoryBytes())));
    QVERIFY(history.Undo(series));
    QCOMPARE(ColoursOf(series), std::vector<std::int32_t>(Pulses, 0x00FFFF));
  }

  void knows_when_the_colours_are_the_files() {
    QVERIFY(history.IsSettled());
    Apply({{0, 10, 1}});
    QVERIFY(!history.IsSettled());
    history.MarkSettled();  // written
    Apply({{10, 20, 2}});
    QVERIFY(!history.IsSettled());
    history.Undo(series);
    QVERIFY(history.IsSettled());
    history.Undo(series);
    QVERIFY(!history.IsSettled());
    // Read inside its own step: settled once the step ends.
    history.Begin();
    history.BeforeChange(series, 0, 5);
    series.SetColour(0, 5, 9);
    history.MarkSettled();
    history.End(QStringLiteral("read"));
    QVERIFY(history.IsSettled());
    // A change no step holds leaves nothing to come back to.
    history.Undo(series);
    history.BeforeChange(series, 40, 50);
    QVERIFY(!history.CanRedo());
    QVERIFY(!history.IsSettled());
  }
};

QTEST_MAIN(ColourHistoryTest)
#include "colour_history_test.moc"
