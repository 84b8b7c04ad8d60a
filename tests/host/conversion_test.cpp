// The WAV conversion's running order against the real window and its
// progress panel, with stand-in conversions in place of the engine: each
// file on a worker thread while the GUI thread's events turn, the phase
// shift steps marshalled back, a failure stopping the rest, Cancel, and the
// window kept inert around the progress while busy.
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <mutex>

#include "application/ui_exception.h"
#include "commands/wav_conversion.h"
#include "taprocore.h"
#include "window_driver.h"

using namespace HostTest_ns;
using Commands_ns::Private_ns::WAVConversion;

namespace {

constexpr int LongestWaitMilliseconds = 10000;

// Waits on the worker until the condition holds; false when it never does.
template <typename Condition>
bool WaitOnWorker(Condition const& condition) {
  QDeadlineTimer const deadline(LongestWaitMilliseconds);
  while (!condition())
    if (deadline.hasExpired()) return false;
    else QThread::msleep(1);
  return true;
}

// What a stand-in conversion of one file does.
enum class FileOutcome {
  Converts,
  Fails,                 // returns the failure message
  WaitsForCancel,        // until Cancel, then returns the cancel message
  ConvertsDespiteCancel  // waits for Cancel, then finishes anyway
};

constexpr char FailureMessage[] = "The recording is unreadable";
constexpr char CancelMessage[] = "The conversion was cancelled";

// Stand-in conversions that follow a script, one outcome a file, and keep
// what happened.
class ScriptedConversions {
 public:
  explicit ScriptedConversions(std::vector<FileOutcome> script) : script(std::move(script)) {}

  char const* Convert(char const* wavPath) {
    std::size_t index = 0;
    {
      std::lock_guard const guard(lock);
      index = static_cast<std::size_t>(attempted.size());
      attempted << QFileInfo(QString::fromUtf8(wavPath)).fileName();
    }
    switch (script.at(index)) {
      case FileOutcome::Converts: return nullptr;
      case FileOutcome::Fails: return FailureMessage;
      case FileOutcome::WaitsForCancel:
        waiting = true;
        return WaitOnWorker([this] { return cancels.load() > 0; }) ? CancelMessage : "Cancel never came";
      case FileOutcome::ConvertsDespiteCancel:
        waiting = true;
        WaitOnWorker([this] { return cancels.load() > 0; });
        return nullptr;
    }
    return "Not in the script";
  }
  QStringList Attempted() {
    std::lock_guard const guard(lock);
    return attempted;
  }

  std::atomic<int> cancels = 0;
  std::atomic<bool> waiting = false;

 private:
  std::vector<FileOutcome> script;
  std::mutex lock;
  QStringList attempted;
};

QStringList WavFiles(int count) {
  QStringList files;
  for (int index = 0; index < count; ++index)
    files << QStringLiteral("/recordings/%1.wav").arg(QChar(QLatin1Char('a').unicode() + index));
  return files;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<FileOutcome>)

class ConversionTest : public QObject {
  Q_OBJECT

  TemporarySettings settings;
  std::unique_ptr<MainWindow_ns::MainWindow> window;

  MainWindow_ns::ConversionProgressPanel& Panel() const { return window->CSWCreator().ConversionProgress(); }
  QProgressBar* Bar(char const* name) const { return Find<QProgressBar>(Panel(), name); }

 private slots:
  void init() {
    window = WindowWithoutEngine();
    PageTabs(*window)->setCurrentWidget(&window->CSWCreator());
  }
  void cleanup() { window.reset(); }

  void a_file_converts_off_the_gui_thread_while_its_events_turn() {
    std::atomic<int> ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(1);
    std::atomic<QThread*> workerThread = nullptr;
    // The stand-in waits for the GUI thread's timer: it never fires while
    // the GUI thread itself is the one waiting.
    WAVConversion conversion(
        [&](char const*) -> char const* {
          workerThread = QThread::currentThread();
          return WaitOnWorker([&ticks] { return ticks.load() >= 3; }) ? nullptr : "The timer never fired";
        },
        [] {}, Panel());
    conversion.Run(WavFiles(1), false);
    QVERIFY(workerThread.load() != nullptr);
    QVERIFY(workerThread.load() != QThread::currentThread());
    QCOMPARE(Label(Panel(), "conversionStatusLabel")->text(), QStringLiteral("a.wav: converted"));
  }

  void progress_reaches_its_end_with_the_steps_shown_on_the_gui_thread() {
    constexpr int StepsAFile = 40;
    QList<int> shownSteps;
    bool allOnTheGuiThread = true;
    connect(Bar("pSKProgressBar"), &QProgressBar::valueChanged, this, [&](int value) {
      allOnTheGuiThread = allOnTheGuiThread && QThread::currentThread() == thread();
      if (value > 0) shownSteps << value;
    });
    QList<int> filesDone;
    connect(Bar("filesProgressBar"), &QProgressBar::valueChanged, this, [&](int value) { filesDone << value; });
    bool busyBarShown = true;
    WAVConversion conversion(
        [&](char const*) -> char const* {
          for (int step = 0; step < StepsAFile; ++step) UIStepProgressBar();  // as the engine does, from its thread
          return nullptr;
        },
        [] {}, Panel());
    QTimer watcher;  // samples the busy bar while the files convert
    connect(&watcher, &QTimer::timeout, [&] { busyBarShown = busyBarShown && !Bar("converterBusyBar")->isHidden(); });
    watcher.start(0);
    conversion.Run(WavFiles(3), true);
    watcher.stop();
    QVERIFY(allOnTheGuiThread);
    QList<int> expectedSteps;
    for (int file = 0; file < 3; ++file)
      for (int step = 1; step <= StepsAFile; ++step) expectedSteps << step;
    QCOMPARE(shownSteps, expectedSteps);
    QCOMPARE(filesDone.constLast(), 3);
    QCOMPARE(Bar("filesProgressBar")->maximum(), 3);
    QVERIFY(busyBarShown);
    // Over: only the last status stays.
    for (char const* name : {"filesProgressBar", "converterBusyBar", "pSKProgressBar"}) QVERIFY(Bar(name)->isHidden());
    QVERIFY(Button(Panel(), "cancelConversionButton")->isHidden());
    QCOMPARE(Label(Panel(), "conversionStatusLabel")->text(), QStringLiteral("c.wav: converted"));
  }

  void files_run_in_order_until_a_failure_or_a_cancel_data() {
    QTest::addColumn<std::vector<FileOutcome>>("script");
    QTest::addColumn<QStringList>("attempted");
    QTest::addColumn<QString>("raised");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("cancels");
    using enum FileOutcome;
    QTest::newRow("all convert") << std::vector{Converts, Converts, Converts} << QStringList{"a.wav", "b.wav", "c.wav"}
                                 << QString() << QStringLiteral("c.wav: converted") << 0;
    QTest::newRow("a failure stops the rest")
        << std::vector{Converts, Fails, Converts} << QStringList{"a.wav", "b.wav"} << QString(FailureMessage)
        << QStringLiteral("b.wav: %1").arg(FailureMessage) << 0;
    QTest::newRow("cancel stops the running file and the rest")
        << std::vector{Converts, WaitsForCancel, Converts} << QStringList{"a.wav", "b.wav"} << QString()
        << QStringLiteral("b.wav: %1").arg(CancelMessage) << 1;
    QTest::newRow("a cancel as the file ends still stops the rest")
        << std::vector{ConvertsDespiteCancel, Converts} << QStringList{"a.wav"} << QString()
        << QStringLiteral("a.wav: converted") << 1;
  }

  void files_run_in_order_until_a_failure_or_a_cancel() {
    QFETCH(std::vector<FileOutcome>, script);
    QFETCH(QStringList, attempted);
    QFETCH(QString, raised);
    QFETCH(QString, status);
    QFETCH(int, cancels);
    ScriptedConversions conversions(script);
    QPushButton* cancel = Button(Panel(), "cancelConversionButton");
    WAVConversion conversion([&](char const* path) { return conversions.Convert(path); },
                             [&conversions] { ++conversions.cancels; }, Panel());
    connect(&Panel(), &MainWindow_ns::ConversionProgressPanel::cancelRequested, this,
            [&conversion] { conversion.Cancel(); });
    // The user presses Cancel once a stand-in waits for it; asking again
    // cancels nothing more.
    QTimer user;
    connect(&user, &QTimer::timeout, [&] {
      if (!conversions.waiting || !cancel->isEnabled()) return;
      Click(cancel);
      QVERIFY(!cancel->isEnabled());
      conversion.Cancel();
    });
    user.start(1);
    QString caught;
    try {
      conversion.Run(WavFiles(static_cast<int>(script.size())), false);
    } catch (HostApplication_ns::UIException const& failure) {
      caught = failure.Text();
    }
    QCOMPARE(conversions.Attempted(), attempted);
    QCOMPARE(caught, raised);
    QCOMPARE(Label(Panel(), "conversionStatusLabel")->text(), status);
    QCOMPARE(conversions.cancels.load(), cancels);
    QCOMPARE(conversion.Cancelled(), cancels > 0);
    QVERIFY(Bar("filesProgressBar")->isHidden());
  }

  void a_busy_window_takes_input_only_in_the_part_kept_active() {
    Panel().StartConversion(1, false);
    auto& page = window->CSWCreator();
    // Disabled on their own: no TZX file is open, no tape.
    QList<QWidget*> const disabledBefore{Button(window->TZX(), "tZXCloseFileBitBtn"),
                                         Box(window->Range(), "firstEdit")};
    for (QWidget* control : disabledBefore) QVERIFY(!control->isEnabled());
    QList<QWidget*> const elsewhere{Button(page, "openWAVFilesButton"), Box(page, "signatureEdit"),
                                    Button(window->TZX(), "tZXOpenBitBtn"), PageTabs(*window)->tabBar(),
                                    Button(*window, "openCSWOrTAPFileButton")};
    Button(*window, "openCSWOrTAPFileButton")->setEnabled(true);
    window->SetBusy(true);
    window->SetBusy(true, &Panel());  // as the conversion does, once its files are chosen
    for (QWidget* control : elsewhere) QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    QVERIFY(Button(Panel(), "cancelConversionButton")->isEnabled());
    QVERIFY(Bar("filesProgressBar")->isEnabled());
    window->SetBusy(false);
    QVERIFY(window->isEnabled());
    for (QWidget* control : elsewhere) QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    for (QWidget* control : disabledBefore) QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    Panel().EndConversion();
  }
};

QTEST_MAIN(ConversionTest)
#include "conversion_test.moc"
