// The whole tape as one strip above the pulse view: each pixel column in the
// colour covering most of its pulses, the found blocks marked under it and
// the part in view framed. A click or drag on it asks to show that place.
#pragma once

#include <QImage>
#include <QWidget>

#include <vector>

#include "charts/bar_series.h"
#include "charts/chart_layout.h"
#include "charts/zoom_summary.h"

namespace Charts_ns {

class OverviewStrip : public QWidget {
  Q_OBJECT

 public:
  OverviewStrip(ZoomSummary const& summary, QWidget* parent = nullptr);

  void SetVisibleSpan(BarSpan span);
  void SetBlockMarks(std::vector<BarSpan> blocks);
  std::vector<BarSpan> const& BlockMarks() const { return blocks; }
  // The summary changed (a tape loaded, colours changed): painted afresh.
  void SummaryChanged();
  // Where a pulse sits across the strip and the pulse at x (clamped to the tape).
  double PulseX(std::int64_t pulse) const;
  std::int64_t PulseAtX(double x) const;

 signals:
  void pulseRequested(std::int64_t pulse);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QRectF Strip() const;
  void DrawPicture();
  void PrepareSoon();

  ZoomSummary const& summary;
  BarSpan visible;
  std::vector<BarSpan> blocks;
  QImage picture;  // the tape's columns, drawn again only when the summary or the size changes
  bool preparing = false;
};

}  // namespace Charts_ns
