// The window bound to the real engine and the real converter during long
// work: a conversion runs while the window's events turn and its progress
// reaches the end, Cancel leaves no file behind, and a large tape's loading
// is painted as it goes.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <set>

#include "engine_binding/engine_imports.h"
#include "main_window/pages/file_summary_page.h"
#include "tape_generator.h"
#include "test_signals.h"
#include "wav_writer.h"
#include "window_driver.h"

using namespace HostTest_ns;

namespace {

constexpr int SamplingRate = 44100;
QByteArray const PulsesValueName = "summaryValue" + QByteArray::number(MainWindow_ns::FileSummaryPage::PulsesIndex);

// A square wave of 1102 Hz (40 samples a wave) lasting this long.
std::vector<double> SquareWave(double seconds) {
  return TestSupport_ns::SquareWave(std::vector<double>(static_cast<std::size_t>(seconds * SamplingRate / 20), 20.0),
                                    0.8);
}

// Every file and folder under the folder, by path.
std::set<std::string> Contents(std::string const& folder) {
  std::set<std::string> names;
  for (auto const& entry : std::filesystem::recursive_directory_iterator(folder)) names.insert(entry.path().string());
  return names;
}

// Counts the paint events its object receives while a condition holds.
class PaintWatcher : public QObject {
 public:
  PaintWatcher(QObject& watched, std::function<bool()> condition) : condition(std::move(condition)) {
    watched.installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && condition()) ++paints;
    return QObject::eventFilter(watched, event);
  }
  int paints = 0;

 private:
  std::function<bool()> condition;
};

}  // namespace

class ResponsiveWindowTest : public QObject {
  Q_OBJECT

  TemporarySettings settings;
  std::unique_ptr<ModalResponder> responder;
  std::unique_ptr<MainWindow_ns::MainWindow> window;

  MainWindow_ns::CSWCreatorPage& Page() const { return window->CSWCreator(); }
  QProgressBar* Bar(char const* name) const { return Find<QProgressBar>(Page(), name); }
  void Convert(std::string const& wav, bool removePhaseShift) {
    ConvertThroughPage(*window, *responder, wav, removePhaseShift, QStringLiteral("Responsive"));
  }
  void OpenThroughDialog(std::string const& path) {
    responder->QueueFiles({QString::fromStdString(path)});
    Click(Button(*window, "openCSWOrTAPFileButton"));
  }

 private slots:
  void init() {
    responder = std::make_unique<ModalResponder>();
    window = WindowWithEngine();
  }
  void cleanup() {
    window.reset();
    QCOMPARE(responder->TakeMessages(), QStringList());
  }

  void a_conversion_lets_the_window_turn_and_its_progress_reaches_the_end() {
    TapeGenerator_ns::TemporaryDirectory own;
    std::string const wav = own.File("long.wav");
    TestSupport_ns::WriteWav(wav, SquareWave(20));
    int ticksWhileConverting = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ticksWhileConverting += Bar("converterBusyBar")->isHidden() ? 0 : 1; });
    ticker.start(1);
    int mostSteps = 0;
    connect(Bar("pSKProgressBar"), &QProgressBar::valueChanged,
            [&](int value) { mostSteps = std::max(mostSteps, value); });
    QList<int> filesDone;
    connect(Bar("filesProgressBar"), &QProgressBar::valueChanged, [&](int value) { filesDone << value; });
    Convert(wav, true);
    QVERIFY2(ticksWhileConverting > 0, "the window's timer never fired during the conversion");
    QCOMPARE(mostSteps, 100);
    QCOMPARE(filesDone.constLast(), 1);
    QCOMPARE(Label(Page(), "conversionStatusLabel")->text(), QStringLiteral("long.wav: converted"));
    QVERIFY(std::filesystem::exists(own.File("long.csw")));
    QVERIFY(window->isEnabled());
    QVERIFY(Button(Page(), "openWAVFilesButton")->isEnabled());
  }

  void cancelling_leaves_no_file_behind() {
    TapeGenerator_ns::TemporaryDirectory own;
    std::string const wav = own.File("game.wav");
    TestSupport_ns::WriteWav(wav, SquareWave(60));
    TapeGenerator_ns::Bytes const existing = TapeGenerator_ns::MakeCSW({30, 30, 60, 60});
    TapeGenerator_ns::WriteFile(own.File("game.csw"), existing);
    std::set<std::string> const before = Contents(own.Path());
    // Cancelled at the first step of the phase shift removal.
    QPushButton* cancel = Button(Page(), "cancelConversionButton");
    connect(Bar("pSKProgressBar"), &QProgressBar::valueChanged, [cancel](int value) {
      if (value > 0 && cancel->isEnabled()) Click(cancel);
    });
    Convert(wav, true);
    QVERIFY(!cancel->isEnabled());
    QCOMPARE(Contents(own.Path()), before);
    QCOMPARE(TapeGenerator_ns::ReadFile(own.File("game.csw")), existing);
    QVERIFY(Label(Page(), "conversionStatusLabel")->text().startsWith(QStringLiteral("game.wav: ")));
    QVERIFY(window->isEnabled());
  }

  void a_large_tape_paints_the_window_while_it_loads() {
    constexpr std::int64_t PulseCount = 2000000;
    TapeGenerator_ns::TemporaryDirectory own;
    TapeGenerator_ns::Pulses const pulses(static_cast<std::size_t>(PulseCount), 12);
    std::string const tape = TapeGenerator_ns::WriteTapeFile(own, "large.csw", TapeGenerator_ns::MakeCSW(pulses));
    auto const loading = [this] { return window->Pulses().Count() > 0 && window->Pulses().Count() < PulseCount; };
    // The new summary and the loading progress, each painted before the
    // last pulse is in.
    QLabel* pulsesValue = Label(window->Summary(), PulsesValueName.constData());
    PaintWatcher summary(*pulsesValue, loading);
    PaintWatcher progress(*Find<QProgressBar>(*window, "loadingProgressBar"), loading);
    OpenThroughDialog(tape);
    QCOMPARE(window->Pulses().Count(), PulseCount);
    QVERIFY(summary.paints > 0);
    QVERIFY(progress.paints > 0);
    QCOMPARE(pulsesValue->text(), QString::number(PulseCount));
  }
};

QTEST_MAIN(ResponsiveWindowTest)
#include "responsive_window_test.moc"
