// Painting both pulse and bar charts share: the value axis with its grid,
// the value marks above bars and the titles around the plot.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QWidget>

namespace Charts_ns {

struct ChartTexts {
  QString title;
  QString bottomAxisTitle;
  QString leftAxisTitle;
};

QString MarkText(double value);
// Grid lines and marks of the left axis from 0 to axisMaximum, and the plot's frame.
void PaintValueAxis(QPainter& painter, QWidget const& chart, QRectF plot, double axisMaximum);
// Each value's mark above its bar; too wide for the slot, it is written upwards.
struct BarMark {
  QRectF rect;
  QString text;
};
void PaintMarks(QPainter& painter, QWidget const& chart, QRectF plot, double slotWidth, QList<BarMark> const& marks);
// The title above, the bottom axis title and the page text below, the left
// axis title upwards.
void PaintTitles(QPainter& painter, QWidget const& chart, QRectF plot, ChartTexts const& texts,
                 QString const& pageText);

}  // namespace Charts_ns
