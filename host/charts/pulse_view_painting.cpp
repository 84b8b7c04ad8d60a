// How the pulse view paints: bars while a pulse is a pixel wide or more,
// a summary column per pixel below that.
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "charts/pulse_view.h"

namespace Charts_ns {

namespace Private_ns {

QColor const BarOutline(64, 64, 64);
QColor const SelectionColour(40, 120, 255, 60);
QColor const DragColour(40, 120, 255, 110);
QColor const MarkerColour(220, 0, 120);
constexpr double OutlinedSlotWidth = 4;  // narrower bars are drawn without an outline
constexpr double MarkedSlotWidth = 8;    // narrower bars have no value marks
constexpr int LabelGap = 16;
// With the factor 5 in LabelStep, the steps run 5, 10, 25, 50, 100, 250 and so on.
constexpr std::array<std::int64_t, 3> LabelSteps{1, 2, 5};

// Labels every 5 pulses as the paged chart, or every 10, 20, 50, ... when
// the labels would touch.
std::int64_t LabelStep(double slotWidth, int labelWidth) {
  // The loop returns the first step whose labels fit. With 2 px slots and a 30 px label needing 46
  // px, it tries 5 (10 px), then 10 (20 px), then 25 (50 px) and returns 25. The 1 << 60 limit
  // ends the loop when slots are too thin for any step to fit.
  for (std::int64_t power = 1;; power *= 10)
    for (std::int64_t const factor : LabelSteps) {
      std::int64_t const step = factor * power * 5;
      if (static_cast<double>(step) * slotWidth >= labelWidth + LabelGap || step > (std::int64_t{1} << 60)) return step;
    }
}

double ValueY(double value, double axisMaximum, QRectF plot) {
  // The ratio is clamped to 0 .. 1, so pulses above the axis maximum stop at the plot's top.
  return plot.bottom() - plot.height() * std::clamp(value / axisMaximum, 0.0, 1.0);
}

}  // namespace Private_ns

void PulseView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The whole widget is filled each time, because auto-fill is off.
  painter.fillRect(rect(), palette().base());
  QRectF const plot = Plot();
  PaintValueAxis(painter, *this, plot, axisMaximum);
  // Highlights go down before the bars, so bars are drawn over them.
  if (selection) PaintHighlight(painter, *selection, Private_ns::SelectionColour);
  if (dragStart && dragEnd)
    PaintHighlight(painter, {std::min(*dragStart, *dragEnd), std::max(*dragStart, *dragEnd) + 1},
                   Private_ns::DragColour);
  painter.save();
  // The clip keeps bars and columns inside the plot's left, right and bottom edges, but opens the
  // top up to the widget's own top edge.
  painter.setClipRect(plot.adjusted(0, -plot.top(), 0, 0));
  if (SlotWidth() >= 1) PaintBars(painter);
  else PaintColumns(painter);
  painter.restore();
  // Labels and the marker come after restore, so they are not clipped; the marker's arrow sits
  // above the plot.
  PaintLabels(painter);
  PaintMarker(painter);
  Charts_ns::PaintTitles(painter, *this, plot, texts, PageText());
}

void PulseView::PaintHighlight(QPainter& painter, BarSpan span, QColor colour) const {
  QRectF const plot = Plot();
  // The span's edges are clamped to the plot.
  double left = std::max(plot.left(), PulseX(view, span.first, plot));
  double right = std::min(plot.right(), PulseX(view, span.end, plot));
  // A span wholly outside the view paints nothing.
  if (right < plot.left() || left > plot.right()) return;
  // Zoomed out, a span can be narrower than a pixel, so it is widened to 2 px and shifted left at
  // the right edge. With left 100.3 and right 100.5 it becomes 100.3 .. 102.3; with left 499.5 at
  // a right edge of 500 it becomes 498 .. 500.
  if (right - left < 2) right = std::min(plot.right(), left + 2), left = right - 2;
  painter.fillRect(QRectF(left, plot.top(), right - left, plot.height()), colour);
}

void PulseView::PaintBars(QPainter& painter) const {
  QRectF const plot = Plot();
  double const slotWidth = SlotWidth();
  // Only slots of OutlinedSlotWidth or more get outlines and the bar width fraction; narrower bars
  // fill their whole slot and touch.
  bool const outlined = slotWidth >= Private_ns::OutlinedSlotWidth;
  bool const marked = slotWidth >= Private_ns::MarkedSlotWidth;
  BarSpan const span = VisibleBars();
  // One drawRects call per colour.
  std::map<QRgb, QList<QRectF>> byColour;
  QList<BarMark> marks;
  for (std::int64_t bar = span.first; bar < span.end; ++bar) {
    double const value = series.Value(bar);
    QRectF const rect =
        BarRect(bar - view.first, value, axisMaximum, plot, outlined ? barWidthFraction : 1.0, view.shown);
    byColour[ColourFromBGR(series.Colour(bar)).rgb()].append(rect);
    // Value marks are gathered only when slots are wide enough for their text.
    if (marked) marks.append({rect, MarkText(value)});
  }
  painter.setPen(outlined ? QPen(Private_ns::BarOutline) : QPen(Qt::NoPen));
  for (auto const& [colour, rects] : byColour) {
    painter.setBrush(QColor::fromRgb(colour));
    painter.drawRects(rects);
  }
  if (marked) Charts_ns::PaintMarks(painter, *this, plot, slotWidth, marks);
}

void PulseView::PaintColumns(QPainter& painter) const {
  QRectF const plot = Plot();
  std::int64_t const count = series.Count();
  std::map<QRgb, QList<QRectF>> byColour;
  // There is one column per pixel, and ceil covers a partial last pixel.
  auto const columns = static_cast<int>(std::ceil(plot.width()));
  for (int column = 0; column < columns; ++column) {
    // Columns past the tape's end get an empty span, and the summary reports them empty.
    BarSpan const span = PulsesInColumn(view, column, plot, count);
    ColumnSummary const pulses = summary.Column(span.first, span.end);
    if (pulses.empty) continue;
    double const top = Private_ns::ValueY(pulses.maximum, axisMaximum, plot);
    // At least 1 px tall, so a column whose shortest and longest pulse land on the same y still
    // shows.
    double const bottom = std::max(top + 1, Private_ns::ValueY(pulses.minimum, axisMaximum, plot));
    // The column takes the colour that covers the most of its pulses.
    byColour[ColourFromBGR(pulses.colour).rgb()].append(QRectF(plot.left() + column, top, 1, bottom - top));
  }
  painter.setPen(Qt::NoPen);
  for (auto const& [colour, rects] : byColour) {
    painter.setBrush(QColor::fromRgb(colour));
    painter.drawRects(rects);
  }
}

void PulseView::PaintLabels(QPainter& painter) const {
  BarSpan const span = VisibleBars();
  // An empty view draws no labels.
  if (span.first >= span.end) return;
  QRectF const plot = Plot();
  painter.setFont(font());
  painter.setPen(palette().text().color());
  QFontMetrics const metrics(font());
  double const slotWidth = SlotWidth();
  // The last visible label's width sets the spacing for every label.
  std::int64_t const step = Private_ns::LabelStep(slotWidth, metrics.horizontalAdvance(series.Label(span.end - 1)));
  // Starts at the first multiple of step at or after span.first. With first 137 and step 25 that
  // is (137 + 24) / 25 * 25 = 150.
  for (std::int64_t bar = (span.first + step - 1) / step * step; bar < span.end; bar += step) {
    QString const label = series.Label(bar);
    double const x = PulseX(view, bar, plot) + slotWidth / 2;
    // Each label is centred under its slot, one line height below the plot.
    painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2.0, plot.bottom() + metrics.height()), label);
  }
}

void PulseView::PaintMarker(QPainter& painter) const {
  if (!markedPulse) return;
  BarSpan const span = VisibleBars();
  // The marker is drawn only when its pulse is in view.
  if (*markedPulse < span.first || *markedPulse >= span.end) return;
  QRectF const plot = Plot();
  double const x = CentreOfBar(*markedPulse).x();
  painter.setPen(QPen(Private_ns::MarkerColour, 2));
  painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
  painter.setBrush(Private_ns::MarkerColour);
  // The arrow points down onto the plot's top from 9 px above it.
  std::array<QPointF, 3> const arrow{QPointF(x - 6, plot.top() - 9), QPointF(x + 6, plot.top() - 9),
                                     QPointF(x, plot.top())};
  painter.drawPolygon(arrow.data(), static_cast<int>(arrow.size()));
}

}  // namespace Charts_ns
