// The exported callbacks against the real window, called as the engine
// calls them.
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>

#include "callbacks/callback_window.h"
#include "taprocore.h"
#include "window_driver.h"

using namespace HostTest_ns;

// The window is built without an engine and fed through the exported UI callbacks as the engine
// would call them; init sends 20 pulses of length 10 before each test.
class CallbacksTest : public QObject {
  Q_OBJECT

  TemporarySettings settings;
  std::unique_ptr<MainWindow_ns::MainWindow> window;

  std::vector<std::int32_t> Colours() const {
    std::vector<std::int32_t> colours;
    // Colours are read back through the callback the engine uses, not from the window.
    for (std::int64_t point = 0; point < window->Pulses().Count(); ++point) colours.push_back(UIPointColour(point));
    return colours;
  }

 private slots:
  void init() {
    window = WindowWithoutEngine();
    SendTapeThroughCallbacks(std::vector<std::int64_t>(20, 10));
  }
  void cleanup() { window.reset(); }

  void pulses_enter_as_yellow_bars() {
    QCOMPARE(window->Pulses().Count(), 20);
    QCOMPARE(window->Pulses().Length(19), 10);
    // Each pulse entered through the callback starts with colour 0x00FFFF.
    QCOMPARE(Colours(), std::vector<std::int32_t>(20, 0x00FFFF));
    QCOMPARE(Label(*window, "loadingLabel")->text(), QStringLiteral("LOADING DATA"));
  }

  // The window keeps 32 bits of a length: the longest pulse is kept whole,
  // and a length that would not fit is refused, never cut down.
  void pulse_lengths_beyond_32_bits_are_refused_data() {
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QByteArray>("refusal");
    // 0xFFFFFFFF, the largest 32-bit length, is accepted; 2^32 and -1 are refused with the same
    // text.
    QTest::newRow("the longest") << qint64(0xFFFFFFFF) << QByteArray();
    QTest::newRow("one more") << qint64(0x100000000) << QByteArray("A pulse is longer than the allowed maximum");
    QTest::newRow("negative") << qint64(-1) << QByteArray("A pulse is longer than the allowed maximum");
  }

  void pulse_lengths_beyond_32_bits_are_refused() {
    QFETCH(qint64, length);
    QFETCH(QByteArray, refusal);
    // A null answer means the value was accepted and stored; a refusal comes back as text.
    char const* const answer = UIEnterValueInChart(length);
    QCOMPARE(QByteArray(answer), refusal);
    // An accepted pulse adds a 21st; a refused one leaves the count at 20.
    QCOMPARE(window->Pulses().Count(), refusal.isEmpty() ? 21 : 20);
    if (refusal.isEmpty()) QCOMPARE(window->Pulses().Length(20), length);
  }

  void colour_to_points_data() {
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<int>("coloured");
    // The range end is exclusive, so 3 to 7 colours pulses 3 to 6, four of them; an empty or
    // reversed range colours none.
    QTest::newRow("a range") << qint64(3) << qint64(7) << 4;
    QTest::newRow("start = end") << qint64(5) << qint64(5) << 0;
    QTest::newRow("start > end") << qint64(9) << qint64(4) << 0;
  }

  void colour_to_points() {
    QFETCH(qint64, start);
    QFETCH(qint64, end);
    QFETCH(int, coloured);
    ::PulseRange const range{start, end};
    UISetColourToPoints(&range, 0x123456);
    auto const colours = Colours();
    QCOMPARE(std::count(colours.begin(), colours.end(), 0x123456), coloured);
    if (coloured > 0) QCOMPARE(colours[static_cast<std::size_t>(start)], 0x123456);
  }

  void colour_sequence_walks_the_runs() {
    // From pulse 10: two of 0xFF0000 on 10 and 11, then three of 0x0000FF on 12 to 14; 9 and 15
    // keep the starting colour.
    ColourAndLengthOfRun const runs[] = {{0xFF0000, 2}, {0x0000FF, 3}};
    ColourRunsView const view{runs, 2};
    UISetColourSequenceToPoints(10, &view);
    auto const colours = Colours();
    QCOMPARE(colours[9], 0x00FFFF);
    QCOMPARE(colours[10], 0xFF0000);
    QCOMPARE(colours[11], 0xFF0000);
    for (int point : {12, 13, 14}) QCOMPARE(colours[static_cast<std::size_t>(point)], 0x0000FF);
    QCOMPARE(colours[15], 0x00FFFF);
    ColourRunsView const empty{nullptr, 0};
    // An empty run list with no array leaves every colour unchanged.
    UISetColourSequenceToPoints(0, &empty);
    QCOMPARE(Colours(), colours);
  }

  void analysis_bars_are_coloured_by_category_data() {
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("colour");
    QTest::newRow("short") << 0 << 0xFFFFFF;
    QTest::newRow("medium") << 1 << 0xA4A0A0;
    QTest::newRow("long") << 2 << 0x000000;
    // A category beyond the three known ones is drawn like a long one.
    QTest::newRow("any other") << 0xFF << 0x000000;
  }

  void analysis_bars_are_coloured_by_category() {
    QFETCH(int, category);
    QFETCH(int, colour);
    // The first number becomes the bar's label and the second its value.
    QVERIFY(UIEnterValueOnMeanValuesChart(17, 42, static_cast<WaveCategory>(category)) == nullptr);
    QCOMPARE(window->Analysis().Count(), 1);
    QCOMPARE(window->Analysis().Value(0), 42.0);
    QCOMPARE(window->Analysis().Label(0), QStringLiteral("17"));
    QCOMPARE(window->Analysis().Colour(0), colour);
  }

  void summary_shows_the_texts_given() {
    auto& summary = window->Summary();
    char const* texts[12] = {
        "/home/me/tapes/game.tap", "985248", "123", "00 : 00.00012484", "4", "", "RLE", "", "", "1", "C64", "PAL"};
    // The path is split after each slash, one part per line; true shows the obsolete-information
    // label, false hides it.
    QVERIFY(UISetNewFileInfo(texts, true) == nullptr);
    QCOMPARE(Find<QPlainTextEdit>(summary, "inputFileMemo")->toPlainText(),
             QStringLiteral("/\nhome/\nme/\ntapes/\ngame.tap"));
    QVERIFY(!Label(summary, "obsoleteInformationLabel")->isHidden());
    QCOMPARE(Label(summary, "summaryValue10")->text(), QStringLiteral("C64"));
    QVERIFY(!Label(summary, "summaryCaption10")->isHidden());
    // An empty text leaves its pair as the reset left it: hidden.
    window->ClearFileSummary();
    texts[8] = "";
    texts[7] = "Taprolux tests";
    QVERIFY(UISetNewFileInfo(texts, false) == nullptr);
    QVERIFY(Label(summary, "summaryCaption8")->isHidden());
    QVERIFY(Label(summary, "summaryValue8")->isHidden());
    QVERIFY(!Label(summary, "summaryCaption7")->isHidden());
    QVERIFY(Label(summary, "obsoleteInformationLabel")->isHidden());
  }

  void a_path_without_folders_is_one_line() {
    char const* texts[12] = {"game.csw", "", "", "", "", "", "", "", "", "", "", ""};
    QVERIFY(UISetNewFileInfo(texts, false) == nullptr);
    QCOMPARE(Find<QPlainTextEdit>(window->Summary(), "inputFileMemo")->toPlainText(), QStringLiteral("game.csw"));
  }

  void point_colour_status_label() {
    QLabel* label = Label(window->ColourCoder(), "pointColourFileLabel");
    UIStartSavingPointColours();
    QCOMPARE(label->text(), QStringLiteral("SAVING COLOURS"));
    QVERIFY(!label->isHidden());
    UIStartLoadingPointColours();
    QCOMPARE(label->text(), QStringLiteral("LOADING COLOURS"));
    UIFinishWithUsingPointColours();
    // Finishing twice is allowed and just leaves the label hidden.
    UIFinishWithUsingPointColours();
    QVERIFY(label->isHidden());
  }

  void progress_bar_steps_and_wraps() {
    QProgressBar* bar = Find<QProgressBar>(window->CSWCreator(), "pSKProgressBar");
    // One step per call: 100 steps reach 100 and the 101st wraps to 0.
    for (int step = 0; step < 100; ++step) UIStepProgressBar();
    QCOMPARE(bar->value(), 100);
    UIStepProgressBar();
    QCOMPARE(bar->value(), 0);
  }

  void loading_progress_follows_the_pulse_count() {
    window->ResetForNewFile();
    SendTapeThroughCallbacks(std::vector<std::int64_t>(1000, 7));
    QCOMPARE(Find<QProgressBar>(*window, "loadingProgressBar")->value(), 100);
    QVERIFY(!Find<QProgressBar>(*window, "loadingProgressBar")->isHidden());
    // The bar stays visible at 100 until the file is reported opened.
    window->AfterFileOpened(CSWFile);
    QVERIFY(Find<QProgressBar>(*window, "loadingProgressBar")->isHidden());
  }

  // The percent is worked out only when the next whole one is due: each is
  // still shown, in order, at the pulse that reaches it.
  void loading_progress_shows_every_percent_reached_data() {
    QTest::addColumn<int>("pulses");
    QTest::newRow("fewer pulses than percents") << 37;
    QTest::newRow("more pulses than percents") << 1037;
  }

  void loading_progress_shows_every_percent_reached() {
    QFETCH(int, pulses);
    window->ResetForNewFile();
    QSignalSpy shown(Find<QProgressBar>(*window, "loadingProgressBar"), &QProgressBar::valueChanged);
    SendTapeThroughCallbacks(std::vector<std::int64_t>(static_cast<std::size_t>(pulses), 7));
    QList<int> expected;
    for (int pulse = 1; pulse <= pulses; ++pulse)
      if (expected.isEmpty() || expected.back() != pulse * 100 / pulses) expected.append(pulse * 100 / pulses);
    QList<int> seen;
    // Each valueChanged signal carries the new value as its first argument.
    for (QList<QVariant> const& signal : shown) seen.append(signal.at(0).toInt());
    QCOMPARE(seen, expected);
  }

  void a_long_load_repaints_its_progress_about_100_times() {
    // Counts Paint events on the bar and passes every event on unchanged.
    struct PaintCounter : QObject {
      int paints = 0;
      bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
      }
    } counter;
    window->ResetForNewFile();
    Find<QProgressBar>(*window, "loadingProgressBar")->installEventFilter(&counter);
    SendTapeThroughCallbacks(std::vector<std::int64_t>(250000, 7));
    // With 250000 pulses, repainting on every percent gives about 100 paints, so a count outside
    // 50 to 101 fails.
    QVERIFY2(counter.paints >= 50 && counter.paints <= 101, qPrintable(QString::number(counter.paints)));
  }

  void refusals_are_cut_to_399_bytes_without_splitting_a_character() {
    QByteArray const longText(500, 'x');
    char const* stored = Callbacks_ns::StoreRefusal(longText);
    // A 500-byte text is cut to 399 bytes.
    QCOMPARE(std::strlen(stored), std::size_t(399));
    QByteArray accented(398, 'y');
    // The é's two bytes are the 399th and 400th, so keeping the first would split the character;
    // both are dropped, leaving 398 bytes.
    accented += "\xC3\xA9";  // an é across the limit
    stored = Callbacks_ns::StoreRefusal(accented);
    QCOMPARE(QByteArray(stored), QByteArray(398, 'y'));
    // A text under the limit comes back unchanged.
    QCOMPARE(QByteArray(Callbacks_ns::StoreRefusal("short")), QByteArray("short"));
  }
};

QTEST_MAIN(CallbacksTest)
#include "callbacks_test.moc"
