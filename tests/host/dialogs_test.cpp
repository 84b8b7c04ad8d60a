// The window's dialogs and what it says about each command, bound to the
// real engine: every dialog is Qt's own and is driven through its widgets
// (a path typed into its name box, Enter, Esc), the status line after each
// kind of command, the title's mark of colour changes and the question
// about unsaved colours.
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

#include "family_encoders.h"
#include "file_blocks.h"
#include "main_window/number_boxes.h"
#include "tape_generator.h"
#include "test_signals.h"
#include "wav_writer.h"
#include "window_driver.h"

using namespace HostTest_ns;
using FamilyEncoders_ns::EncodedTape;
using MainWindow_ns::PaddedPoint;

namespace {

constexpr double SamplingRate = 44100.0;
constexpr std::int32_t EnteredColour = 0x00FFFF;
constexpr std::int32_t CarrierToneColour = 0x808080;

EncodedTape SpectrumTape() {
  FamilyEncoders_ns::SpectrumBlockOptions options;
  options.pilotPulses = 400;
  return FamilyEncoders_ns::EncodeSpectrumBlock({0xFF, 0x12, 0x34, 0x56, 0xA5}, SamplingRate, options);
}

// A second of square waves, 40 samples each.
void WriteRecording(std::string const& path) {
  std::vector<double> samples;
  for (int wave = 0; wave < 400; ++wave)
    for (int sample = 0; sample < 40; ++sample) samples.push_back(sample < 20 ? 0.8 : -0.8);
  TestSupport_ns::WriteWav(path, samples);
}

// A turbo block (0 bits near 3.9 kHz) played through an amplifier that
// shifts its phase by 90 degrees, at a level that keeps the spikes in range,
// under 20 dB of hiss.
void WriteFastShiftedRecording(std::string const& path) {
  FamilyEncoders_ns::SpectrumBlockOptions options;
  options.pilotPulses = 2000;
  options.timings = FamilyEncoders_ns::TurboTimings;
  auto const tape = FamilyEncoders_ns::EncodeSpectrumBlock(
      FileBlocks_ns::WithChecksum(0xFF, FileBlocks_ns::Counting(64)), SamplingRate, options);
  std::vector<double> lengths{SamplingRate / 4};
  lengths.insert(lengths.end(), tape.pulses.begin(), tape.pulses.end());
  lengths.push_back(SamplingRate / 4);
  auto const shifted = TestSupport_ns::PhaseShifted(TestSupport_ns::SquareWave(lengths, 0.5), 90.0);
  double peak = 0.0;
  for (double const sample : shifted) peak = std::max(peak, std::fabs(sample));
  TestSupport_ns::WriteWav(
      path, TestSupport_ns::WithWhiteNoise(TestSupport_ns::LevelChanged(shifted, 20.0 * std::log10(0.9 / peak)), 20.0));
}

QString Q(std::string const& text) { return QString::fromStdString(text); }

}  // namespace

class DialogsTest : public QObject {
  Q_OBJECT

  TemporarySettings settings;
  TapeGenerator_ns::TemporaryDirectory folder;
  EncodedTape spectrum = SpectrumTape();
  std::string cswPath;
  std::unique_ptr<ModalResponder> responder;
  std::unique_ptr<MainWindow_ns::MainWindow> window;

  QString Status() const { return Find<QStatusBar>(*window, "statusBar")->currentMessage(); }
  void SelectRange(std::int64_t first, std::int64_t last) {
    Box(window->Range(), "firstEdit")->setText(PaddedPoint(first));
    Box(window->Range(), "lastEdit")->setText(PaddedPoint(last));
  }
  bool AllOf(FamilyEncoders_ns::Segment const& segment, std::int32_t colour) const {
    for (std::int64_t point = segment.start; point < segment.end; ++point)
      if (window->PointColour(point) != colour) return false;
    return true;
  }
  void ColourPilotAsCarrierTone() {
    PageTabs(*window)->setCurrentWidget(&window->ColourCoder());
    SelectRange(spectrum.pilot.start, spectrum.pilot.end - 1);
    Click(Button(window->ColourCoder(), "carrierToneColourButton"));
  }
  // A tape of its own in a folder of its own, opened from the command line.
  std::string OpenOwnTape(TapeGenerator_ns::TemporaryDirectory const& own) {
    std::string const tape =
        TapeGenerator_ns::WriteTapeFile(own, "own.csw", TapeGenerator_ns::MakeCSW(spectrum.pulses));
    window.reset();
    window = WindowWithEngine({tape});
    return tape;
  }

 private slots:
  void initTestCase() {
    cswPath = TapeGenerator_ns::WriteTapeFile(folder, "spectrum.csw", TapeGenerator_ns::MakeCSW(spectrum.pulses));
  }
  void init() {
    responder = std::make_unique<ModalResponder>();
    window = WindowWithEngine({cswPath});
  }
  void cleanup() {
    window.reset();
    QCOMPARE(responder->TakeMessages(), QStringList());
  }

  void a_dialog_opened_by_a_command_takes_input() {
    // Seen from inside the dialog, while the command that opened it runs.
    bool busy = false;
    bool dialogEnabled = false;
    bool nameBoxEnabled = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      busy = window->IsBusy();
      dialogEnabled = dialog->isEnabled();
      nameBoxEnabled = Find<QLineEdit>(*dialog, "fileNameEdit")->isEnabled();
    });
    watch.start(1);
    responder->QueueFiles({});
    Click(Button(*window, "openCSWOrTAPFileButton"));
    QVERIFY(busy);
    QVERIFY(dialogEnabled);
    QVERIFY(nameBoxEnabled);
    QVERIFY(!window->IsBusy());
  }

  void opening_a_tape_by_typing_its_path() {
    TapeGenerator_ns::TemporaryDirectory own;
    std::string const tape =
        TapeGenerator_ns::WriteTapeFile(own, "typed.csw", TapeGenerator_ns::MakeCSW({30, 30, 60, 60, 90}));
    responder->QueueFiles({Q(tape)});
    Click(Button(*window, "openCSWOrTAPFileButton"));
    QCOMPARE(window->Pulses().Count(), 5);
    QCOMPARE(window->windowTitle(), QStringLiteral("typed.csw[*] - Taprolux"));
    QVERIFY(!window->isWindowModified());
    QCOMPARE(Status(), QStringLiteral("Opened %1: 5 pulses").arg(Q(tape)));
  }

  void cancelling_a_dialog_changes_nothing_data() {
    QTest::addColumn<QString>("dialog");
    QTest::newRow("open file") << "tape";
    QTest::newRow("select and convert WAV files") << "wav";
    QTest::newRow("create or open TZX file") << "tzx";
    QTest::newRow("special colour") << "colour";
  }

  void cancelling_a_dialog_changes_nothing() {
    QFETCH(QString, dialog);
    Box(window->CSWCreator(), "signatureEdit")->setText(QStringLiteral("Dialogs test"));
    SelectRange(spectrum.pilot.start, spectrum.pilot.end - 1);
    std::map<QString, QPushButton*> const buttons{{"tape", Button(*window, "openCSWOrTAPFileButton")},
                                                  {"wav", Button(window->CSWCreator(), "openWAVFilesButton")},
                                                  {"tzx", Button(window->TZX(), "tZXOpenBitBtn")},
                                                  {"colour", Button(window->ColourCoder(), "specialColourButton")}};
    if (dialog != "tape") PageTabs(*window)->setCurrentWidget(buttons.at(dialog)->parentWidget());
    QString const statusBefore = Status();
    // Nothing queued: the responder presses Esc in the dialog.
    Click(buttons.at(dialog));
    QCOMPARE(window->Pulses().Count(), static_cast<std::int64_t>(spectrum.pulses.size()));
    QCOMPARE(window->TapeFile(), Q(cswPath));
    QVERIFY(AllOf(spectrum.pilot, EnteredColour));
    QVERIFY(!window->isWindowModified());
    QVERIFY(Button(window->TZX(), "tZXOpenBitBtn")->isEnabled());
    QCOMPARE(Status(), statusBefore);
    QVERIFY(!window->IsBusy());
    QVERIFY(buttons.at(dialog)->isEnabled());
  }

  void a_typed_colour_colours_the_range() {
    SelectRange(spectrum.pilot.start, spectrum.pilot.end - 1);
    PageTabs(*window)->setCurrentWidget(&window->ColourCoder());
    responder->QueueColour(QColor(QStringLiteral("#3366cc")));
    Click(Button(window->ColourCoder(), "specialColourButton"));
    QVERIFY(AllOf(spectrum.pilot, 0xCC6633));  // 0x00BBGGRR
    QCOMPARE(Status(), QStringLiteral("Coloured pulses %1 to %2 with the special colour #3366cc")
                           .arg(spectrum.pilot.start)
                           .arg(spectrum.pilot.end - 1));
    QVERIFY(window->isWindowModified());
  }

  void a_typed_TZX_path_creates_the_file_and_blocks_are_reported() {
    TapeGenerator_ns::TemporaryDirectory own;
    QString const tzx = Q(own.File("typed.tzx"));
    auto& page = window->TZX();
    PageTabs(*window)->setCurrentWidget(&page);
    responder->QueueFiles({tzx});
    Click(Button(page, "tZXOpenBitBtn"));
    QVERIFY(QFileInfo::exists(tzx));
    QVERIFY(Button(page, "tZXCloseFileBitBtn")->isEnabled());
    QCOMPARE(Status(), QStringLiteral("Created TZX file %1").arg(tzx));
    QCOMPARE(Label(page, "tZXFileLabel")->text(), QStringLiteral("Appending to %1").arg(tzx));
    Click(Button(page, "tZXStopTheTapeButton"));
    QCOMPARE(Status(), QStringLiteral("Appended a \"Stop the tape\" command (0x20) to %1").arg(tzx));
    ColourPilotAsCarrierTone();
    PageTabs(*window)->setCurrentWidget(&page);
    Click(Button(page, "tZXPureToneButton"));
    QCOMPARE(Status(), QStringLiteral("Appended a pure tone block (0x12) from pulses %1 to %2 to %3")
                           .arg(spectrum.pilot.start)
                           .arg(spectrum.pilot.end - 1)
                           .arg(tzx));
    Click(Button(page, "tZXCloseFileBitBtn"));
    QCOMPARE(Status(), QStringLiteral("Closed TZX file %1").arg(tzx));
    // Opened again: appended to, not created.
    responder->QueueFiles({tzx});
    Click(Button(page, "tZXOpenBitBtn"));
    QCOMPARE(Status(), QStringLiteral("Opened TZX file %1 to append to it").arg(tzx));
    Click(Button(page, "tZXCloseFileBitBtn"));
  }

  void typed_WAV_paths_are_converted_and_reported_data() {
    QTest::addColumn<QStringList>("names");
    QTest::newRow("one file") << QStringList{"recording.wav"};
    QTest::newRow("two files typed in quotes") << QStringList{"first.wav", "second.wav"};
  }

  void typed_WAV_paths_are_converted_and_reported() {
    QFETCH(QStringList, names);
    TapeGenerator_ns::TemporaryDirectory own;
    QStringList wavs;
    QStringList written;
    for (QString const& name : names) {
      wavs << Q(own.File(name.toStdString()));
      WriteRecording(wavs.back().toStdString());
    }
    auto& page = window->CSWCreator();
    PageTabs(*window)->setCurrentWidget(&page);
    Box(page, "signatureEdit")->setText(QStringLiteral("Dialogs test"));
    responder->QueueFiles(wavs);
    Click(Button(page, "openWAVFilesButton"));
    for (QString const& wav : wavs) {
      QString const csw = wav.chopped(3) + QStringLiteral("csw");
      QVERIFY(QFileInfo::exists(csw));
      // The count reported is the count the file opens with.
      auto reader = WindowWithEngine({csw.toStdString()});
      written << QStringLiteral("%1 (%2 pulses)").arg(csw).arg(reader->Pulses().Count());
    }
    QCOMPARE(Status(), QStringLiteral("Converted %1 WAV file%2: wrote %3")
                           .arg(names.size())
                           .arg(names.size() == 1 ? "" : "s")
                           .arg(written.join(QStringLiteral(", "))));
  }

  // Ticked, the low-pass corner is csw's: the high frequency filter box is
  // disabled and its value, here one the engine refuses, goes unused; the
  // fast block, noisy and shifted, decodes.
  void the_automatic_low_pass_leaves_the_corner_to_csw_data() {
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("the box's corner") << false
                                      << QStringList{"High frequency filter edit box value out of accepted range"};
    QTest::newRow("automatic") << true << QStringList();
  }

  void the_automatic_low_pass_leaves_the_corner_to_csw() {
    QFETCH(bool, automatic);
    QFETCH(QStringList, messages);
    TapeGenerator_ns::TemporaryDirectory own;
    QString const wav = Q(own.File("turbo.wav"));
    WriteFastShiftedRecording(wav.toStdString());
    auto& page = window->CSWCreator();
    PageTabs(*window)->setCurrentWidget(&page);
    Box(page, "signatureEdit")->setText(QStringLiteral("Dialogs test"));
    Box(page, "highFrequencyMaskEdit")->setText(QStringLiteral("2000"));
    Find<QCheckBox>(page, "automaticLowPassCheckBox")->setChecked(automatic);
    QCOMPARE(Box(page, "highFrequencyMaskEdit")->isEnabled(), !automatic);
    responder->QueueFiles({wav});
    Click(Button(page, "openWAVFilesButton"));
    QCOMPARE(responder->TakeMessages(), messages);
    // The conversion leaves the box as the tick left it, value and all.
    QCOMPARE(Box(page, "highFrequencyMaskEdit")->isEnabled(), !automatic);
    QCOMPARE(Box(page, "highFrequencyMaskEdit")->displayText(), QStringLiteral("2000"));
    std::string const csw = own.File("turbo.csw");
    QCOMPARE(QFileInfo::exists(Q(csw)), automatic);
    if (!automatic) return;
    QVERIFY2(Status().startsWith(QStringLiteral("Converted 1 WAV file: wrote ")), qPrintable(Status()));
    auto reader = WindowWithEngine({csw});
    PageTabs(*reader)->setCurrentWidget(&reader->ColourCoder());
    Click(Button(reader->ColourCoder(), "findBlocksButton"));
    QString const found = Find<QStatusBar>(*reader, "statusBar")->currentMessage();
    QVERIFY2(found.endsWith(QStringLiteral(": 1 with data, 1 checksum good, 0 bad")), qPrintable(found));
  }

  void decoding_reports_the_bytes_by_their_colours() {
    PageTabs(*window)->setCurrentWidget(&window->ColourCoder());
    SelectRange(spectrum.data.start, spectrum.data.end - 1);
    Click(Button(window->ColourCoder(), "twoWaveData7To0CoupleButton"));
    QCOMPARE(
        Status(),
        QStringLiteral("Decoded pulses %1 to %2 as ZX Spectrum / Amstrad / Sam Coupé / Jupiter Ace (bit 7 first): 5 "
                       "bytes (counted by their data bit colours)")
            .arg(spectrum.data.start)
            .arg(spectrum.data.end - 1));
    // Three bytes and half of the fourth: only whole bytes count.
    SelectRange(spectrum.data.start, spectrum.data.start + 3 * 16 + 8 - 1);
    Click(Button(window->ColourCoder(), "twoWaveData7To0CoupleButton"));
    QVERIFY(Status().contains(QStringLiteral(": 3 bytes")));
  }

  void searches_and_going_to_a_sample_say_where_they_landed() {
    ColourPilotAsCarrierTone();
    PageTabs(*window)->setCurrentWidget(&window->Searcher());
    Click(Button(window->Searcher(), "findGapButton"));
    std::int64_t const gap = spectrum.sync.start;  // the first pulse after the carrier tone
    QCOMPARE(Status(), QStringLiteral("Next gap at pulse %1, page %2").arg(gap).arg(Charts_ns::PageOfBar(gap)));
    std::int64_t samples = 0;
    for (std::size_t point = 0; point < 120; ++point) samples += spectrum.pulses[point];
    PageTabs(*window)->setCurrentWidget(&window->PulsesPage());
    // Enter in the box runs its "Go to".
    TypeInto(Box(window->PulsesPage(), "sampleMaskEdit"), QString::number(samples));
    QCOMPARE(PulsesChart(*window)->Page(), 3);
    QCOMPARE(Status(), QStringLiteral("Sample %1 is in pulse 120").arg(samples));
  }

  void the_title_marks_colour_changes_until_written_or_read() {
    TapeGenerator_ns::TemporaryDirectory own;
    OpenOwnTape(own);
    QCOMPARE(window->windowTitle(), QStringLiteral("own.csw[*] - Taprolux"));
    QVERIFY(!window->isWindowModified());
    ColourPilotAsCarrierTone();
    QVERIFY(window->isWindowModified());
    Click(Button(window->ColourCoder(), "savePointColoursButton"));
    QVERIFY(!window->isWindowModified());
    QCOMPARE(Status(), QStringLiteral("Wrote point colours to %1").arg(Q(own.File("own.col"))));
    Click(Button(window->ColourCoder(), "gapColourButton"));
    QVERIFY(window->isWindowModified());
    Click(Button(window->ColourCoder(), "loadPointColoursButton"));
    QVERIFY(!window->isWindowModified());
    QCOMPARE(Status(), QStringLiteral("Read point colours from %1").arg(Q(own.File("own.col"))));
  }

  void unsaved_colours_are_asked_about_data() {
    QTest::addColumn<bool>("closing");  // else opening another tape
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("written");
    for (bool const closing : {true, false}) {
      QByteArray const when = closing ? "closing: " : "opening another tape: ";
      QTest::newRow(when + "Save") << closing << int(QMessageBox::Save) << true << true;
      QTest::newRow(when + "Discard") << closing << int(QMessageBox::Discard) << true << false;
      QTest::newRow(when + "Cancel") << closing << int(QMessageBox::Cancel) << false << false;
    }
  }

  void unsaved_colours_are_asked_about() {
    QFETCH(bool, closing);
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    QFETCH(bool, written);
    TapeGenerator_ns::TemporaryDirectory own;
    std::string const tape = OpenOwnTape(own);
    ColourPilotAsCarrierTone();
    responder->QueueButton(static_cast<QMessageBox::StandardButton>(answer));
    if (closing) {
      window->close();
    } else {
      responder->QueueFiles({Q(cswPath)});
      Click(Button(*window, "openCSWOrTAPFileButton"));
    }
    QCOMPARE(
        responder->TakeMessages(),
        QStringList{QStringLiteral("The point colours of own.csw have changed since they were last written or read.")});
    QCOMPARE(QFileInfo::exists(Q(own.File("own.col"))), written);
    if (closing) QCOMPARE(window->isVisible(), !goesOn);
    else QCOMPARE(window->TapeFile(), goesOn ? Q(cswPath) : Q(tape));
    if (!goesOn) {
      QVERIFY(window->isWindowModified());
      QVERIFY(AllOf(spectrum.pilot, CarrierToneColour));
      QVERIFY(!window->IsBusy());
    }
    if (written) {
      // What was written is what the tape opens with.
      window.reset();
      window = WindowWithEngine({tape});
      QVERIFY(AllOf(spectrum.pilot, CarrierToneColour));
    }
  }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
