// The window bound to the real engine, driven through its widgets as a user
// would: opening synthesized tapes, the range figures, going to times and
// samples, colouring, statistics, searches, point colours, TZX writing and
// WAV conversion.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <set>

#include "engine_binding/engine_imports.h"
#include "family_encoders.h"
#include "main_window/number_boxes.h"
#include "platform/instance_lock.h"
#include "run_program.h"
#include "tape_generator.h"
#include "wav_writer.h"
#include "window_driver.h"

using namespace HostTest_ns;
using FamilyEncoders_ns::EncodedTape;
using FamilyEncoders_ns::Segment;
using MainWindow_ns::PaddedPoint;

namespace {

constexpr double SamplingRate = 44100.0;
// The fixed meanings of the palette.
constexpr std::int32_t EnteredColour = 0x00FFFF;
constexpr std::int32_t CarrierToneColour = 0x808080;
constexpr std::int32_t DataStartMarkColour = 0x808000;
constexpr std::int32_t DataEndMarkColour = 0xF0CAA6;
constexpr std::int32_t SequenceOfPulsesColour = 0x000080;

// A Spectrum ROM block of a few bytes: pilot, sync, data, a pause.
EncodedTape SpectrumTape() {
  FamilyEncoders_ns::SpectrumBlockOptions options;
  options.pilotPulses = 400;
  return FamilyEncoders_ns::EncodeSpectrumBlock({0xFF, 0x12, 0x34, 0x56, 0xA5}, SamplingRate, options);
}

using FamilyEncoders_ns::Bytes;
Bytes const KnownBytes{0x00, 0xFF, 0xA5, 0x5A, 0x01, 0x80, 0x3C, 0xC3};

// Each decoding button with a recording of its family.
struct DecoderButton {
  char const* name;
  char const* button;  // its name on the page
  EncodedTape (*encode)();
};

template <FamilyEncoders_ns::KCSFormat const& Format>
EncodedTape KCSTape() {
  return FamilyEncoders_ns::EncodeKCSBytes(KnownBytes, SamplingRate, Format);
}
template <FamilyEncoders_ns::CommodoreMachine Machine>
EncodedTape CommodoreTape() {
  return FamilyEncoders_ns::EncodeCommodoreFile(KnownBytes, Machine, SamplingRate);
}

DecoderButton const DecoderButtons[] = {
    {"Spectrum", "twoWaveData7To0CoupleButton",
     [] { return FamilyEncoders_ns::EncodeSpectrumBlock(KnownBytes, SamplingRate); }},
    {"Dragon / Enterprise", "twoWaveData0To7CoupleButton",
     [] { return FamilyEncoders_ns::EncodeLeastSignificantFirstBlock(KnownBytes, SamplingRate); }},
    {"ZX81", "zX81ColourButton", [] { return FamilyEncoders_ns::EncodeZX81Bytes(KnownBytes, SamplingRate); }},
    {"Commodore 64", "commodore64ColourButton", CommodoreTape<FamilyEncoders_ns::CommodoreMachine::Commodore64>},
    {"Commodore 16", "commodorePlus4ColourButton", CommodoreTape<FamilyEncoders_ns::CommodoreMachine::Commodore16>},
    {"BBC 1200", "bBC1200ColourButton", KCSTape<FamilyEncoders_ns::BBC1200Format>},
    {"KCS", "bBC300ColourButton", KCSTape<FamilyEncoders_ns::KCS300Format>},
    {"Atom 300", "atom300ColourButton", KCSTape<FamilyEncoders_ns::Atom300Format>},
    {"Atom 1200", "atom1200ColourButton", KCSTape<FamilyEncoders_ns::Atom1200Format>},
    {"MSX", "mSXColourButton", KCSTape<FamilyEncoders_ns::MSXFormat>},
    {"8E1", "evenParityColourButton", KCSTape<FamilyEncoders_ns::EvenParityFormat>},
    {"8O1", "oddParityColourButton", KCSTape<FamilyEncoders_ns::OddParityFormat>},
};

}  // namespace

class EndToEndTest : public QObject {
  Q_OBJECT

  TemporarySettings settings;
  TapeGenerator_ns::TemporaryDirectory folder;
  EncodedTape spectrum = SpectrumTape();
  std::string cswPath;
  std::unique_ptr<ModalResponder> responder;
  std::unique_ptr<MainWindow_ns::MainWindow> window;

  void OpenThroughDialog(std::string const& path) {
    responder->QueueFiles({QString::fromStdString(path)});
    Click(Button(*window, "openCSWOrTAPFileButton"));
  }
  void SelectRange(std::int64_t first, std::int64_t last) {
    Box(window->Range(), "firstEdit")->setText(PaddedPoint(first));
    Box(window->Range(), "lastEdit")->setText(PaddedPoint(last));
  }
  void SelectSegment(Segment const& segment) { SelectRange(segment.start, segment.end - 1); }
  std::vector<std::int32_t> Colours(Segment const& segment) const {
    std::vector<std::int32_t> colours;
    for (std::int64_t point = segment.start; point < segment.end; ++point)
      colours.push_back(window->PointColour(point));
    return colours;
  }
  static bool AllOf(std::vector<std::int32_t> const& colours, std::int32_t colour) {
    return std::all_of(colours.begin(), colours.end(), [colour](std::int32_t each) { return each == colour; });
  }
  QString SummaryValue(int index) const { return window->Summary().Text(index); }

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

  void opening_from_the_command_line_shows_the_tape() {
    QCOMPARE(window->Pulses().Count(), static_cast<std::int64_t>(spectrum.pulses.size()));
    QCOMPARE(window->Pulses().Length(0), spectrum.pulses[0]);
    QCOMPARE(SummaryValue(1), QStringLiteral("44100"));
    QCOMPARE(SummaryValue(4), QString::number(spectrum.pulses.size()));
    QCOMPARE(Label(window->Summary(), "polarityLabel")->text(), QStringLiteral("Even points are positive pulses"));
    QVERIFY(Label(window->Summary(), "summaryCaption10")->isHidden());  // no machine type in a CSW file
    QCOMPARE(Find<QPlainTextEdit>(window->Summary(), "inputFileMemo")->toPlainText().split(QLatin1Char('\n')).last(),
             QStringLiteral("spectrum.csw"));
    QVERIFY(!PulsesChart(*window)->isHidden());
    QCOMPARE(PulsesChart(*window)->AxisMaximum(), 100.0);
    QVERIFY(Button(window->ColourCoder(), "gapColourButton")->isEnabled());
    QVERIFY(AllOf(Colours({0, window->Pulses().Count()}), EnteredColour));
    // The one binding of the process: asking again loads nothing new.
    QCOMPARE(&EngineBinding_ns::TheEngineImports(), &EngineBinding_ns::TheEngineImports());
  }

  void a_path_with_spaces_arrives_in_pieces() {
    std::string const spaced = folder.File("two words.csw");
    TapeGenerator_ns::WriteFile(spaced, TapeGenerator_ns::MakeCSW({100, 100, 50, 50}));
    window.reset();
    window = WindowWithEngine({folder.File("two"), "words.csw"});
    QCOMPARE(window->Pulses().Count(), 4);
  }

  void opening_a_TAP_file_through_the_dialog() {
    TapeGenerator_ns::TAPOptions options;
    options.version = 1;
    std::string const tap = TapeGenerator_ns::WriteTapeFile(folder, "commodore.tap",
                                                            TapeGenerator_ns::MakeTAP({400, 400, 600, 600}, options));
    OpenThroughDialog(tap);
    QCOMPARE(window->Pulses().Count(), 4);
    QCOMPARE(PulsesChart(*window)->AxisMaximum(), 1000.0);
    QVERIFY(!Label(window->Summary(), "summaryCaption10")->isHidden());  // machine type
    QVERIFY(Label(window->Summary(), "summaryCaption7")->isHidden());    // no encoding application
    QCOMPARE(window->Bookmark(), 1);
  }

  void a_failed_opening_leaves_no_tape() {
    std::string const broken = TapeGenerator_ns::WriteTapeFile(folder, "broken.csw", {'n', 'o', 't'});
    OpenThroughDialog(broken);
    QCOMPARE(responder->TakeMessages().size(), 1);
    QCOMPARE(window->Pulses().Count(), 0);
    QVERIFY(Find<QPlainTextEdit>(window->Summary(), "inputFileMemo")->isHidden());
    QVERIFY(!Box(window->Range(), "firstEdit")->isEnabled());
    QVERIFY(window->isEnabled());
  }

  void colours_files_when_opening_data() {
    QTest::addColumn<QByteArray>("coloursFile");
    QTest::addColumn<int>("warnings");
    QTest::newRow("none yet: opens quietly") << QByteArray() << 0;
    QTest::newRow("unreadable: opens with a warning") << QByteArray("not a colours file") << 1;
  }

  void colours_files_when_opening() {
    QFETCH(QByteArray, coloursFile);
    QFETCH(int, warnings);
    TapeGenerator_ns::TemporaryDirectory own;
    std::string const tape =
        TapeGenerator_ns::WriteTapeFile(own, "fresh.csw", TapeGenerator_ns::MakeCSW({30, 30, 60, 60}));
    if (!coloursFile.isEmpty())
      TapeGenerator_ns::WriteFile(own.File("fresh.col"),
                                  TapeGenerator_ns::Bytes(coloursFile.begin(), coloursFile.end()));
    OpenThroughDialog(tape);
    QCOMPARE(responder->TakeMessages().size(), warnings);
    QCOMPARE(window->Pulses().Count(), 4);
    QVERIFY(AllOf(Colours({0, 4}), EnteredColour));
    if (!coloursFile.isEmpty()) {
      auto const after = TapeGenerator_ns::ReadFile(own.File("fresh.col"));
      QCOMPARE(QByteArray(reinterpret_cast<char const*>(after.data()), static_cast<qsizetype>(after.size())),
               coloursFile);
    }
  }

  void opening_restores_the_colours_written_before() {
    TapeGenerator_ns::TemporaryDirectory own;
    std::string const tape =
        TapeGenerator_ns::WriteTapeFile(own, "kept.csw", TapeGenerator_ns::MakeCSW(spectrum.pulses));
    OpenThroughDialog(tape);
    PageTabs(*window)->setCurrentWidget(&window->ColourCoder());
    SelectSegment(spectrum.pilot);
    Click(Button(window->ColourCoder(), "carrierToneColourButton"));
    Click(Button(window->ColourCoder(), "savePointColoursButton"));
    OpenThroughDialog(cswPath);
    QVERIFY(AllOf(Colours(spectrum.pilot), EnteredColour));
    OpenThroughDialog(tape);
    QVERIFY(AllOf(Colours(spectrum.pilot), CarrierToneColour));
    QVERIFY(AllOf(Colours(spectrum.data), EnteredColour));
  }

  void range_figures() {
    SelectRange(0, 0);
    QCOMPARE(Label(window->Range(), "totalPulsesInRangeLabel")->text(), QStringLiteral("1"));
    QCOMPARE(Label(window->Range(), "totalWavesInRangeLabel")->text(), QStringLiteral("0.5"));
    QCOMPARE(Label(window->Range(), "totalBytesLabel")->text(), QStringLiteral("0.0625"));
    QCOMPARE(Label(window->Range(), "samplesInRangeLabel")->text(), QString::number(spectrum.pulses[0]));
    SelectRange(0, 11);
    QCOMPARE(Label(window->Range(), "totalWavesInRangeLabel")->text(), QStringLiteral("6"));
    SelectRange(5, 3);
    QCOMPARE(Label(window->Range(), "totalPulsesInRangeLabel")->text(), QStringLiteral("Not a range"));
  }

  void going_to_times_and_samples() {
    std::int64_t samples = 0;
    for (std::size_t point = 0; point < 120; ++point) samples += spectrum.pulses[point];
    PageTabs(*window)->setCurrentWidget(&window->PulsesPage());
    TypeInto(Box(window->PulsesPage(), "sampleMaskEdit"), QStringLiteral("%1").arg(samples, 10, 10, QLatin1Char('0')));
    Click(Button(window->PulsesPage(), "goToSampleButton"));
    QCOMPARE(PulsesChart(*window)->Page(), 3);  // point 120
    QVERIFY(Label(window->PulsesPage(), "timeLabel")->text().startsWith(QStringLiteral("00 : 00.")));
    TypeInto(Box(window->PulsesPage(), "timeMaskEdit"), QStringLiteral("0000.00000"));
    Click(Button(window->PulsesPage(), "goToTimeButton"));
    QCOMPARE(PulsesChart(*window)->Page(), 1);
    QCOMPARE(Label(window->PulsesPage(), "timeLabel")->text(), QStringLiteral("00 : 00.00000000"));
    TypeInto(Box(window->PulsesPage(), "timeMaskEdit"), QStringLiteral("9999.99999"));
    QCOMPARE(responder->TakeMessages(), QStringList{QStringLiteral("Go to seconds edit box value out of range")});
    QCOMPARE(Box(window->PulsesPage(), "timeMaskEdit")->displayText(), QStringLiteral("0000.00000"));
  }

  void colouring_by_meaning_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("colour");
    QTest::newRow("carrier tone") << "carrier" << CarrierToneColour;
    QTest::newRow("data start mark") << "sync" << DataStartMarkColour;
    QTest::newRow("data end mark") << "end" << DataEndMarkColour;
    QTest::newRow("sequence of pulses") << "sequence" << SequenceOfPulsesColour;
    QTest::newRow("special colour") << "special" << 0x3366CC;
  }

  void colouring_by_meaning() {
    QFETCH(QString, button);
    QFETCH(int, colour);
    auto const& coder = window->ColourCoder();
    std::map<QString, QPushButton*> const buttons{{"carrier", Button(coder, "carrierToneColourButton")},
                                                  {"sync", Button(coder, "syncColourButton")},
                                                  {"end", Button(coder, "endMarkColourButton")},
                                                  {"sequence", Button(coder, "sequenceOfPulsesColourButton")},
                                                  {"special", Button(coder, "specialColourButton")}};
    SelectSegment(spectrum.pilot);
    PageTabs(*window)->setCurrentWidget(&window->ColourCoder());
    responder->QueueColour(Charts_ns::ColourFromBGR(colour));
    Click(buttons.at(button));
    QVERIFY(AllOf(Colours(spectrum.pilot), colour));
    QVERIFY(AllOf(Colours(spectrum.data), EnteredColour));
    // Back to gap, the colour pulses enter with.
    Click(Button(coder, "gapColourButton"));
    QVERIFY(AllOf(Colours(spectrum.pilot), EnteredColour));
  }

  void cancelling_the_special_colour_changes_nothing() {
    SelectSegment(spectrum.pilot);
    PageTabs(*window)->setCurrentWidget(&window->ColourCoder());
    responder->QueueColour(std::nullopt);
    Click(Button(window->ColourCoder(), "specialColourButton"));
    QVERIFY(AllOf(Colours(spectrum.pilot), EnteredColour));
  }

  void decoding_colours_bits_and_a_failure_colours_nothing() {
    PageTabs(*window)->setCurrentWidget(&window->ColourCoder());
    SelectRange(spectrum.data.start, spectrum.data.end - 2);  // an odd count of pulses
    Click(Button(window->ColourCoder(), "twoWaveData7To0CoupleButton"));
    QStringList const messages = responder->TakeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY(!messages.first().isEmpty());
    QVERIFY(AllOf(Colours(spectrum.data), EnteredColour));
    SelectSegment(spectrum.data);
    Click(Button(window->ColourCoder(), "twoWaveData7To0CoupleButton"));
    auto const colours = Colours(spectrum.data);
    QCOMPARE(colours.front(), 0x0000FF);  // bit 7 first
    QCOMPARE(std::set<std::int32_t>(colours.begin(), colours.end()).size(), std::size_t(8));
  }

  void every_decoding_button_data() {
    QTest::addColumn<int>("family");
    for (std::size_t family = 0; family < std::size(DecoderButtons); ++family)
      QTest::newRow(DecoderButtons[family].name) << static_cast<int>(family);
  }

  void every_decoding_button() {
    QFETCH(int, family);
    DecoderButton const& decoder = DecoderButtons[family];
    EncodedTape const tape = decoder.encode();
    TapeGenerator_ns::TemporaryDirectory own;
    OpenThroughDialog(TapeGenerator_ns::WriteTapeFile(own, "family.csw", TapeGenerator_ns::MakeCSW(tape.pulses)));
    PageTabs(*window)->setCurrentWidget(&window->ColourCoder());
    SelectSegment(tape.data);
    Click(Button(window->ColourCoder(), decoder.button));
    QCOMPARE(responder->TakeMessages(), QStringList());
    auto const data = Colours(tape.data);
    // Bits take the colours of their positions, eight of them at least.
    QVERIFY(std::set<std::int32_t>(data.begin(), data.end()).size() >= 8);
    QVERIFY(AllOf(Colours({0, tape.data.start}), EnteredColour));
  }

  void point_colours_are_written_and_read_back() {
    PageTabs(*window)->setCurrentWidget(&window->ColourCoder());
    SelectSegment(spectrum.pilot);
    Click(Button(window->ColourCoder(), "carrierToneColourButton"));
    Click(Button(window->ColourCoder(), "savePointColoursButton"));
    Click(Button(window->ColourCoder(), "gapColourButton"));
    QVERIFY(AllOf(Colours(spectrum.pilot), EnteredColour));
    Click(Button(window->ColourCoder(), "loadPointColoursButton"));
    QVERIFY(AllOf(Colours(spectrum.pilot), CarrierToneColour));
    QVERIFY(Label(window->ColourCoder(), "pointColourFileLabel")->isHidden());
    std::remove((cswPath.substr(0, cswPath.size() - 3) + "col").c_str());
  }

  void mean_waves_fill_their_boxes() {
    auto& page = window->MeanWaves();
    PageTabs(*window)->setCurrentWidget(&page);
    SelectSegment(spectrum.data);
    Click(Button(page, "mean1WavesButton"));
    QVERIFY(!Label(page, "samples0")->text().isEmpty());
    QVERIFY(!Label(page, "baudRate300Label")->text().isEmpty());
    QVERIFY(!Find<Charts_ns::BarChart>(page, "analysisChart")->isHidden());
    QVERIFY(window->Analysis().Count() > 0);
    Click(Button(page, "mean2WavesButton"));
    QVERIFY(!Label(page, "quantity0")->text().isEmpty());
    QVERIFY(Label(page, "quantity1")->text().isEmpty());
    QVERIFY(!Label(page, "quantity2")->text().isEmpty());
    SelectRange(spectrum.pilot.start, spectrum.data.end - 1);  // pilot, zero and one waves
    Click(Button(page, "mean3WavesButton"));
    QVERIFY(!Label(page, "quantity1")->text().isEmpty());
    QVERIFY(Label(page, "baudRate300Label")->text().isEmpty());
    // One pulse is no wave at all: the boxes say so, and the engine's text is shown.
    SelectRange(spectrum.data.start, spectrum.data.start);
    Click(Button(page, "mean2WavesButton"));
    QCOMPARE(responder->TakeMessages().size(), 1);  // the engine's text
    for (QLabel* label : {Label(page, "baudRate300Label"), Label(page, "baudRate1200Label"), Label(page, "frequency0"),
                          Label(page, "quantity2")})
      QCOMPARE(label->text(), QStringLiteral("Not found"));
    QVERIFY(Label(page, "quantity1")->text().isEmpty());
  }

  void finding_gaps_and_pulses() {
    PageTabs(*window)->setCurrentWidget(&window->ColourCoder());
    SelectRange(0, spectrum.pause.start - 1);
    Click(Button(window->ColourCoder(), "carrierToneColourButton"));
    PageTabs(*window)->setCurrentWidget(&window->Searcher());
    Click(Button(window->Searcher(), "findGapButton"));  // from page 2: the pause
    QCOMPARE(PulsesChart(*window)->Page(), Charts_ns::PageOfBar(spectrum.pause.start));
    PulsesChart(*window)->SetPage(1);
    PageTabs(*window)->setCurrentWidget(&window->Searcher());
    TypeInto(Box(window->Searcher(), "searchingSmallerThanMaskEdit"), QStringLiteral("010"));
    TypeInto(Box(window->Searcher(), "searchingGreaterThanMaskEdit"), QStringLiteral("200"));
    Click(Button(window->Searcher(), "findPulseButton"));  // the first pulse outside 10..200 samples after page 1
    std::int64_t const found = (PulsesChart(*window)->Page() - 1) * 50;
    QVERIFY(found >= 50);
    QVERIFY(responder->TakeMessages().isEmpty());
  }

  void a_TZX_file_gets_every_block() {
    PageTabs(*window)->setCurrentWidget(&window->ColourCoder());
    SelectSegment(spectrum.pilot);
    Click(Button(window->ColourCoder(), "carrierToneColourButton"));
    SelectSegment(spectrum.sync);
    Click(Button(window->ColourCoder(), "syncColourButton"));
    SelectSegment(spectrum.data);
    Click(Button(window->ColourCoder(), "twoWaveData7To0CoupleButton"));
    auto& tzx = window->TZX();
    PageTabs(*window)->setCurrentWidget(&tzx);
    std::string const tzxPath = folder.File("written.tzx");
    responder->QueueFiles({QString::fromStdString(tzxPath)});
    Click(Button(tzx, "tZXOpenBitBtn"));
    QVERIFY(Button(tzx, "tZXCloseFileBitBtn")->isEnabled());
    QVERIFY(!Button(tzx, "tZXOpenBitBtn")->isEnabled());
    QVERIFY(Button(tzx, "tZXGapButton")->isEnabled());
    Box(tzx, "tZXTextDescriptionEdit")->setText(QStringLiteral("Written by the window test"));
    Click(Button(tzx, "tZXTextDescriptionButton"));
    for (char const* name : {"tZXStopTheTapeButton", "tZXStop48KButton", "tZXAppendAHighSignalLevelButton",
                             "tZXAppendALowSignalLevelButton"})
      Click(Button(tzx, name));
    SelectRange(0, spectrum.pause.end - 1);
    Click(Button(tzx, "tZXBlock11Button"));
    SelectSegment(spectrum.pilot);
    Click(Button(tzx, "tZXPureToneButton"));
    // Each remaining block wants its range coloured its own way first.
    SelectSegment(spectrum.sync);
    Click(Button(window->ColourCoder(), "sequenceOfPulsesColourButton"));
    Click(Button(tzx, "tZXSequenceOfPulsesButton"));
    SelectRange(spectrum.data.start, spectrum.pause.end - 1);
    Click(Button(tzx, "tZXBigEndianPureDataButton"));
    SelectSegment(spectrum.data);
    Click(Button(window->ColourCoder(), "twoWaveData0To7CoupleButton"));
    SelectRange(spectrum.data.start, spectrum.pause.end - 1);
    Click(Button(tzx, "tZXLittleEndianPureDataButton"));
    SelectSegment(spectrum.pause);
    Click(Button(tzx, "tZXGapButton"));
    QCOMPARE(responder->TakeMessages(), QStringList());
    Click(Button(tzx, "tZXCloseFileBitBtn"));
    QVERIFY(Button(tzx, "tZXOpenBitBtn")->isEnabled());
    QVERIFY(!Button(tzx, "tZXGapButton")->isEnabled());
    auto const listed = TestSupport_ns::RunProgram("/usr/bin/tzxlist", {tzxPath});
    QCOMPARE(listed.exitCode, 0);
    QString const listing = QString::fromStdString(listed.standardOutput);
    QStringList types;
    for (auto const& match : QRegularExpression(QStringLiteral("Block type (0x[0-9a-f]+)")).globalMatch(listing))
      types << match.captured(1);
    // Text, stop the tape (a pause of 0 ms), stop if 48K, high and low level,
    // turbo data, pure tone, pulse sequence, pure data twice, the gap.
    QCOMPARE(types,
             (QStringList{"0x30", "0x20", "0x2a", "0x2b", "0x2b", "0x11", "0x12", "0x13", "0x14", "0x14", "0x20"}));
    QVERIFY(listing.contains(QStringLiteral("Length: 0 ms")));
    QVERIFY(listing.contains(QStringLiteral("Polarity: high")));
    QVERIFY(listing.contains(QStringLiteral("Written by the window test")));
  }

  void converting_WAV_files_data() {
    QTest::addColumn<bool>("removePhaseShift");
    QTest::newRow("as recorded") << false;
    QTest::newRow("removing the phase shift") << true;
  }

  void converting_WAV_files() {
    QFETCH(bool, removePhaseShift);
    TapeGenerator_ns::TemporaryDirectory own;
    std::vector<double> samples;
    for (int wave = 0; wave < 400; ++wave)
      for (int sample = 0; sample < 40; ++sample) samples.push_back(sample < 20 ? 0.8 : -0.8);
    std::string const wav = own.File("recording.wav");
    TestSupport_ns::WriteWav(wav, samples);
    auto& page = window->CSWCreator();
    PageTabs(*window)->setCurrentWidget(&page);
    Find<QCheckBox>(page, "removePhaseShiftCheckBox")->setChecked(removePhaseShift);
    Box(page, "signatureEdit")->clear();
    Click(Button(page, "openWAVFilesButton"));
    QCOMPARE(responder->TakeMessages(), QStringList{QStringLiteral("Signature must be set")});
    Box(page, "signatureEdit")->setText(QStringLiteral("Window test"));
    responder->QueueFiles({QString::fromStdString(wav)});
    Click(Button(page, "openWAVFilesButton"));
    QCOMPARE(responder->TakeMessages(), QStringList());
    QVERIFY(Find<QProgressBar>(page, "pSKProgressBar")->isHidden());
    QVERIFY(Label(page, "removingPhaseShiftLabel")->isHidden());
    OpenThroughDialog(own.File("recording.csw"));
    QCOMPARE(Label(window->Summary(), "summaryValue8")->text(), QStringLiteral("Window test"));
    QVERIFY(window->Pulses().Count() > 700);
  }

  void a_failed_file_stops_the_conversion_there() {
    TapeGenerator_ns::TemporaryDirectory own;
    std::vector<double> samples;
    for (int wave = 0; wave < 200; ++wave)
      for (int sample = 0; sample < 40; ++sample) samples.push_back(sample < 20 ? 0.8 : -0.8);
    TestSupport_ns::WriteWav(own.File("a.wav"), samples);
    TapeGenerator_ns::WriteFile(own.File("b.wav"), {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v'});
    TestSupport_ns::WriteWav(own.File("c.wav"), samples);
    auto& page = window->CSWCreator();
    PageTabs(*window)->setCurrentWidget(&page);
    Box(page, "signatureEdit")->setText(QStringLiteral("Window test"));
    responder->QueueFiles({QString::fromStdString(own.File("a.wav")), QString::fromStdString(own.File("b.wav")),
                           QString::fromStdString(own.File("c.wav"))});
    Click(Button(page, "openWAVFilesButton"));
    QCOMPARE(responder->TakeMessages().size(), 1);
    QVERIFY(QFileInfo::exists(QString::fromStdString(own.File("a.csw"))));
    QVERIFY(!QFileInfo::exists(QString::fromStdString(own.File("c.csw"))));
    QVERIFY(Find<QProgressBar>(page, "pSKProgressBar")->isHidden());
    QVERIFY(window->isEnabled());
  }

  void one_conversion_at_a_time() {
    auto const held = HostPlatform_ns::InstanceLock::Take("Taprolux");
    QVERIFY(held != nullptr);
    PageTabs(*window)->setCurrentWidget(&window->CSWCreator());
    Box(window->CSWCreator(), "signatureEdit")->setText(QStringLiteral("Window test"));
    Click(Button(window->CSWCreator(), "openWAVFilesButton"));
    QCOMPARE(responder->TakeMessages(), QStringList{QStringLiteral("This function is running with another instance")});
  }
};

QTEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
