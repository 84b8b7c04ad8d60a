// The pulses chart: any span of the tape, from 50 pulses a view (bars,
// value marks and labels, as the paged chart draws them) up to the whole
// tape, where each pixel column shows the shortest to longest pulse of its
// span in the colour covering most of it, read from the zoom summary. The
// wheel scrolls, Ctrl+wheel zooms around the pointer, a drag selects, and
// PgUp/PgDn, Home/End and +/- move and zoom. Only the visible span is laid
// out, so a tape of millions of pulses draws in the same time as a page.
#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "charts/bar_series.h"
#include "charts/chart_painting.h"
#include "charts/view_window.h"
#include "charts/zoom_summary.h"

namespace Charts_ns {

class PulseView : public QWidget {
  Q_OBJECT

 public:
  PulseView(BarSeriesInterface const& series, ZoomSummary const& summary, ChartTexts texts, double barWidthFraction,
            QWidget* parent = nullptr);

  // As the paged chart: a fixed left axis maximum (or none for one that
  // follows the view), pages of the view's width counted from 1, moving to
  // a page (pageChanged is emitted whenever the view moves or zooms).
  void SetFixedMaximum(std::optional<double> maximum);
  double AxisMaximum() const;
  std::int64_t Page() const;
  std::int64_t PageCount() const;
  QString PageText() const;
  BarSpan VisibleBars() const;
  void SetPage(std::int64_t page);
  void NextPage();
  void PreviousPage();
  // The series grew, shrank or changed colour (the summary is up to date).
  void SeriesChanged();
  // The middle of a pulse's slot on the widget, at any zoom.
  QPointF CentreOfBar(std::int64_t bar) const;

  // The view: its first pulse and how many pulses it shows.
  ViewWindow View() const { return view; }
  void SetView(ViewWindow wanted);
  void Scroll(std::int64_t pulses);
  void ZoomIn();
  void ZoomOut();
  // A zoom step around the pulse under x (the widget's).
  void ZoomAt(double x, bool in);
  // The smallest zoom step holding first .. end, the span in its middle.
  void ShowSpan(std::int64_t first, std::int64_t end);
  // The view from the start of the 50-pulse page holding the pulse (as far
  // as the tape allows), at any zoom: at 50 a view, that page.
  void ShowPageOfPulse(std::int64_t pulse);
  void CentreOn(std::int64_t pulse);
  std::optional<std::int64_t> PulseAt(QPointF point) const;

  // The left axis fits the tallest pulse in view, or keeps the fixed maximum.
  void SetFitsAxis(bool fits);
  bool FitsAxis() const { return fitsAxis; }
  // The range panel's range, drawn highlighted; a pulse drawn with a marker.
  void SetSelection(std::optional<BarSpan> selection);
  std::optional<BarSpan> Selection() const { return selection; }
  void SetMarkedPulse(std::optional<std::int64_t> pulse);
  std::optional<std::int64_t> MarkedPulse() const { return markedPulse; }
  // The tooltip's text for the pulse under the pointer.
  void SetHoverTextProvider(std::function<QString(std::int64_t)> provider);

 signals:
  void pageChanged();
  void barClicked(std::int64_t bar, Qt::MouseButton button);
  // A drag across bars from first to last (both included, first <= last).
  void rangeDragged(std::int64_t first, std::int64_t last);
  void pulseHovered(std::int64_t pulse);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QRectF Plot() const;
  double SlotWidth() const;
  void WorkOutAxis();
  void ShowHover(QMouseEvent* event);
  void PaintHighlight(QPainter& painter, BarSpan span, QColor colour) const;
  void PaintBars(QPainter& painter) const;
  void PaintColumns(QPainter& painter) const;
  void PaintLabels(QPainter& painter) const;
  void PaintMarker(QPainter& painter) const;

  BarSeriesInterface const& series;
  ZoomSummary const& summary;
  ChartTexts texts;
  double barWidthFraction;
  ViewWindow view;
  std::optional<double> fixedMaximum;
  bool fitsAxis = false;
  double axisMaximum = 1.0;
  std::optional<BarSpan> selection;
  std::optional<std::int64_t> markedPulse;
  std::function<QString(std::int64_t)> hoverText;
  // A left drag: the pulse it started on and the pulse now under it.
  std::optional<std::int64_t> dragStart;
  std::optional<std::int64_t> dragEnd;
  QPointF pressPoint;
};

}  // namespace Charts_ns
