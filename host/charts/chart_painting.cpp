#include "charts/chart_painting.h"

#include <algorithm>

#include "charts/chart_layout.h"
#include "texts/number_texts.h"

namespace Charts_ns {

namespace Private_ns {

constexpr int AxisTickCount = 5;
constexpr int MarkDigits = 12;
QColor const GridColour(220, 220, 220);

}  // namespace Private_ns

QString MarkText(double value) { return Texts_ns::SignificantDigitsText(value, Private_ns::MarkDigits); }

void PaintValueAxis(QPainter& painter, QWidget const& chart, QRectF plot, double axisMaximum) {
  painter.setFont(chart.font());
  QFontMetrics const metrics(chart.font());
  for (double const tick : AxisTicks(axisMaximum, Private_ns::AxisTickCount)) {
    if (tick > axisMaximum) break;
    double const y = plot.bottom() - plot.height() * tick / axisMaximum;
    painter.setPen(Private_ns::GridColour);
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setPen(chart.palette().text().color());
    QString const text = MarkText(tick);
    painter.drawText(QPointF(plot.left() - 6 - metrics.horizontalAdvance(text), y + metrics.ascent() / 2.0), text);
  }
  painter.setPen(chart.palette().text().color());
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(plot);
}

void PaintMarks(QPainter& painter, QWidget const& chart, QRectF plot, double slotWidth, QList<BarMark> const& marks) {
  QFont small = chart.font();
  small.setPointSizeF(std::max(6.0, chart.font().pointSizeF() - 2));
  painter.setFont(small);
  painter.setPen(chart.palette().text().color());
  QFontMetrics const metrics(small);
  for (auto const& mark : marks) {
    int const width = metrics.horizontalAdvance(mark.text);
    double const top = std::max(plot.top() + metrics.height(), mark.rect.top() - 2);
    if (width <= slotWidth) {
      painter.drawText(QPointF(mark.rect.center().x() - width / 2.0, top), mark.text);
      continue;
    }
    painter.save();
    painter.translate(mark.rect.center().x() + metrics.ascent() / 2.0, top);
    painter.rotate(-90);
    painter.drawText(QPointF(0, 0), mark.text);
    painter.restore();
  }
}

void PaintTitles(QPainter& painter, QWidget const& chart, QRectF plot, ChartTexts const& texts,
                 QString const& pageText) {
  QFont bold = chart.font();
  bold.setBold(true);
  painter.setFont(bold);
  painter.setPen(chart.palette().text().color());
  painter.drawText(QRectF(0, 4, chart.width(), plot.top() - 8), Qt::AlignCenter, texts.title);
  painter.setFont(chart.font());
  QFontMetrics const metrics(chart.font());
  QRectF const below(plot.left(), chart.height() - metrics.height() - 4, plot.width(), metrics.height());
  painter.drawText(below, Qt::AlignCenter, texts.bottomAxisTitle);
  painter.drawText(below, Qt::AlignRight, pageText);
  painter.save();
  painter.translate(metrics.height() - 2, plot.center().y());
  painter.rotate(-90);
  painter.drawText(QRectF(-plot.height() / 2, -metrics.height(), plot.height(), metrics.height() + 2), Qt::AlignCenter,
                   texts.leftAxisTitle);
  painter.restore();
}

}  // namespace Charts_ns
