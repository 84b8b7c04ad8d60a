/*
 * Turns calls and input into a ViewWindow over the series, and repaints. Every move goes through
 * SetView, which clamps the window with ClampedView, works out the axis again and emits
 * pageChanged only when the window really changed. The window arithmetic lives in view_window's
 * free functions, so most methods here only choose the window they want (a page, a zoom step, a
 * span, a centre) and hand it over. WorkOutAxis reads VisibleBars and SlotWidth, so it must run
 * after every change of view, size or series. Press, move and release share dragStart, dragEnd and
 * pressPoint to turn a left drag into rangeDragged.
 */
#include "charts/pulse_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Charts_ns {

namespace Private_ns {

constexpr int WheelNotch = 120;           // angle delta of one wheel step
constexpr std::int64_t ScrollParts = 10;  // a wheel step scrolls a tenth of the view

}  // namespace Private_ns

PulseView::PulseView(BarSeriesInterface const& series, ZoomSummary const& summary, ChartTexts texts,
                     double barWidthFraction, QWidget* parent)
    : QWidget(parent), series(series), summary(summary), texts(std::move(texts)), barWidthFraction(barWidthFraction) {
  setMinimumSize(400, 220);
  setAutoFillBackground(false);
  // Tracking makes mouseMoveEvent fire with no button held, which ShowHover needs for tooltips and
  // pulseHovered.
  setMouseTracking(true);
  // Strong focus lets keyPressEvent receive the paging and zoom keys after a click or tab.
  setFocusPolicy(Qt::StrongFocus);
}

void PulseView::SetFixedMaximum(std::optional<double> maximum) {
  fixedMaximum = maximum;
  // SeriesChanged works out the axis again, but emits no pageChanged.
  SeriesChanged();
}

double PulseView::AxisMaximum() const { return axisMaximum; }
std::int64_t PulseView::Page() const { return PageOfView(view); }
// Rounds up, so a partial last page counts: with shown 100 and count 250, (250 + 99) / 100 = 3
// pages.
std::int64_t PulseView::PageCount() const { return PageCountOfView(view.shown, series.Count()); }
QString PulseView::PageText() const { return PageOfPagesText(Page(), PageCount()); }
BarSpan PulseView::VisibleBars() const {
  std::int64_t const count = series.Count();
  // Both ends are capped at count. The window may run past the tape's end, and an empty series
  // gives an empty span: with count 120 and a view of first 100, shown 50, the span is 100 .. 120.
  return {std::min(view.first, count), std::min(count, view.first + view.shown)};
}

void PulseView::SetPage(std::int64_t page) {
  // The page is clamped into 1 .. PageCount and then turned into a first pulse. With shown 50,
  // page 3 starts at pulse 100.
  SetView({(std::clamp<std::int64_t>(page, 1, PageCount()) - 1) * view.shown, view.shown});
}

// At the last or first page the clamped page is unchanged, so SetView sees the same window and
// emits nothing.
void PulseView::NextPage() { SetPage(Page() + 1); }
void PulseView::PreviousPage() { SetPage(Page() - 1); }

void PulseView::SeriesChanged() {
  // Clamping may move the view when the tape shrinks, yet no pageChanged is emitted here.
  view = ClampedView(view, series.Count());
  WorkOutAxis();
  update();
}

void PulseView::SetView(ViewWindow wanted) {
  wanted = ClampedView(wanted, series.Count());
  // This early return stops pageChanged and repaints for moves that clamp back to the current
  // window, such as scrolling past the end.
  if (wanted == view) return;
  view = wanted;
  WorkOutAxis();
  update();
  emit pageChanged();
}

void PulseView::Scroll(std::int64_t pulses) { SetView({view.first + pulses, view.shown}); }

void PulseView::ZoomIn() { ZoomAt(Plot().center().x(), true); }
void PulseView::ZoomOut() { ZoomAt(Plot().center().x(), false); }

void PulseView::ZoomAt(double x, bool in) {
  std::int64_t const count = series.Count();
  // Zooming out needs the count so the step stops at the whole tape.
  std::int64_t const shown = in ? ZoomedInShown(view.shown) : ZoomedOutShown(view.shown, count);
  // ZoomedAround divides by the plot width, so with no plot width only shown changes and first is
  // kept.
  if (Plot().width() <= 0) return SetView({view.first, shown});
  SetView(ZoomedAround(view, x, shown, Plot(), count));
}

void PulseView::ShowSpan(std::int64_t first, std::int64_t end) {
  std::int64_t const shown = ShownToFit(end - first, series.Count());
  // The span is centred in the step that fits it. For first 200 and end 230 with a 50-pulse step,
  // first becomes 200 - (50 - 30) / 2 = 190, showing 190 .. 240.
  SetView({first - (shown - (end - first)) / 2, shown});
}

// Pages here are always BarsPerPage long, whatever the zoom. The view starts on a page boundary of
// the paged chart and keeps its width; near the end, clamping may pull it earlier.
void PulseView::ShowPageOfPulse(std::int64_t pulse) { SetView({(PageOfBar(pulse) - 1) * BarsPerPage, view.shown}); }

void PulseView::CentreOn(std::int64_t pulse) { SetView(CentredOn(pulse, view.shown, series.Count())); }

QPointF PulseView::CentreOfBar(std::int64_t bar) const {
  QRectF const plot = Plot();
  // PulseX gives the left edge of the slot; adding half a slot gives its middle.
  return {PulseX(view, bar, plot) + SlotWidth() / 2, plot.center().y()};
}

std::optional<std::int64_t> PulseView::PulseAt(QPointF point) const {
  QRectF const plot = Plot();
  // Points above or below the plot, over the titles or labels, give no pulse. PulseAtX also
  // rejects x outside the plot and slots past the tape's end.
  if (point.y() < plot.top() || point.y() > plot.bottom()) return std::nullopt;
  return PulseAtX(view, point.x(), plot, series.Count());
}

void PulseView::SetFitsAxis(bool fits) {
  fitsAxis = fits;
  SeriesChanged();
}

void PulseView::SetSelection(std::optional<BarSpan> wanted) {
  // An empty or reversed span is stored as no selection.
  if (wanted && wanted->first >= wanted->end) wanted.reset();
  selection = wanted;
  update();
}

void PulseView::SetMarkedPulse(std::optional<std::int64_t> pulse) {
  markedPulse = pulse;
  update();
}

void PulseView::SetHoverTextProvider(std::function<QString(std::int64_t)> provider) { hoverText = std::move(provider); }

QRectF PulseView::Plot() const { return PlotArea(size()); }

// Below 1 the view holds several pulses per pixel, which switches painting to summary columns. For
// example, 800 px over 1600 pulses gives 0.5.
double PulseView::SlotWidth() const { return Plot().width() / static_cast<double>(view.shown); }

void PulseView::WorkOutAxis() {
  // The fixed maximum holds only while the axis is not set to fit; otherwise the axis follows the
  // view.
  if (fixedMaximum && !fitsAxis) {
    axisMaximum = *fixedMaximum;
    return;
  }
  BarSpan const span = VisibleBars();
  double largest = 0;
  // A view wider than the plot reads the summary, as its painting does.
  if (SlotWidth() < 1) largest = summary.Column(span.first, span.end).maximum;
  else
    for (std::int64_t bar = span.first; bar < span.end; ++bar) largest = std::max(largest, series.Value(bar));
  axisMaximum = AutomaticMaximum(largest);
}

void PulseView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A resize changes SlotWidth, which can switch the axis between reading pulses and reading the
  // summary.
  WorkOutAxis();
}

void PulseView::mousePressEvent(QMouseEvent* event) {
  // A press off the plot or past the tape does nothing, not even barClicked.
  auto const pulse = PulseAt(event->position());
  if (!pulse) return;
  emit barClicked(*pulse, event->button());
  // barClicked goes out for every button, but only the left button starts a drag.
  if (event->button() != Qt::LeftButton) return;
  dragStart = pulse;
  // Clearing dragEnd means a press with no real movement is not a drag, and the release then emits
  // nothing.
  dragEnd.reset();
  pressPoint = event->position();
}

void PulseView::mouseMoveEvent(QMouseEvent* event) {
  if (dragStart && (event->buttons() & Qt::LeftButton)) {
    // Until the pointer passes the platform's drag distance, jitter is ignored. Once dragEnd is
    // set, the threshold no longer applies.
    if (!dragEnd && (event->position() - pressPoint).manhattanLength() < QApplication::startDragDistance()) return;
    QRectF const plot = Plot();
    // x is held inside the plot, just short of its right edge because PulseAtX rejects x equal to
    // the right edge. Dragging past either side therefore keeps the edge pulse. Past the tape's
    // end PulseAtX gives nothing, and dragEnd keeps its last value.
    double const x = std::clamp(event->position().x(), plot.left(), std::nextafter(plot.right(), plot.left()));
    if (auto const pulse = PulseAtX(view, x, plot, series.Count())) dragEnd = pulse;
    update();
    return;
  }
  ShowHover(event);
}

void PulseView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragStart) return;
  // Both drag values are cleared before any return, so the next press starts fresh.
  auto const start = std::exchange(dragStart, std::nullopt);
  auto const end = std::exchange(dragEnd, std::nullopt);
  // A plain click clears the drag state and emits no range.
  if (!end) return;
  update();
  // Ordered so first <= last whatever the drag's direction. Both pulses are included, which is why
  // painting adds 1 to the end.
  emit rangeDragged(std::min(*start, *end), std::max(*start, *end));
}

void PulseView::ShowHover(QMouseEvent* event) {
  auto const pulse = PulseAt(event->position());
  if (!pulse) {
    setToolTip({});
    QToolTip::hideText();
    return;
  }
  emit pulseHovered(*pulse);
  // pulseHovered is emitted even when no provider is set.
  if (!hoverText) return;
  QString const text = hoverText(*pulse);
  setToolTip(text);
  QToolTip::showText(event->globalPosition().toPoint(), text, this);
}

void PulseView::wheelEvent(QWheelEvent* event) {
  QPoint const delta = event->angleDelta();
  // The vertical wheel is used first; the horizontal one counts only when there is no vertical
  // delta.
  int const steps = delta.y() != 0 ? delta.y() : delta.x();
  if (steps == 0) return;
  // Accepted so a parent scroll area does not also scroll.
  event->accept();
  if (event->modifiers() & Qt::ControlModifier) {
    ZoomAt(event->position().x(), steps > 0);
    return;
  }
  // Down (or right) moves later into the tape.
  double const pulses = -static_cast<double>(steps) / Private_ns::WheelNotch *
                        static_cast<double>(std::max<std::int64_t>(1, view.shown / Private_ns::ScrollParts));
  // Rounding keeps at least one pulse in the wheel's direction, so small high-resolution deltas
  // still move. With steps 8 and shown 50, pulses is -8 / 120 * 5 ≈ -0.33, which rounds to 0 and
  // becomes -1.
  Scroll(
      static_cast<std::int64_t>(pulses < 0 ? std::min(-1.0, std::round(pulses)) : std::max(1.0, std::round(pulses))));
}

void PulseView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_PageDown: Scroll(view.shown); break;
    case Qt::Key_PageUp: Scroll(-view.shown); break;
    case Qt::Key_Home: SetView({0, view.shown}); break;
    // The huge first pulse is pulled back by ClampedView to LastFirstPulse, the end of the tape.
    case Qt::Key_End: SetView({std::numeric_limits<std::int64_t>::max() / 2, view.shown}); break;
    case Qt::Key_Plus:
    case Qt::Key_Equal: ZoomIn(); break;
    case Qt::Key_Minus: ZoomOut(); break;
    // Other keys go to QWidget's handling and are not accepted here.
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

}  // namespace Charts_ns
