// A paged bar chart drawn with QPainter: 50 bars a page, a title, axis
// titles, value marks above the bars, the page text and clicks on bars.
// Only the bars of the visible page are laid out, so a series of millions
// of bars pages at once.
#pragma once

#include <QWidget>

#include <optional>
#include <vector>

#include "charts/bar_series.h"
#include "charts/chart_layout.h"
#include "charts/chart_painting.h"

namespace Charts_ns {

struct BarStyle {
  double widthFraction;  // of the bar's slot
};

class BarChart : public QWidget {
  Q_OBJECT

 public:
  BarChart(BarSeriesInterface const& series, ChartTexts texts, BarStyle style, QWidget* parent = nullptr);

  // A fixed left axis maximum, or none for one that follows the page.
  void SetFixedMaximum(std::optional<double> maximum);
  double AxisMaximum() const;
  std::int64_t Page() const;
  std::int64_t PageCount() const;
  QString PageText() const;
  BarSpan VisibleBars() const;
  // Pages outside 1 .. PageCount() are clamped; pageChanged is emitted when
  // the page really changes.
  void SetPage(std::int64_t page);
  void NextPage();
  void PreviousPage();
  // The series grew, shrank or changed colour.
  void SeriesChanged();
  // Where bar sits on the widget (for clicks in tests and tools).
  QPointF CentreOfBar(std::int64_t bar) const;

 signals:
  void pageChanged();
  void barClicked(std::int64_t bar, Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct VisibleBar {
    QRectF rect;
    QColor colour;
    QString mark;
    QString label;
  };

  void LayOutPage();
  void PaintAxes(QPainter& painter) const;
  void PaintBars(QPainter& painter) const;
  void PaintMarks(QPainter& painter) const;
  void PaintTitles(QPainter& painter) const;

  BarSeriesInterface const& series;
  ChartTexts texts;
  BarStyle style;
  std::optional<double> fixedMaximum;
  double axisMaximum = 1.0;
  std::int64_t page = 1;
  std::vector<VisibleBar> visible;
};

}  // namespace Charts_ns
