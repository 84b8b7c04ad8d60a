#include "charts/bar_chart.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <map>

#include "texts/number_texts.h"

namespace Charts_ns {

namespace Private_ns {

constexpr int AxisTickCount = 5;
constexpr int LabelEvery = 5;  // bottom axis labels on every fifth slot
QColor const BarOutline(64, 64, 64);
QColor const GridColour(220, 220, 220);

constexpr int MarkDigits = 12;

QString MarkText(double value) { return Texts_ns::SignificantDigitsText(value, MarkDigits); }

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
                       ColourFromBGR(series.Colour(bar)), Private_ns::MarkText(value), series.Label(bar)});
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
  painter.setFont(font());
  QFontMetrics const metrics(font());
  for (double const tick : AxisTicks(axisMaximum, Private_ns::AxisTickCount)) {
    if (tick > axisMaximum) break;
    double const y = plot.bottom() - plot.height() * tick / axisMaximum;
    painter.setPen(Private_ns::GridColour);
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setPen(palette().text().color());
    QString const text = Private_ns::MarkText(tick);
    painter.drawText(QPointF(plot.left() - 6 - metrics.horizontalAdvance(text), y + metrics.ascent() / 2.0), text);
  }
  painter.setPen(palette().text().color());
  painter.drawRect(plot);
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
  QFont small = font();
  small.setPointSizeF(std::max(6.0, font().pointSizeF() - 2));
  painter.setFont(small);
  painter.setPen(palette().text().color());
  QFontMetrics const metrics(small);
  QRectF const plot = PlotArea(size());
  double const slotWidth = plot.width() / BarsPerPage;
  for (auto const& bar : visible) {
    int const width = metrics.horizontalAdvance(bar.mark);
    double const top = std::max(plot.top() + metrics.height(), bar.rect.top() - 2);
    if (width <= slotWidth) {
      painter.drawText(QPointF(bar.rect.center().x() - width / 2.0, top), bar.mark);
      continue;
    }
    // Too wide for its slot: written upwards above the bar.
    painter.save();
    painter.translate(bar.rect.center().x() + metrics.ascent() / 2.0, top);
    painter.rotate(-90);
    painter.drawText(QPointF(0, 0), bar.mark);
    painter.restore();
  }
}

void BarChart::PaintTitles(QPainter& painter) const {
  QRectF const plot = PlotArea(size());
  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  painter.setPen(palette().text().color());
  painter.drawText(QRectF(0, 4, width(), plot.top() - 8), Qt::AlignCenter, texts.title);
  painter.setFont(font());
  QFontMetrics const metrics(font());
  painter.drawText(QRectF(plot.left(), height() - metrics.height() - 4, plot.width(), metrics.height()),
                   Qt::AlignCenter, texts.bottomAxisTitle);
  painter.drawText(QRectF(plot.left(), height() - metrics.height() - 4, plot.width(), metrics.height()), Qt::AlignRight,
                   PageText());
  painter.save();
  painter.translate(metrics.height() - 2, plot.center().y());
  painter.rotate(-90);
  painter.drawText(QRectF(-plot.height() / 2, -metrics.height(), plot.height(), metrics.height() + 2), Qt::AlignCenter,
                   texts.leftAxisTitle);
  painter.restore();
}

}  // namespace Charts_ns
