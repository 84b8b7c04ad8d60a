// The Blocks page bound to the real engine, on a tape of several Spectrum
// blocks: the table lists every block, a row sets the range and shows the
// block's bytes, which can be saved; the selected blocks are appended to the
// TZX file; the hover text names a decoded bit; the suspect pulses are gone
// through in order; and colouring commands are undone and redone.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <numeric>

#include "charts/chart_layout.h"
#include "charts/overview_strip.h"
#include "charts/pulse_view.h"
#include "family_encoders.h"
#include "file_blocks.h"
#include "main_window/number_boxes.h"
#include "tape_generator.h"
#include "texts/hex_dump.h"
#include "texts/number_texts.h"
#include "tzxlist.h"
#include "window_driver.h"

using namespace HostTest_ns;
using FamilyEncoders_ns::Bytes;
using FamilyEncoders_ns::EncodedTape;

namespace {

// Pulse lengths are counted in samples, so this rate turns a length or a sum of lengths into time;
// the same rate is given to the encoder and used for the expected hover times.
constexpr double SamplingRate = 44100.0;
// The encoding column of the table must show exactly this text for every block found on the tape.
constexpr char const* SpectrumEncodingName = "ZX Spectrum (bit 7 first)";

// The expected tape: the bytes each block must decode to, the encoder's output for each block, and
// where each block begins in the joined pulse list that is written out as the CSW file.
struct Tape {
  std::vector<Bytes> blocks;
  std::vector<EncodedTape> encoded;
  // Offsets into pulses; block 0 starts at 0 and each later block starts where the previous one's
  // pulses end.
  std::vector<std::int64_t> starts;  // each block's first pulse
  FamilyEncoders_ns::Pulses pulses;
  // Stays -1 until MakeTape damages a bit; the suspect-pulse tests expect this pulse and the one
  // after it.
  std::int64_t damaged = -1;  // the first of the two pulses of a damaged bit

  // encoded[block].data.start is counted within the block's own pulses, so adding the block's
  // start turns it into an index into the whole tape.
  std::int64_t DataStart(std::size_t block) const { return starts[block] + encoded[block].data.start; }
  // One past the block's last pulse, so End(b) - 1 is the last pulse of block b and End(b) -
  // starts[b] is its pulse count.
  std::int64_t End(std::size_t block) const {
    return starts[block] + static_cast<std::int64_t>(encoded[block].pulses.size());
  }
};

// A header, a program, and a block whose checksum is wrong; the program has
// one 1 bit cut so short that it reads as 0, which makes two suspect pulses.
Tape MakeTape() {
  Tape tape;
  // Three blocks: the header (19 bytes, whose name the table shows) and two blocks built with a
  // correct checksum; the last two are then spoiled in different ways.
  tape.blocks = {FileBlocks_ns::HeaderOf("blocks"), FileBlocks_ns::WithChecksum(0xFF, {0xFF, 0x12, 0x34, 0x56}),
                 FileBlocks_ns::WithChecksum(0xFF, {0x55, 0xAA, 0x0F})};
  // Flipping bit 4 of the third block's byte 2 after its checksum was added makes the checksum
  // fail, while its pulses still encode clean bits, so that block shows no suspect pulses.
  tape.blocks[2][2] ^= 0x10;
  // Each block is encoded on its own and its pulses appended, recording its start before appending
  // so starts[i] is the index of its first pulse.
  for (Bytes const& block : tape.blocks) {
    tape.starts.push_back(static_cast<std::int64_t>(tape.pulses.size()));
    tape.encoded.push_back(FamilyEncoders_ns::EncodeSpectrumBlock(block, SamplingRate));
    tape.pulses.insert(tape.pulses.end(), tape.encoded.back().pulses.begin(), tape.encoded.back().pulses.end());
  }
  // Bit 7 of the program's second byte, a 1, cut: the byte reads as 0x7F.
  tape.damaged = tape.DataStart(1) + 2 * 8;
  // The pair of lengths, in samples, that replaces the 1 bit's two pulses, giving the two pulses
  // the table counts as suspect.
  tape.pulses[static_cast<std::size_t>(tape.damaged)] = 21;
  tape.pulses[static_cast<std::size_t>(tape.damaged + 1)] = 5;
  // The expected bytes are updated to what the engine will read, so the hex dump shows 7F and the
  // block's checksum now fails.
  tape.blocks[1][1] = 0x7F;
  return tape;
}

}  // namespace

// Each test gets a fresh window on the same CSW, built in init and torn down in cleanup; settings
// live in a temporary store and files in a temporary folder.
class BlocksPageTest : public QObject {
  Q_OBJECT

  TemporarySettings settings;
  TapeGenerator_ns::TemporaryDirectory folder;
  // Built once for the test object; only the CSW file written from it is remade for each test.
  Tape const tape = MakeTape();
  std::string csw;
  // Answers the file dialogs and message boxes the window opens, from files queued beforehand, and
  // keeps the message texts it was shown.
  std::unique_ptr<ModalResponder> responder;
  std::unique_ptr<MainWindow_ns::MainWindow> window;

  // The status bar's current text, which most tests use to read the result of a command.
  QString Status() const { return Find<QStatusBar>(*window, "statusBar")->currentMessage(); }
  QTableWidget* Table() const { return Find<QTableWidget>(window->Blocks(), "blocksTable"); }
  QString Cell(int row, int column) const { return Table()->item(row, column)->text(); }
  void ShowBlocksPage() { PageTabs(*window)->setCurrentWidget(&window->Blocks()); }
  void FindBlocks() {
    ShowBlocksPage();
    Click(Button(window->Blocks(), "blocksFindButton"));
  }
  // Snapshot of every pulse's colour, compared before and after commands to check undo and redo
  // restore it exactly.
  std::vector<std::int32_t> Colours() const {
    std::vector<std::int32_t> colours;
    for (std::int64_t pulse = 0; pulse < window->Pulses().Count(); ++pulse)
      colours.push_back(window->PointColour(pulse));
    return colours;
  }
  // Types both ends into the range panel's edits in their padded form, as a user would, rather
  // than setting the range directly.
  void SetRange(std::int64_t first, std::int64_t last) {
    Box(window->Range(), "firstEdit")->setText(MainWindow_ns::PaddedPoint(first));
    Box(window->Range(), "lastEdit")->setText(MainWindow_ns::PaddedPoint(last));
  }
  // The colour coder page is made current first, then the named button is clicked.
  void RunOnColourCoder(char const* button) {
    PageTabs(*window)->setCurrentWidget(&window->ColourCoder());
    Click(Button(window->ColourCoder(), button));
  }
  // Keyboard shortcuts reach only the active window, so the test waits until it is active before
  // sending Z with the given modifiers.
  void PressKeys(Qt::KeyboardModifiers modifiers) {
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window->windowHandle(), Qt::Key_Z, modifiers);
  }
  // Queues the path before clicking, so the file dialog the open button shows is answered with it.
  void OpenTZX(QString const& tzx) {
    PageTabs(*window)->setCurrentWidget(&window->TZX());
    responder->QueueFiles({tzx});
    Click(Button(window->TZX(), "tZXOpenBitBtn"));
  }

 private slots:
  void init() {
    responder = std::make_unique<ModalResponder>();
    // The CSW is rewritten for every test, since some tests reopen the file.
    csw = TapeGenerator_ns::WriteTapeFile(folder, "blocks.csw", TapeGenerator_ns::MakeCSW(tape.pulses));
    // A colours file saved by an earlier test sits beside the CSW and would be read when the tape
    // is opened, so it is removed to start from the file's plain colours.
    std::filesystem::remove(csw + ".colours");
    window = WindowWithEngine({csw});
  }
  void cleanup() {
    // The window is destroyed before the check so that any message shown while closing is also
    // caught; any message a test did not take fails it here.
    window.reset();
    QCOMPARE(responder->TakeMessages(), QStringList());
  }

  void every_block_is_listed_with_its_figures() {
    // Colouring needs found blocks, so the button is disabled until a search has run.
    QVERIFY(!Button(window->Blocks(), "blocksColourButton")->isEnabled());
    FindBlocks();
    QTableWidget* table = Table();
    QCOMPARE(table->rowCount(), 3);
    QStringList const checksums{QStringLiteral("✔ good"), QStringLiteral("✘ bad"), QStringLiteral("✘ bad")};
    // Only the program block has suspect pulses: the damaged bit's pair; the third block's fault
    // lies in its bytes, not its pulses.
    QStringList const suspects{QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("0")};
    for (int row = 0; row < 3; ++row) {
      auto const block = static_cast<std::size_t>(row);
      QCOMPARE(Cell(row, 0), QString::number(row + 1));
      // Column 1 ends with the block's first pulse, which must match the start recorded when the
      // tape was built.
      QVERIFY2(Cell(row, 1).endsWith(QStringLiteral(", pulse %1").arg(tape.starts[block])), qPrintable(Cell(row, 1)));
      QCOMPARE(Cell(row, 2), QString::fromLatin1(SpectrumEncodingName));
      QCOMPARE(Cell(row, 4), QString::number(tape.blocks[block].size()));
      QCOMPARE(Cell(row, 5), checksums[row]);
      QCOMPARE(Cell(row, 6), suspects[row]);
    }
    QCOMPARE(Cell(0, 3), QStringLiteral("blocks"));
    QCOMPARE(table->item(0, 5)->foreground().color(), QColor(Qt::darkGreen));
    QCOMPARE(table->item(2, 5)->foreground().color(), QColor(Qt::red));
    QVERIFY(Button(window->Blocks(), "blocksColourButton")->isEnabled());
    QVERIFY2(!Button(window->Blocks(), "blocksAppendButton")->isEnabled(), "nothing is selected yet");
  }

  void the_range_choice_searches_the_range_alone() {
    // A range covering only the third block, so a search limited to the range must find exactly
    // one block.
    SetRange(tape.starts[2], tape.End(2) - 1);
    ShowBlocksPage();
    Find<QRadioButton>(window->Blocks(), "blocksRangeButton")->setChecked(true);
    Click(Button(window->Blocks(), "blocksFindButton"));
    QCOMPARE(Table()->rowCount(), 1);
    QCOMPARE(Cell(0, 5), QStringLiteral("✘ bad"));
    // The status counts blocks with data and how many checksums passed and failed in the searched
    // part.
    QVERIFY2(Status().endsWith(QStringLiteral(": 1 with data, 0 checksums good, 1 bad")), qPrintable(Status()));
  }

  void selecting_a_row_sets_the_range_and_shows_the_bytes() {
    FindBlocks();
    // Row 1 is block 2, the damaged program block.
    Table()->selectRow(1);
    QCOMPARE(window->Range().Point(MainWindow_ns::RangePanel::First), tape.starts[1]);
    // The range ends on the block's last pulse, End - 1, since End is one past it.
    QCOMPARE(window->Range().Point(MainWindow_ns::RangePanel::Last), tape.End(1) - 1);
    // The chart is zoomed to the whole block, and the page stays.
    Charts_ns::ViewWindow const inView = PulsesChart(*window)->View();
    QVERIFY2(inView.first <= tape.starts[1] && tape.End(1) <= inView.first + inView.shown,
             qPrintable(QStringLiteral("view %1 + %2").arg(inView.first).arg(inView.shown)));
    // The view must hold the whole block yet be under four times its length, so selecting a row
    // zooms in rather than showing the whole tape.
    QVERIFY2(inView.shown < 4 * (tape.End(1) - tape.starts[1]), "zoomed to the block, not beyond");
    QCOMPARE(PageTabs(*window)->currentWidget(), &window->Blocks());
    QString const view = Find<QPlainTextEdit>(window->Blocks(), "blockBytesView")->toPlainText();
    QCOMPARE(view, Texts_ns::HexDumpText(tape.blocks[1]));
    // FF is the flag and 7F the byte the cut bit changed from FF.
    QVERIFY2(view.startsWith(QStringLiteral("00000000  FF 7F 12 34 56 ")), qPrintable(view));
    QString const verdict = Label(window->Blocks(), "blockChecksumLabel")->text();
    // 6 bytes: the flag, four data bytes and the checksum byte.
    QCOMPARE(verdict, QStringLiteral("Block 2: 6 bytes, checksum ✘ bad"));
  }

  void activating_a_row_goes_to_the_chart_and_the_overview_marks_every_block() {
    FindBlocks();
    auto const* overview = Find<Charts_ns::OverviewStrip>(window->PulsesPage(), "overviewStrip");
    // One mark per block found, each spanning the block's pulses as the engine reports them.
    QCOMPARE(overview->BlockMarks().size(), tape.blocks.size());
    for (std::size_t block = 0; block < tape.blocks.size(); ++block) {
      ::PulseRange const span = window->FoundBlocks()[static_cast<std::int64_t>(block)].Pulses();
      QCOMPARE(overview->BlockMarks()[block], (Charts_ns::BarSpan{span.Start, span.End}));
      QCOMPARE(span.Start, tape.starts[block]);
    }
    // The row is made current first, so the activation applies to a row that is also the table's
    // current one.
    Table()->setCurrentCell(2, 0);
    emit Table()->cellActivated(2, 0);
    QCOMPARE(PageTabs(*window)->currentWidget(), &window->PulsesPage());
  }

  void the_chart_describes_the_pulse_under_the_pointer() {
    FindBlocks();
    ShowBlocksPage();
    // Colouring the blocks gives the pulses the block and byte details the hover text adds.
    Click(Button(window->Blocks(), "blocksColourButton"));
    std::int64_t const pulse = tape.DataStart(0) + 5;
    Charts_ns::PulseView* chart = PulsesChart(*window);
    PageTabs(*window)->setCurrentWidget(&window->PulsesPage());
    // The pulse is brought onto the shown page first, so its bar's centre lies inside the chart
    // and the mouse event lands on it.
    window->PulsesPage().ShowPulse(pulse);
    QPointF const at = chart->CentreOfBar(pulse);
    QMouseEvent move(QEvent::MouseMove, at, chart->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
    // The tooltip must be exactly the window's own description of that pulse.
    QCOMPARE(chart->toolTip(), window->DescribePulse(pulse));
    QVERIFY2(chart->toolTip().contains(QStringLiteral("Block 1, byte 0")), qPrintable(chart->toolTip()));
  }

  void a_drag_on_the_whole_tape_sets_the_range_the_engine_measures() {
    Charts_ns::PulseView* chart = PulsesChart(*window);
    PageTabs(*window)->setCurrentWidget(&window->PulsesPage());
    // The whole tape in one view, so both ends of the drag are on screen.
    chart->SetView({0, window->Pulses().Count()});
    QPointF const from = chart->CentreOfBar(tape.DataStart(0));
    QPointF const to = chart->CentreOfBar(tape.End(2) - 1);
    // The expected ends are read back from the points the drag uses, so the check holds whichever
    // pulse each point falls on.
    std::int64_t const first = *chart->PulseAt(from), last = *chart->PulseAt(to);
    auto const send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
      QMouseEvent event(type, at, chart->mapToGlobal(at), button, buttons, Qt::NoModifier);
      QApplication::sendEvent(chart, &event);
    };
    // A left-button press, a move with the button held and a release, sent straight to the chart
    // as a drag.
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(window->Range().Point(MainWindow_ns::RangePanel::First), first);
    QCOMPARE(window->Range().Point(MainWindow_ns::RangePanel::Last), last);
    // The pulse count in the range includes both ends, hence last - first + 1.
    QCOMPARE(Label(window->Range(), "totalPulsesInRangeLabel")->text(), Texts_ns::WholeNumberText(last - first + 1));
    // The chart's selection end is one past the last pulse, unlike the range panel.
    QCOMPARE(chart->Selection(), (std::optional<Charts_ns::BarSpan>(Charts_ns::BarSpan{first, last + 1})));
  }

  void saved_bytes_are_the_blocks_bytes() {
    FindBlocks();
    Table()->selectRow(0);
    QString const path = QString::fromStdString(folder.File("header.bin"));
    responder->QueueFiles({path});
    Click(Button(window->Blocks(), "saveBytesButton"));
    QCOMPARE(TapeGenerator_ns::ReadFile(path.toStdString()), tape.blocks[0]);
    // The header is 19 bytes, so the status names 19 and block 1.
    QCOMPARE(Status(), QStringLiteral("Wrote the 19 bytes of block 1 to %1").arg(path));
    // Cancelled: nothing is written.
    std::filesystem::remove(path.toStdString());
    // An empty queue makes the save dialog return no file, as when the user cancels.
    responder->QueueFiles({});
    Click(Button(window->Blocks(), "saveBytesButton"));
    QVERIFY(!std::filesystem::exists(path.toStdString()));
  }

  void the_selected_blocks_are_appended_to_the_TZX_file() {
    QString const tzx = QString::fromStdString(folder.File("chosen.tzx"));
    // A TZX file must be open before appending, or the window shows a message instead.
    OpenTZX(tzx);
    FindBlocks();
    Table()->selectRow(0);
    // Select with Rows adds the third row to the existing selection instead of replacing it,
    // giving blocks 0 and 2.
    Table()->selectionModel()->select(Table()->model()->index(2, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(window->Blocks().SelectedBlocks(), (std::vector<std::int64_t>{0, 2}));
    Click(Button(window->Blocks(), "blocksAppendButton"));
    QCOMPARE(Status(), QStringLiteral("Appended 2 selected blocks to %1").arg(tzx));
    PageTabs(*window)->setCurrentWidget(&window->TZX());
    // The file is closed before it is read back, so the appended blocks are in the file when it is
    // read.
    Click(Button(window->TZX(), "tZXCloseFileBitBtn"));

    Bytes const written = TapeGenerator_ns::ReadFile(tzx.toStdString());
    // True when a block's bytes appear whole and in order anywhere in the written file.
    auto const has = [&](Bytes const& block) {
      return std::search(written.begin(), written.end(), block.begin(), block.end()) != written.end();
    };
    QVERIFY(has(tape.blocks[0]));
    QVERIFY(!has(tape.blocks[1]));
    QVERIFY(has(tape.blocks[2]));
    // The check by the outside tool runs only where that program is installed.
    if (!std::filesystem::exists(TZXLIST_PROGRAM)) QSKIP("tzxlist (fuse-emulator-utils) is not installed");
    TZXPeer_ns::Listing const listing = TZXPeer_ns::ListTZX(tzx.toStdString());
    QCOMPARE(listing.exitCode, 0);
    // Two blocks of TZX type 0x10, the standard speed data block, one for each appended block.
    QCOMPARE(listing.Types(), (std::vector<int>{0x10, 0x10}));
  }

  void appending_without_a_TZX_file_is_a_message() {
    FindBlocks();
    Table()->selectRow(0);
    Click(Button(window->Blocks(), "blocksAppendButton"));
    QCOMPARE(responder->TakeMessages(), QStringList{QStringLiteral("No TZX file is open")});
  }

  void the_hover_text_names_a_decoded_bit() {
    FindBlocks();
    ShowBlocksPage();
    Click(Button(window->Blocks(), "blocksColourButton"));
    // The header's third byte ('b', 0x62), its bit 6 (a 1): the second bit
    // sent, whose second pulse is hovered.
    std::int64_t const pulse = tape.DataStart(0) + 2 * (8 * 2 + 1) + 1;
    auto const samples = tape.pulses[static_cast<std::size_t>(pulse)];
    // Time from the start is the sum of the lengths of every earlier pulse, in samples, divided by
    // the sampling rate.
    double const before =
        static_cast<double>(std::accumulate(tape.pulses.begin(), tape.pulses.begin() + pulse, std::int64_t{0})) /
        SamplingRate;
    QString const expected =
        QStringLiteral(
            "Pulse %1\nLength: %2 samples (%3 µs)\nTime from the start: %4 s\nColour: Data bit 6\n"
            "Block 1, byte 2: 0x62, bit 6 = 1")
            .arg(pulse)
            .arg(samples)
            .arg(Texts_ns::SignificantDigitsText(static_cast<double>(samples) * 1e6 / SamplingRate, 6))
            .arg(Texts_ns::SignificantDigitsText(before, 9));
    QCOMPARE(window->DescribePulse(pulse), expected);
    // The pilot is no data: no byte line.
    QCOMPARE(window->DescribePulse(tape.starts[0] + 3).split(QLatin1Char('\n')).size(), 4);
  }

  void suspect_pulses_are_gone_through_in_order() {
    FindBlocks();
    // The first suspect is the damaged bit's first pulse; finding it switches to the pulses page
    // and marks it.
    Click(Button(window->Blocks(), "nextSuspectButton"));
    QCOMPARE(Status(), QStringLiteral("Suspect pulse %1 in block 2").arg(tape.damaged));
    QCOMPARE(window->PulsesPage().CurrentPage(), Charts_ns::PageOfBar(tape.damaged));
    QCOMPARE(PulsesChart(*window)->MarkedPulse(), std::optional<std::int64_t>(tape.damaged));
    QCOMPARE(PageTabs(*window)->currentWidget(), &window->PulsesPage());
    // F3 goes on from the chart, and Shift+F3 back.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window->windowHandle(), Qt::Key_F3);
    QCOMPARE(PulsesChart(*window)->MarkedPulse(), std::optional<std::int64_t>(tape.damaged + 1));
    QTest::keyClick(window->windowHandle(), Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(PulsesChart(*window)->MarkedPulse(), std::optional<std::int64_t>(tape.damaged));
    // The Blocks page is shown again before each click because each find switches to the pulses
    // page.
    ShowBlocksPage();
    Click(Button(window->Blocks(), "nextSuspectButton"));
    QCOMPARE(Status(), QStringLiteral("Suspect pulse %1 in block 2").arg(tape.damaged + 1));
    ShowBlocksPage();
    Click(Button(window->Blocks(), "nextSuspectButton"));
    // After the last suspect, damaged + 1, the search starts at the next pulse, which is the one
    // the message names.
    QCOMPARE(Status(), QStringLiteral("No suspect pulse after pulse %1").arg(tape.damaged + 2));
    ShowBlocksPage();
    Click(Button(window->Blocks(), "previousSuspectButton"));
    QCOMPARE(Status(), QStringLiteral("Suspect pulse %1 in block 2").arg(tape.damaged));
  }

  void undo_after_a_decode_restores_the_colours_and_redo_the_decode() {
    std::vector<std::int32_t> const before = Colours();
    QVERIFY(!window->isWindowModified());
    // The header's data pulses, from its data start to its last data pulse.
    SetRange(tape.starts[0] + tape.encoded[0].data.start, tape.starts[0] + tape.encoded[0].data.end - 1);
    RunOnColourCoder("twoWaveData7To0CoupleButton");
    std::vector<std::int32_t> const decoded = Colours();
    QVERIFY(decoded != before);
    QString const decodedStatus = Status();
    QVERIFY(window->isWindowModified());

    PressKeys(Qt::ControlModifier);  // Ctrl+Z
    QCOMPARE(Colours(), before);
    QCOMPARE(Status(), QStringLiteral("Undid: %1").arg(decodedStatus));
    // The modified flag follows whether the colours differ from those of the file, not whether any
    // command has run.
    QVERIFY2(!window->isWindowModified(), "back to the colours of the file");

    PressKeys(Qt::ControlModifier | Qt::ShiftModifier);  // Ctrl+Shift+Z
    QCOMPARE(Colours(), decoded);
    QCOMPARE(Status(), QStringLiteral("Redid: %1").arg(decodedStatus));
    QVERIFY(window->isWindowModified());

    PressKeys(Qt::ControlModifier | Qt::ShiftModifier);  // Ctrl+Shift+Z
    // After the one decode is redone, a further redo has nothing to apply.
    QCOMPARE(Status(), QStringLiteral("Nothing to redo"));
  }

  void steps_undo_one_by_one_and_a_new_command_forgets_redo() {
    std::vector<std::int32_t> const before = Colours();
    FindBlocks();
    Click(Button(window->Blocks(), "blocksColourButton"));
    std::vector<std::int32_t> const coloured = Colours();
    // Pulses 0 to 99, within the header's leading pulses, get the gap colour as a second command.
    SetRange(0, 99);
    RunOnColourCoder("gapColourButton");
    QVERIFY(Colours() != coloured);
    window->UndoColours();
    QCOMPARE(Colours(), coloured);
    window->UndoColours();
    QCOMPARE(Colours(), before);
    // Both commands are undone, so a third undo only reports.
    window->UndoColours();
    QCOMPARE(Status(), QStringLiteral("Nothing to undo"));
    window->RedoColours();
    QCOMPARE(Colours(), coloured);
    // A new command after an undo and redo drops the remaining redo step.
    RunOnColourCoder("carrierToneColourButton");
    QVERIFY(!window->ColourSteps().CanRedo());
  }

  void reading_the_colours_file_is_undone() {
    SetRange(0, 199);
    RunOnColourCoder("carrierToneColourButton");
    std::vector<std::int32_t> const saved = Colours();
    // Saving writes the colours file beside the CSW, which the load below reads back.
    RunOnColourCoder("savePointColoursButton");
    SetRange(100, 299);
    RunOnColourCoder("gapColourButton");
    std::vector<std::int32_t> const changed = Colours();
    QVERIFY(changed != saved);
    // Loading the file is itself a step that can be undone, restoring the colours it replaced.
    RunOnColourCoder("loadPointColoursButton");
    QCOMPARE(Colours(), saved);
    QVERIFY(!window->isWindowModified());

    window->UndoColours();
    QCOMPARE(Colours(), changed);
    QVERIFY(window->isWindowModified());
    window->RedoColours();
    QCOMPARE(Colours(), saved);
    QVERIFY2(!window->isWindowModified(), "redone, the colours are the file's again");
  }

  void a_tape_opened_with_its_colours_file_has_nothing_to_undo() {
    SetRange(0, 199);
    RunOnColourCoder("carrierToneColourButton");
    RunOnColourCoder("savePointColoursButton");
    std::vector<std::int32_t> const saved = Colours();
    responder->QueueFiles({QString::fromStdString(csw)});
    // Reopening the same CSW reads the colours file saved just before, with the file's colours as
    // the new starting point.
    Click(Button(*window, "openCSWOrTAPFileButton"));
    QVERIFY2(Status().contains(QStringLiteral("point colours read from")), qPrintable(Status()));
    QCOMPARE(Colours(), saved);
    QVERIFY(!window->ColourSteps().CanUndo());
    QVERIFY(!window->isWindowModified());
  }

  void another_tape_forgets_the_blocks_and_the_history() {
    FindBlocks();
    Click(Button(window->Blocks(), "blocksColourButton"));
    QVERIFY(window->ColourSteps().CanUndo());
    // Resetting for a new file clears the found blocks and the colour history together.
    window->ResetForNewFile();
    QCOMPARE(Table()->rowCount(), 0);
    QVERIFY(!window->ColourSteps().CanUndo());
    window->UndoColours();
    QCOMPARE(Status(), QStringLiteral("Nothing to undo"));
  }
};

QTEST_MAIN(BlocksPageTest)
#include "blocks_page_test.moc"
