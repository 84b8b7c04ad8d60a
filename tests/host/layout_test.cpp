// The pure arithmetic of the window: chart paging, bar geometry, hit
// testing, axis marks and colours, and the number boxes' texts.
#include <QtTest>

#include "charts/chart_layout.h"
#include "charts/view_window.h"
#include "main_window/number_boxes.h"
#include "texts/number_texts.h"

using namespace Charts_ns;
using namespace MainWindow_ns;
using namespace Texts_ns;

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void paging_data() {
    QTest::addColumn<qint64>("bars");
    QTest::addColumn<qint64>("page");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty series") << qint64(0) << qint64(1) << qint64(0) << qint64(0) << "Page 1 of 1";
    QTest::newRow("one bar") << qint64(1) << qint64(1) << qint64(0) << qint64(1) << "Page 1 of 1";
    QTest::newRow("exactly one page") << qint64(50) << qint64(1) << qint64(0) << qint64(50) << "Page 1 of 1";
    QTest::newRow("short last page") << qint64(51) << qint64(2) << qint64(50) << qint64(51) << "Page 2 of 2";
    QTest::newRow("below 1 clamps") << qint64(120) << qint64(-5) << qint64(0) << qint64(50) << "Page 1 of 3";
    QTest::newRow("past the end clamps") << qint64(120) << qint64(99) << qint64(100) << qint64(120) << "Page 3 of 3";
    QTest::newRow("ten million pulses") << qint64(10000000) << qint64(200001) << qint64(9999950) << qint64(10000000)
                                        << "Page 200000 of 200000";
  }

  void paging() {
    QFETCH(qint64, bars);
    QFETCH(qint64, page);
    QFETCH(qint64, first);
    QFETCH(qint64, end);
    QFETCH(QString, text);
    QCOMPARE(BarsOnPage(page, bars), (BarSpan{first, end}));
    QCOMPARE(PageText(page, bars), text);
  }

  void page_of_bar() {
    QCOMPARE(PageOfBar(0), 1);
    QCOMPARE(PageOfBar(49), 1);
    QCOMPARE(PageOfBar(50), 2);
    QCOMPARE(PageOfBar(149), 3);
  }

  void bars_keep_their_slot_and_clip_at_the_axis_maximum() {
    QRectF const plot(10, 20, 500, 200);  // slots of 10 pixels
    QRectF const half = BarRect(3, 50, 100, plot, 0.6);
    QCOMPARE(half, QRectF(42, 120, 6, 100));
    QRectF const tall = BarRect(0, 5000, 100, plot, 1.0);
    QCOMPARE(tall.top(), plot.top());
    QCOMPARE(tall.bottom(), plot.bottom());
    QCOMPARE(BarRect(0, 0, 100, plot, 1.0).height(), 0.0);
  }

  void a_click_finds_the_bar_of_its_slot() {
    QRectF const plot(0, 0, 500, 100);
    BarSpan const page2{50, 100};
    QCOMPARE(BarAt(QPointF(5, 50), plot, page2), std::optional<std::int64_t>(50));
    QCOMPARE(BarAt(QPointF(495, 50), plot, page2), std::optional<std::int64_t>(99));
    QCOMPARE(BarAt(QPointF(499.99, 99), plot, page2), std::optional<std::int64_t>(99));
    QCOMPARE(BarAt(QPointF(35, 50), plot, BarSpan{100, 102}), std::nullopt);  // past the short last page
    QCOMPARE(BarAt(QPointF(-1, 50), plot, page2), std::nullopt);
    QCOMPARE(BarAt(QPointF(5, 101), plot, page2), std::nullopt);
  }

  void axis_ticks_are_round_and_reach_the_maximum() {
    QCOMPARE(AxisTicks(100, 5), (std::vector<double>{0, 20, 40, 60, 80, 100}));
    QCOMPARE(AxisTicks(1000, 5), (std::vector<double>{0, 200, 400, 600, 800, 1000}));
    QCOMPARE(AxisTicks(7, 5), (std::vector<double>{0, 2, 4, 6, 8}));
    QCOMPARE(AutomaticMaximum(0), 1.0);
    QCOMPARE(AutomaticMaximum(37), 40.0);
    QCOMPARE(AutomaticMaximum(1234), 1500.0);
  }

  void colours_are_read_as_blue_green_red() {
    QCOMPARE(ColourFromBGR(0x00FFFF), QColor(255, 255, 0));  // yellow, the entered pulse colour
    QCOMPARE(ColourFromBGR(0xFF0000), QColor(0, 0, 255));
    QCOMPARE(ColourFromBGR(0x0000FF), QColor(255, 0, 0));
    QCOMPARE(ColourFromBGR(0xA4A0A0), QColor(0xA0, 0xA0, 0xA4));
    QCOMPARE(BGRFromColour(QColor(0x12, 0x34, 0x56)), 0x563412);
  }

  void number_texts_data() {
    QTest::addColumn<QString>("displayed");
    QTest::addColumn<qint64>("number");
    QTest::newRow("zeros") << "00000000" << qint64(0);
    QTest::newRow("padded") << "00000149" << qint64(149);
    QTest::newRow("blanks count as 0") << "12 4" << qint64(1204);
    QTest::newRow("ten digits") << "4294967296" << qint64(4294967296);
    QTest::newRow("seconds stop at the point") << "0012.50000" << qint64(12);
  }

  void number_texts() {
    QFETCH(QString, displayed);
    QFETCH(qint64, number);
    QCOMPARE(NumberFromText(displayed), number);
  }

  void typed_numbers_take_the_box_format_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("padded");
    QTest::newRow("one digit") << "8"
                               << "point"
                               << "00000008";
    QTest::newRow("nothing typed") << ""
                                   << "point"
                                   << "00000000";
    QTest::newRow("all digits") << "12345678"
                                << "point"
                                << "12345678";
    QTest::newRow("seconds with decimals") << "1.5"
                                           << "seconds"
                                           << "0001.50000";
    QTest::newRow("seconds without a point") << "12"
                                             << "seconds"
                                             << "0012.00000";
    QTest::newRow("seconds ending in the point") << "3."
                                                 << "seconds"
                                                 << "0003.00000";
  }

  void typed_numbers_take_the_box_format() {
    QFETCH(QString, typed);
    QFETCH(QString, format);
    QFETCH(QString, padded);
    QCOMPARE(PaddedToFormat(typed, format == "point" ? PointFormat : SecondsFormat), padded);
  }

  void formats() {
    QCOMPARE(SecondsFromText(QStringLiteral("0012.50000")), 12.5);
    QCOMPARE(PaddedPoint(123), QStringLiteral("00000123"));
    QCOMPARE(PaddedPoint(1234), QStringLiteral("00001234"));
    QCOMPARE(PaddedPoint(123456789), QStringLiteral("123456789"));
    QCOMPARE(ShortestDecimal(6), QStringLiteral("6"));
    QCOMPARE(ShortestDecimal(6.5), QStringLiteral("6.5"));
    QCOMPARE(ShortestDecimal(0.0625), QStringLiteral("0.0625"));
    QCOMPARE(SecondsViewingText(65.25), QStringLiteral("01 : 05.25000000"));
    QCOMPARE(SecondsViewingText(0), QStringLiteral("00 : 00.00000000"));
    QCOMPARE(SecondsViewingText(3725.5), QStringLiteral("62 : 05.50000000"));
    QCOMPARE(SecondsViewingText(9.999), QStringLiteral("00 : 09.99900000"));
    QCOMPARE(SecondsViewingText(10.0), QStringLiteral("00 : 10.00000000"));
  }

  void shared_number_texts() {
    QCOMPARE(WholeNumberText(0), QStringLiteral("0"));
    QCOMPARE(WholeNumberText(-42), QStringLiteral("-42"));
    QCOMPARE(WholeNumberText(10000000000), QStringLiteral("10000000000"));
    QCOMPARE(ZeroPaddedText(7, 3), QStringLiteral("007"));
    QCOMPARE(ZeroPaddedText(1234, 3), QStringLiteral("1234"));
    // Axis marks: sums that miss by a rounding error still read as round.
    QCOMPARE(SignificantDigitsText(0.1 + 0.2, 12), QStringLiteral("0.3"));
    QCOMPARE(SignificantDigitsText(1500, 12), QStringLiteral("1500"));
    QCOMPARE(SignificantDigitsText(2.5e-5, 12), QStringLiteral("2.5e-05"));
  }

  void views_stay_on_the_tape_data() {
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("shown");
    QTest::addColumn<qint64>("clampedFirst");
    QTest::addColumn<qint64>("clampedShown");
    QTest::addColumn<qint64>("page");
    QTest::newRow("empty tape") << qint64(0) << qint64(10) << qint64(400) << qint64(0) << qint64(50) << qint64(1);
    QTest::newRow("shorter than a page") << qint64(30) << qint64(5) << qint64(50) << qint64(0) << qint64(50)
                                         << qint64(1);
    QTest::newRow("any first pulse") << qint64(1000) << qint64(123) << qint64(50) << qint64(123) << qint64(50)
                                     << qint64(3);
    QTest::newRow("the last page's start")
        << qint64(1234) << qint64(5000) << qint64(50) << qint64(1200) << qint64(50) << qint64(25);
    QTest::newRow("one view before the end")
        << qint64(1234) << qint64(5000) << qint64(800) << qint64(800) << qint64(800) << qint64(2);
    QTest::newRow("no wider than the tape")
        << qint64(1234) << qint64(7) << qint64(100000) << qint64(0) << qint64(1234) << qint64(1);
    QTest::newRow("before the start") << qint64(1234) << qint64(-9) << qint64(100) << qint64(0) << qint64(100)
                                      << qint64(1);
  }

  void views_stay_on_the_tape() {
    QFETCH(qint64, count);
    QFETCH(qint64, first);
    QFETCH(qint64, shown);
    QFETCH(qint64, clampedFirst);
    QFETCH(qint64, clampedShown);
    QFETCH(qint64, page);
    ViewWindow const view = ClampedView({first, shown}, count);
    QCOMPARE(view, (ViewWindow{clampedFirst, clampedShown}));
    QCOMPARE(PageOfView(view), page);
  }

  void zoom_steps_double_up_to_the_whole_tape() {
    QCOMPARE(ZoomedOutShown(50, 1000), 100);
    QCOMPARE(ZoomedOutShown(800, 1000), 1000);
    QCOMPARE(ZoomedOutShown(1000, 1000), 1000);
    QCOMPARE(ZoomedInShown(1000), 800);
    QCOMPARE(ZoomedInShown(800), 400);
    QCOMPARE(ZoomedInShown(50), 50);
    QCOMPARE(ShownToFit(3000, 100000), 3200);
    QCOMPARE(ShownToFit(3200, 100000), 3200);
    QCOMPARE(ShownToFit(90000, 70000), 70000);
    QCOMPARE(ShownToFit(1, 100000), 50);
  }

  void pixel_columns_cover_the_view_once() {
    QRectF const plot(64, 34, 913.0, 400);
    for (std::int64_t const shown : {std::int64_t{50}, std::int64_t{3200}, std::int64_t{10000000}}) {
      ViewWindow const view{777, shown};
      std::int64_t next = view.first;
      for (int column = 0; column < 913; ++column) {
        BarSpan const span = PulsesInColumn(view, column, plot, 20000000);
        QCOMPARE(span.first, next);
        // The pulse hit at the column's left edge is the column's first.
        if (span.first < span.end) QCOMPARE(PulseAtX(view, plot.left() + column, plot, 20000000), span.first);
        next = span.end;
      }
      QCOMPARE(next, view.first + shown);
    }
  }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
