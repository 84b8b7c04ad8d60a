#include "charts/bar_chart.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <map>

namespace Charts_ns {

namespace Private_ns {

constexpr int LabelEvery = 5;  // bottom axis labels on every fifth slot
QColor const BarOutline(64, 64, 64);

}  // namespace Private_ns

BarChart::BarChart(BarSeriesInterface const& series, ChartTexts texts, BarStyle style, QWidget* parent)
    : QWidget(parent), series(series), texts(std::move(texts)), style(style) {
  setMinimumSize(400, 220);
  setAutoFillBackground(false);
}

void BarChart::SetFixedMaximum(std::optional<double> maximum) {
  fixedMaximum = maximum;
  SeriesChanged();
}

double BarChart::AxisMaximum() const { return axisMaximum; }
std::int64_t BarChart::Page() const { return page; }
std::int64_t BarChart::PageCount() const { return Charts_ns::PageCount(series.Count()); }
QString BarChart::PageText() const { return Charts_ns::PageText(page, series.Count()); }
BarSpan BarChart::VisibleBars() const { return BarsOnPage(page, series.Count()); }

void BarChart::SetPage(std::int64_t wanted) {
  std::int64_t const clamped = ClampPage(wanted, series.Count());
  if (clamped == page) return;
  page = clamped;
  LayOutPage();
  update();
  emit pageChanged();
}

void BarChart::NextPage() { SetPage(page + 1); }
void BarChart::PreviousPage() { SetPage(page - 1); }

void BarChart::SeriesChanged() {
  page = ClampPage(page, series.Count());
  LayOutPage();
  update();
}

QPointF BarChart::CentreOfBar(std::int64_t bar) const {
  QRectF const plot = PlotArea(size());
  QRectF const slot = BarRect(bar - VisibleBars().first, axisMaximum, axisMaximum, plot, 1.0);
  return slot.center();
}

void BarChart::LayOutPage() {
  BarSpan const span = VisibleBars();
  double largest = 0;
  for (std::int64_t bar = span.first; bar < span.end; ++bar) largest = std::max(largest, series.Value(bar));
  axisMaximum = fixedMaximum.value_or(AutomaticMaximum(largest));
  QRectF const plot = PlotArea(size());
  visible.clear();
  for (std::int64_t bar = span.first; bar < span.end; ++bar) {
    double const value = series.Value(bar);
    visible.push_back({BarRect(bar - span.first, value, axisMaximum, plot, style.widthFraction),
                       ColourFromBGR(series.Colour(bar)), MarkText(value), series.Label(bar)});
  }
}

void BarChart::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOutPage();
}

void BarChart::mousePressEvent(QMouseEvent* event) {
  if (auto const bar = BarAt(event->position(), PlotArea(size()), VisibleBars()))
    emit barClicked(*bar, event->button());
}

void BarChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  PaintAxes(painter);
  PaintBars(painter);
  PaintMarks(painter);
  PaintTitles(painter);
}

void BarChart::PaintAxes(QPainter& painter) const {
  QRectF const plot = PlotArea(size());
  PaintValueAxis(painter, *this, plot, axisMaximum);
  QFontMetrics const metrics(font());
  double const slotWidth = plot.width() / BarsPerPage;
  for (std::size_t slot = 0; slot < visible.size(); slot += Private_ns::LabelEvery) {
    QString const& label = visible[slot].label;
    double const x = plot.left() + slotWidth * (static_cast<double>(slot) + 0.5);
    painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2.0, plot.bottom() + metrics.height()), label);
  }
}

void BarChart::PaintBars(QPainter& painter) const {
  // One drawRects call per colour.
  std::map<QRgb, QList<QRectF>> byColour;
  for (auto const& bar : visible) byColour[bar.colour.rgb()].append(bar.rect);
  painter.setPen(Private_ns::BarOutline);
  for (auto const& [colour, rects] : byColour) {
    painter.setBrush(QColor::fromRgb(colour));
    painter.drawRects(rects);
  }
}

void BarChart::PaintMarks(QPainter& painter) const {
  QRectF const plot = PlotArea(size());
  QList<BarMark> marks;
  for (auto const& bar : visible) marks.append({bar.rect, bar.mark});
  Charts_ns::PaintMarks(painter, *this, plot, plot.width() / BarsPerPage, marks);
}

void BarChart::PaintTitles(QPainter& painter) const {
  Charts_ns::PaintTitles(painter, *this, PlotArea(size()), texts, PageText());
}

}  // namespace Charts_ns
