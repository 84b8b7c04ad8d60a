// Finding blocks in the window, bound to the real engine: the list and the
// status line say what was found, the blocks are coloured as a user would
// colour them, and they are appended to the open TZX file.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>

#include "family_encoders.h"
#include "file_blocks.h"
#include "main_window/number_boxes.h"
#include "tape_generator.h"
#include "window_driver.h"

using namespace HostTest_ns;
using FamilyEncoders_ns::Bytes;
using FamilyEncoders_ns::EncodedTape;
using FileBlocks_ns::WithChecksum;

namespace {

constexpr double SamplingRate = 44100.0;
constexpr std::int32_t CarrierToneColour = 0x808080;
constexpr std::int32_t DataStartMarkColour = 0x808000;

struct Tape {
  std::vector<Bytes> blocks;
  std::vector<EncodedTape> encoded;
  std::vector<std::int64_t> starts;  // each block's first pulse
  FamilyEncoders_ns::Pulses pulses;
};

// Two good blocks and one whose checksum is wrong.
Tape MakeTape() {
  Tape tape;
  tape.blocks = {WithChecksum(0xFF, {1, 2, 3, 4, 5, 6}), WithChecksum(0xFF, {9, 8, 7, 6}),
                 WithChecksum(0xFF, {0x55, 0xAA, 0x0F})};
  tape.blocks[2][2] ^= 0x10;
  for (Bytes const& block : tape.blocks) {
    FamilyEncoders_ns::SpectrumBlockOptions options;
    options.pilotPulses = 600;
    tape.starts.push_back(static_cast<std::int64_t>(tape.pulses.size()));
    tape.encoded.push_back(FamilyEncoders_ns::EncodeSpectrumBlock(block, SamplingRate, options));
    tape.pulses.insert(tape.pulses.end(), tape.encoded.back().pulses.begin(), tape.encoded.back().pulses.end());
  }
  return tape;
}

}  // namespace

class FoundBlocksWindowTest : public QObject {
  Q_OBJECT

  TemporarySettings settings;
  TapeGenerator_ns::TemporaryDirectory folder;
  Tape const tape = MakeTape();
  std::unique_ptr<ModalResponder> responder;
  std::unique_ptr<MainWindow_ns::MainWindow> window;

  QString Status() const { return Find<QStatusBar>(*window, "statusBar")->currentMessage(); }
  QString List() const { return Find<QPlainTextEdit>(window->ColourCoder(), "foundBlocksList")->toPlainText(); }
  void FindBlocks(char const* button = "findBlocksButton") {
    PageTabs(*window)->setCurrentWidget(&window->ColourCoder());
    Click(Button(window->ColourCoder(), button));
  }

 private slots:
  void init() {
    responder = std::make_unique<ModalResponder>();
    std::string const csw =
        TapeGenerator_ns::WriteTapeFile(folder, "found.csw", TapeGenerator_ns::MakeCSW(tape.pulses));
    window = WindowWithEngine({csw});
  }
  void cleanup() {
    window.reset();
    QCOMPARE(responder->TakeMessages(), QStringList());
  }

  void the_whole_tape_is_searched() {
    QVERIFY(!Button(window->ColourCoder(), "colourFoundBlocksButton")->isEnabled());
    FindBlocks();
    QVERIFY2(Status().startsWith(QStringLiteral("Found ")), qPrintable(Status()));
    QVERIFY2(Status().endsWith(QStringLiteral(": 3 with data, 2 checksums good, 1 bad")), qPrintable(Status()));
    QStringList const lines = List().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.filter(QStringLiteral(" good ")).size(), 2);
    QCOMPARE(lines.filter(QStringLiteral(" bad ")).size(), 1);
    QVERIFY(Button(window->ColourCoder(), "colourFoundBlocksButton")->isEnabled());
  }

  void a_selected_range_is_searched_alone() {
    auto const& second = tape.encoded[1];
    Box(window->Range(), "firstEdit")->setText(MainWindow_ns::PaddedPoint(tape.starts[1]));
    Box(window->Range(), "lastEdit")
        ->setText(MainWindow_ns::PaddedPoint(tape.starts[1] + static_cast<std::int64_t>(second.pulses.size()) - 1));
    FindBlocks("findBlocksInRangeButton");
    QVERIFY2(Status().endsWith(QStringLiteral(": 1 with data, 1 checksum good, 0 bad")), qPrintable(Status()));
  }

  void found_blocks_are_coloured_as_by_hand() {
    FindBlocks();
    Click(Button(window->ColourCoder(), "colourFoundBlocksButton"));
    QCOMPARE(Status(), QStringLiteral("Coloured the blocks found as their decoders colour them"));
    for (std::size_t index = 0; index < tape.encoded.size(); ++index) {
      auto const& part = tape.encoded[index];
      std::int64_t const start = tape.starts[index];
      QCOMPARE(window->PointColour(start + part.pilot.start), CarrierToneColour);
      QCOMPARE(window->PointColour(start + part.pilot.end - 1), CarrierToneColour);
      QCOMPARE(window->PointColour(start + part.sync.start), DataStartMarkColour);
    }
    QVERIFY(window->isWindowModified());
  }

  void found_blocks_are_appended_to_the_TZX_file() {
    QString const tzx = QString::fromStdString(folder.File("found.tzx"));
    auto& page = window->TZX();
    PageTabs(*window)->setCurrentWidget(&page);
    responder->QueueFiles({tzx});
    Click(Button(page, "tZXOpenBitBtn"));
    FindBlocks();
    PageTabs(*window)->setCurrentWidget(&page);
    Click(Button(page, "tZXFoundBlocksButton"));
    QCOMPARE(Status(), QStringLiteral("Appended the blocks found to %1").arg(tzx));
    Click(Button(page, "tZXCloseFileBitBtn"));
    Bytes const written = TapeGenerator_ns::ReadFile(tzx.toStdString());
    for (Bytes const& block : tape.blocks)
      QVERIFY(std::search(written.begin(), written.end(), block.begin(), block.end()) != written.end());
  }

  void a_new_tape_forgets_the_blocks_found() {
    FindBlocks();
    QVERIFY(!List().isEmpty());
    window->ResetForNewFile();
    QVERIFY(List().isEmpty());
    QVERIFY(!Button(window->ColourCoder(), "colourFoundBlocksButton")->isEnabled());
  }
};

QTEST_MAIN(FoundBlocksWindowTest)
#include "found_blocks_window_test.moc"
