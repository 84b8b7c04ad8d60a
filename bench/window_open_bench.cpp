// Opens a tape of ten million pulses in the real window, as from the
// command line, and reports: the engine's own open time in the same run
// (the callbacks then only count), before the window opens the tape (its
// memory still untouched) and after; start to first chart page painted,
// also counted from the start-up timer's tick, which comes a fixed 100 ms
// after the window is made; when the overview strip has its columns;
// paging 200 pages at a time across the tape; and the peak memory the
// openings add above the generated tape file, in all and per pulse.
// Run: build/bin/window_open_bench [pulses]   (QT_QPA_PLATFORM=offscreen)
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

#include "application/taprolux_application.h"
#include "callbacks/callback_window.h"
#include "engine_binding/engine_imports.h"
#include "main_window/main_window.h"
#include "peak_memory.h"
#include "tape_generator.h"

namespace {

// A window that keeps nothing: the engine's own time is what is left.
class CountingWindow final : public Callbacks_ns::CallbackWindowInterface {
 public:
  std::int32_t PointColour(std::int64_t) const override { return 0x00FFFF; }
  void ShowPointColourStatus(QString const&) override {}
  void HidePointColourStatus() override {}
  void SetColourToPoints(std::int64_t, std::int64_t, std::int32_t) override {}
  void SetColourSequenceToPoints(std::int64_t, ColourRunsView const&) override {}
  void StartDataLoading() override {}
  void StepProgressBar() override {}
  void SetNewFileInfo(QStringList const&, bool) override {}
  void EnterValueOnMeanValuesChart(std::int64_t, std::int32_t, std::int32_t) override {}
  void EnterValueInChart(std::int64_t) override { ++pulses; }
  std::int64_t pulses = 0;
};

// The chart's first paint once the whole tape is in: the window also
// paints while the tape loads.
class FirstPaint : public QObject {
 public:
  FirstPaint(MainWindow_ns::MainWindow& window, std::int64_t pulses) : window(window), pulses(pulses) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && window.Pulses().Count() == pulses && paintedAt < 0)
      paintedAt = clock.nsecsElapsed();
    return QObject::eventFilter(watched, event);
  }
  MainWindow_ns::MainWindow& window;
  std::int64_t pulses;
  QElapsedTimer clock;
  qint64 paintedAt = -1;
};

// When the start-up timer ticks: its handler then opens the tape.
class TimerTick : public QObject {
 public:
  explicit TimerTick(QElapsedTimer const& clock) : clock(clock) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Timer && tickedAt < 0) tickedAt = clock.nsecsElapsed();
    return QObject::eventFilter(watched, event);
  }
  QElapsedTimer const& clock;
  qint64 tickedAt = -1;
};

double Milliseconds(qint64 nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; }

}  // namespace

int main(int argc, char** argv) {
  HostApplication_ns::TaproluxApplication application(argc, argv);
  std::int64_t const count = argc > 1 ? std::atoll(argv[1]) : 10000000;
  TapeGenerator_ns::TemporaryDirectory folder;
  // The window's settings (and the dialogs' history) stay in the temporary folder.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder.Path()));
  TapeGenerator_ns::Pulses pulses(static_cast<std::size_t>(count));
  for (std::size_t index = 0; index < pulses.size(); ++index) pulses[index] = 9 + static_cast<std::int64_t>(index % 17);
  std::string const tape = TapeGenerator_ns::WriteTapeFile(folder, "long.csw", TapeGenerator_ns::MakeCSW(pulses));
  pulses = {};

  long const residentBeforeKiB = Bench_ns::ResetPeakMemoryKiB();
  auto engineOnly = [&tape](char const* when) {
    CountingWindow counting;
    Callbacks_ns::AttachWindow(&counting);
    QElapsedTimer clock;
    clock.start();
    FileOpeningResult const result =
        EngineBinding_ns::TheEngineImports(TAPROCORE_LIBRARY_PATH).TapeInformationProcessFileOpening(tape.c_str());
    qint64 const elapsed = clock.nsecsElapsed();
    std::printf("engine's own open time, %s: %.0f ms (%lld pulses%s)\n", when, Milliseconds(elapsed),
                static_cast<long long>(counting.pulses), result.errorMessage ? ", failed" : "");
    return elapsed;
  };
  qint64 const engineFirst = engineOnly("first");

  MainWindow_ns::MainWindow window({{tape}, TAPROCORE_LIBRARY_PATH});
  FirstPaint firstPaint(window, count);
  auto* chart = window.PulsesPage().findChild<Charts_ns::PulseView*>(QStringLiteral("pulsesChart"));
  chart->installEventFilter(&firstPaint);
  TimerTick tick(firstPaint.clock);
  window.findChild<QTimer*>(QStringLiteral("initialTriggerTimer"))->installEventFilter(&tick);
  firstPaint.clock.start();
  window.findChild<QTabWidget*>(QStringLiteral("mainPageControl"))->setCurrentWidget(&window.PulsesPage());
  window.show();
  while (firstPaint.paintedAt < 0) QTest::qWait(1);
  std::printf("pulses in the window: %lld\n", static_cast<long long>(window.Pulses().Count()));
  std::printf("start to first page painted: %.0f ms (includes the 100 ms start-up delay)\n",
              Milliseconds(firstPaint.paintedAt));
  std::printf("first page painted / engine's own first open: %.2f\n",
              static_cast<double>(firstPaint.paintedAt) / static_cast<double>(engineFirst));
  qint64 const fromTick = firstPaint.paintedAt - tick.tickedAt;
  std::printf("start-up timer's tick to first page painted: %.0f ms, %.2f times the engine's own first open\n",
              Milliseconds(fromTick), static_cast<double>(fromTick) / static_cast<double>(engineFirst));
  auto* strip = window.PulsesPage().findChild<QWidget*>(QStringLiteral("overviewStrip"));
  QColor const unfilled = strip->grab().toImage().pixelColor(strip->width() / 2, strip->height() / 2);
  while (strip->grab().toImage().pixelColor(strip->width() / 2, strip->height() / 2) == unfilled) QTest::qWait(1);
  std::printf("start to the overview's columns drawn: %.0f ms\n", Milliseconds(firstPaint.clock.nsecsElapsed()));

  QElapsedTimer paging;
  paging.start();
  int moves = 0;
  while (chart->Page() < chart->PageCount()) {
    chart->SetPage(chart->Page() + 200);
    chart->repaint();
    ++moves;
  }
  std::printf("paging 200 pages: %.3f ms a move (%d moves, each with its time query and a paint)\n",
              Milliseconds(paging.nsecsElapsed()) / moves, moves);
  engineOnly("again after the window");
  Callbacks_ns::AttachWindow(&window);

  long const peakKiB = Bench_ns::PeakGrowthKiB(residentBeforeKiB);
  std::printf("peak memory of the openings: %.0f MiB, %.1f bytes a pulse (engine and window)\n",
              static_cast<double>(peakKiB) / 1024.0,
              static_cast<double>(peakKiB) * 1024.0 / static_cast<double>(count));
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("process's peak memory, with the tape's making: %.0f MiB\n",
              static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
