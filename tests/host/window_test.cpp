// The window's own behaviour, driven through its widgets: paging,
// bookmarks, clicks on bars, the number box checks, enabling states and the
// settings. The test plays the engine's part through the callbacks.
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include "window_driver.h"

using namespace HostTest_ns;

class WindowTest : public QObject {
  Q_OBJECT

  TemporarySettings settings;
  std::unique_ptr<ModalResponder> responder;
  std::unique_ptr<MainWindow_ns::MainWindow> window;

  void LoadTape(std::int64_t pulses) {
    window->ResetForNewFile();
    SendTapeThroughCallbacks(std::vector<std::int64_t>(static_cast<std::size_t>(pulses), 10));
    window->AfterFileOpened(CSWFile);
  }
  std::int64_t Page() const { return PulsesChart(*window)->Page(); }

 private slots:
  void init() {
    responder = std::make_unique<ModalResponder>();
    window = WindowWithoutEngine();
  }
  void cleanup() {
    window.reset();
    QCOMPARE(responder->TakeMessages(), QStringList());
  }

  void starting_state() {
    QVERIFY(!Button(*window, "openCSWOrTAPFileButton")->isEnabled());
    QVERIFY(!Box(window->Range(), "firstEdit")->isEnabled());
    QVERIFY(!Button(window->ColourCoder(), "gapColourButton")->isEnabled());
    QVERIFY(Button(window->TZX(), "tZXOpenBitBtn")->isEnabled());
    QVERIFY(!Button(window->TZX(), "tZXCloseFileBitBtn")->isEnabled());
    QVERIFY(Button(window->CSWCreator(), "openWAVFilesButton")->isEnabled());
    QCOMPARE(Box(window->CSWCreator(), "highFrequencyMaskEdit")->displayText(), QStringLiteral("3600"));
    QCOMPARE(Box(window->CSWCreator(), "lowFrequencyMaskEdit")->displayText(), QStringLiteral("1000"));
    QCOMPARE(Box(window->Searcher(), "searchingSmallerThanMaskEdit")->displayText(), QStringLiteral("006"));
    QCOMPARE(Box(window->Searcher(), "searchingGreaterThanMaskEdit")->displayText(), QStringLiteral("012"));
    QCOMPARE(Label(window->Range(), "totalPulsesInRangeLabel")->text(), QStringLiteral("Not a range"));
    QCOMPARE(PageTabs(*window)->currentWidget(), &window->Summary());
    QCOMPARE(Label(window->About(), "versionLabel")->text(), QStringLiteral("Taprolux version 44."));
    QCOMPARE(Label(window->About(), "editionLabel")->text(), QStringLiteral("64-bit Linux edition."));
    QCOMPARE(PulsesChart(*window)->PageText(), QStringLiteral("Page 1 of 1"));
  }

  void a_loaded_tape_enables_the_tape_controls() {
    LoadTape(10);
    QVERIFY(Box(window->Range(), "firstEdit")->isEnabled());
    QVERIFY(Button(window->ColourCoder(), "gapColourButton")->isEnabled());
    QVERIFY(!PulsesChart(*window)->isHidden());
    QCOMPARE(window->TotalSamples(), 100);
    QCOMPARE(Label(window->PulsesPage(), "timeLabel")->text(), QStringLiteral("00 : 00.00000000"));
    // No TZX file is open, so the range buttons stay off.
    QVERIFY(!Button(window->TZX(), "tZXGapButton")->isEnabled());
  }

  void paging_buttons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::newRow("next page") << "nextPage" << qint64(1) << qint64(2);
    QTest::newRow("previous page") << "previousPage" << qint64(5) << qint64(4);
    QTest::newRow("forward 1000 is 20 pages") << "forward1000" << qint64(1) << qint64(21);
    QTest::newRow("back 1000") << "back1000" << qint64(30) << qint64(10);
    QTest::newRow("forward 10000 is 200 pages") << "forward10000" << qint64(1) << qint64(201);
    QTest::newRow("back 10000") << "back10000" << qint64(240) << qint64(40);
    QTest::newRow("past the last page stops there") << "forward10000" << qint64(100) << qint64(240);
    QTest::newRow("before the first page stops there") << "back1000" << qint64(3) << qint64(1);
  }

  void paging_buttons() {
    QFETCH(QString, button);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    LoadTape(12000);  // 240 pages
    auto& page = window->PulsesPage();
    std::map<QString, QPushButton*> const buttons{
        {"nextPage", Button(page, "nextPageButton")},         {"previousPage", Button(page, "previousPageButton")},
        {"forward1000", Button(page, "forward1000Button")},   {"back1000", Button(page, "back1000Button")},
        {"forward10000", Button(page, "forward10000Button")}, {"back10000", Button(page, "back10000Button")}};
    PulsesChart(*window)->SetPage(from);
    Click(buttons.at(button));
    QCOMPARE(Page(), to);
    QCOMPARE(PulsesChart(*window)->PageText(), QStringLiteral("Page %1 of 240").arg(to));
  }

  void accelerators_from_the_captions() {
    LoadTape(500);
    PageTabs(*window)->setCurrentWidget(&window->PulsesPage());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // A mnemonic presses its button as a short animation, then clicks.
    QTest::keyClick(window->windowHandle(), Qt::Key_N, Qt::AltModifier);  // "&Next page"
    QTRY_COMPARE(Page(), 2);
    QTest::keyClick(window->windowHandle(), Qt::Key_R, Qt::AltModifier);  // "Fo&rward 1000"
    QTRY_COMPARE(Page(), 10);                                             // the last page of 500 pulses
    QTest::keyClick(window->windowHandle(), Qt::Key_L, Qt::AltModifier);  // "&Last point:"
    QCOMPARE(QApplication::focusWidget(), Box(window->Range(), "lastEdit"));
  }

  void go_to_pulse_shows_its_page() {
    LoadTape(300);
    TypeInto(Box(window->PulsesPage(), "pulseMaskEdit"), QStringLiteral("00000149"));
    Click(Button(window->PulsesPage(), "goToPulseButton"));
    QCOMPARE(Page(), 3);
    QCOMPARE(PulsesChart(*window)->VisibleBars(), (Charts_ns::BarSpan{100, 150}));
  }

  void bookmarks() {
    LoadTape(500);
    PulsesChart(*window)->SetPage(7);
    Click(Button(window->Searcher(), "bookmarkButton"));
    PulsesChart(*window)->SetPage(2);
    PageTabs(*window)->setCurrentWidget(&window->Searcher());
    Click(Button(window->Searcher(), "goToBookmarkButton"));
    QCOMPARE(Page(), 7);
    QCOMPARE(PageTabs(*window)->currentWidget(), &window->PulsesPage());
    // A new tape puts the bookmark back on page 1.
    LoadTape(500);
    PulsesChart(*window)->SetPage(4);
    Click(Button(window->Searcher(), "goToBookmarkButton"));
    QCOMPARE(Page(), 1);
  }

  void clicks_on_bars_fill_the_range_boxes() {
    LoadTape(1300);
    auto* chart = PulsesChart(*window);
    PageTabs(*window)->setCurrentWidget(&window->PulsesPage());
    chart->SetPage(Charts_ns::PageOfBar(1234));
    QTest::mouseClick(chart, Qt::RightButton, {}, chart->CentreOfBar(1234).toPoint());
    QCOMPARE(Box(window->Range(), "lastEdit")->displayText(), QStringLiteral("00001234"));
    QTest::mouseClick(chart, Qt::LeftButton, {}, chart->CentreOfBar(1201).toPoint());
    QCOMPARE(Box(window->Range(), "firstEdit")->displayText(), QStringLiteral("00001201"));
    QTest::mouseClick(chart, Qt::MiddleButton, {}, chart->CentreOfBar(1210).toPoint());
    QCOMPARE(Box(window->Range(), "firstEdit")->displayText(), QStringLiteral("00001201"));
  }

  void make_this_last_plus_1() {
    LoadTape(100);
    TypeInto(Box(window->Range(), "lastEdit"), QStringLiteral("00000041"));
    Click(Button(window->Range(), "makeFirstLastPlus1Button"));
    QCOMPARE(Box(window->Range(), "firstEdit")->displayText(), QStringLiteral("00000042"));
    // First after last: flagged, not refused.
    QCOMPARE(Label(window->Range(), "totalPulsesInRangeLabel")->text(), QStringLiteral("Not a range"));
    QCOMPARE(Label(window->Range(), "totalBytesLabel")->text(), QString());
  }

  void box_checks_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reset");
    QTest::addColumn<QString>("message");
    QTest::newRow("first point = pulses") << "first"
                                          << "00000100"
                                          << "00000000"
                                          << "First pulse edit box value out of range";
    QTest::newRow("last point past the tape") << "last"
                                              << "00000500"
                                              << "00000000"
                                              << "Last pulse edit box value out of range";
    QTest::newRow("go to pulse") << "pulse"
                                 << "00000100"
                                 << "00000000"
                                 << "Go to pulse edit box value out of range";
    QTest::newRow("go to sample = total") << "sample"
                                          << "0000001000"
                                          << "0000000000"
                                          << "Go to sample edit box value out of range";
  }

  void box_checks() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, reset);
    QFETCH(QString, message);
    LoadTape(100);  // 1000 samples
    std::map<QString, QLineEdit*> const boxes{{"first", Box(window->Range(), "firstEdit")},
                                              {"last", Box(window->Range(), "lastEdit")},
                                              {"pulse", Box(window->PulsesPage(), "pulseMaskEdit")},
                                              {"sample", Box(window->PulsesPage(), "sampleMaskEdit")}};
    QLineEdit* edit = boxes.at(box);
    if (box == "pulse" || box == "sample") PageTabs(*window)->setCurrentWidget(&window->PulsesPage());
    TypeInto(edit, typed);
    QCOMPARE(responder->TakeMessages(), QStringList{message});
    QCOMPARE(edit->displayText(), reset);
    // The hook leaves the window usable, with the tape controls on.
    QVERIFY(window->isEnabled());
    QVERIFY(Box(window->Range(), "firstEdit")->isEnabled());
    QVERIFY(Button(*window, "openCSWOrTAPFileButton")->isEnabled());
  }

  void settings_survive_a_restart() {
    Box(window->CSWCreator(), "signatureEdit")->setText(QStringLiteral("Archivist of tapes"));
    Find<QCheckBox>(window->CSWCreator(), "removePhaseShiftCheckBox")->setChecked(true);
    Box(window->CSWCreator(), "highFrequencyMaskEdit")->setText(QStringLiteral("4000"));
    window.reset();
    window = WindowWithoutEngine();
    QCOMPARE(Box(window->CSWCreator(), "signatureEdit")->text(), QStringLiteral("Archivist of tapes"));
    QVERIFY(Find<QCheckBox>(window->CSWCreator(), "removePhaseShiftCheckBox")->isChecked());
    // The filters are remembered with the other settings.
    QCOMPARE(Box(window->CSWCreator(), "highFrequencyMaskEdit")->displayText(), QStringLiteral("4000"));
    QCOMPARE(Box(window->CSWCreator(), "lowFrequencyMaskEdit")->displayText(), QStringLiteral("1000"));
    Find<QCheckBox>(window->CSWCreator(), "removePhaseShiftCheckBox")->setChecked(false);
    window.reset();
    window = WindowWithoutEngine();
    QVERIFY(!Find<QCheckBox>(window->CSWCreator(), "removePhaseShiftCheckBox")->isChecked());
  }

  // Unticked at first; ticked, it disables the high frequency filter box,
  // keeping its value, and it is remembered with the other settings.
  void the_automatic_low_pass_is_remembered_and_disables_the_high_filter_box() {
    auto* automatic = Find<QCheckBox>(window->CSWCreator(), "automaticLowPassCheckBox");
    auto* high = Box(window->CSWCreator(), "highFrequencyMaskEdit");
    QVERIFY(!automatic->isChecked());
    QVERIFY(high->isEnabled());
    high->setText(QStringLiteral("4200"));
    automatic->setChecked(true);
    QVERIFY(!high->isEnabled());
    QVERIFY(Box(window->CSWCreator(), "lowFrequencyMaskEdit")->isEnabled());
    for (bool const ticked : {true, false}) {
      automatic->setChecked(ticked);
      window.reset();
      window = WindowWithoutEngine();
      automatic = Find<QCheckBox>(window->CSWCreator(), "automaticLowPassCheckBox");
      high = Box(window->CSWCreator(), "highFrequencyMaskEdit");
      QCOMPARE(automatic->isChecked(), ticked);
      QCOMPARE(high->isEnabled(), !ticked);
      QCOMPARE(high->displayText(), QStringLiteral("4200"));
    }
  }

  void typing_replaces_the_selection_and_is_checked_when_committed_data() {
    QTest::addColumn<QString>("commit");
    QTest::newRow("Enter") << "enter";
    QTest::newRow("leaving the box") << "leave";
  }

  void typing_replaces_the_selection_and_is_checked_when_committed() {
    QFETCH(QString, commit);
    LoadTape(100);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QLineEdit* first = Box(window->Range(), "firstEdit");
    auto const commitFirst = [&] {
      if (commit == "enter") QTest::keyClick(first, Qt::Key_Return);
      else Box(window->Range(), "lastEdit")->setFocus();
    };
    first->setFocus();
    first->selectAll();
    QTest::keyClick(first, Qt::Key_8);
    QCOMPARE(first->displayText(), QStringLiteral("8"));
    commitFirst();
    QCOMPARE(first->displayText(), QStringLiteral("00000008"));
    QCOMPARE(Label(window->Range(), "totalPulsesInRangeLabel")->text(), QStringLiteral("Not a range"));
    // Out of range only once committed: half-typed numbers are not checked.
    first->setFocus();
    first->selectAll();
    QTest::keyClicks(first, QStringLiteral("1000"));
    QCOMPARE(responder->TakeMessages(), QStringList());
    QCOMPARE(first->displayText(), QStringLiteral("1000"));
    commitFirst();
    QCOMPARE(responder->TakeMessages(), QStringList{QStringLiteral("First pulse edit box value out of range")});
    QCOMPARE(first->displayText(), QStringLiteral("00000000"));
    // Letters and a ninth digit are refused.
    first->setFocus();
    first->selectAll();
    QTest::keyClicks(first, QStringLiteral("12a345678"));
    QCOMPARE(first->displayText(), QStringLiteral("12345678"));
  }

  void enter_in_the_pulse_box_goes_to_its_page() {
    LoadTape(300);
    PageTabs(*window)->setCurrentWidget(&window->PulsesPage());
    QLineEdit* box = Box(window->PulsesPage(), "pulseMaskEdit");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("149"));
    QCOMPARE(Page(), 1);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(Page(), 3);
    QCOMPARE(box->displayText(), QStringLiteral("00000149"));
    // A value outside the tape is refused and goes nowhere.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("300"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(responder->TakeMessages(), QStringList{QStringLiteral("Go to pulse edit box value out of range")});
    QCOMPARE(Page(), 3);
  }

  void busy_keeps_the_controls_inert_but_never_the_dialogs() {
    LoadTape(10);
    QPushButton* cancel = Button(window->CSWCreator(), "openWAVFilesButton");
    QPushButton* gap = Button(window->ColourCoder(), "gapColourButton");
    window->SetBusy(true);
    QVERIFY(window->IsBusy());
    QVERIFY(!gap->isEnabled());
    QVERIFY(!Button(*window, "openCSWOrTAPFileButton")->isEnabled());
    QVERIFY(Find<QColorDialog>(*window, "specialColorDialog")->isEnabled());
    window->SetBusy(false);
    QVERIFY(gap->isEnabled());
    // One control kept active: it takes clicks, nothing else does.
    window->SetFileControlsEnabled(false);
    window->SetBusy(true, cancel);
    QVERIFY(cancel->isEnabled());
    QVERIFY(!Box(window->CSWCreator(), "signatureEdit")->isEnabled());
    QVERIFY(!PageTabs(*window)->tabBar()->isEnabled());
    QVERIFY(!Button(*window, "openCSWOrTAPFileButton")->isEnabled());
    QVERIFY(!Button(window->TZX(), "tZXOpenBitBtn")->isEnabled());
    window->SetBusy(false);
    QVERIFY(Box(window->CSWCreator(), "signatureEdit")->isEnabled());
    QVERIFY(Button(window->TZX(), "tZXOpenBitBtn")->isEnabled());
    // What was off before stays off.
    QVERIFY(!gap->isEnabled());
  }

  void colour_changes_mark_the_title() {
    LoadTape(10);
    window->ShowTapeFile(QStringLiteral("/tapes/game.csw"));
    QCOMPARE(window->windowTitle(), QStringLiteral("game.csw[*] - Taprolux"));
    QVERIFY(!window->isWindowModified());
    PulseRange const range{2, 4};
    UISetColourToPoints(&range, 0x808080);
    QVERIFY(window->isWindowModified());
    window->SettleColours();
    ColourAndLengthOfRun const runs[] = {{0x0000FF, 2}};
    ColourRunsView const view{runs, 1};
    UISetColourSequenceToPoints(0, &view);
    QVERIFY(window->isWindowModified());
    window->ResetForNewFile();
    QVERIFY(!window->isWindowModified());
    QCOMPARE(window->windowTitle(), QStringLiteral("Taprolux[*]"));
  }

  void failure_report_reenables_the_window() {
    LoadTape(10);
    window->SetBusy(true);  // as a failing command leaves it
    window->SetFileControlsEnabled(false);
    window->ReportFailure(QStringLiteral("Something failed"));
    QCOMPARE(responder->TakeMessages(), QStringList{QStringLiteral("Something failed")});
    QVERIFY(window->isEnabled());
    QVERIFY(!window->IsBusy());
    QVERIFY(Button(window->ColourCoder(), "gapColourButton")->isEnabled());
    window->AbandonFile();
    window->SetFileControlsEnabled(false);
    window->ReportFailure(QStringLiteral("Again"));
    responder->TakeMessages();
    QVERIFY(!Button(window->ColourCoder(), "gapColourButton")->isEnabled());
  }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
