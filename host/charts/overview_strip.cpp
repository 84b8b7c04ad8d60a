#include "charts/overview_strip.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace Charts_ns {

namespace Private_ns {

constexpr int StripHeight = 26;
constexpr double BlockMarkHeight = 4;
QColor const BlockMarkColour(20, 20, 20);
QColor const FrameColour(0, 0, 0);
QColor const EmptyColour(235, 235, 235);

}  // namespace Private_ns

OverviewStrip::OverviewStrip(ZoomSummary const& summary, QWidget* parent) : QWidget(parent), summary(summary) {
  setFixedHeight(Private_ns::StripHeight);
  setMinimumWidth(200);
  setCursor(Qt::PointingHandCursor);
}

void OverviewStrip::SetVisibleSpan(BarSpan span) {
  if (span == visible) return;
  visible = span;
  update();
}

void OverviewStrip::SetBlockMarks(std::vector<BarSpan> marks) {
  blocks = std::move(marks);
  update();
}

void OverviewStrip::SummaryChanged() {
  picture = {};
  update();
}

QRectF OverviewStrip::Strip() const {
  // Under the pulse view's plot, so the strip and the chart line up.
  QRectF const plot = PlotArea(QSize(width(), Private_ns::StripHeight * 10));
  return QRectF(plot.left(), 1, plot.width(), height() - 2 - Private_ns::BlockMarkHeight);
}

double OverviewStrip::PulseX(std::int64_t pulse) const {
  QRectF const strip = Strip();
  std::int64_t const count = std::max<std::int64_t>(1, summary.Count());
  return strip.left() + strip.width() * static_cast<double>(pulse) / static_cast<double>(count);
}

std::int64_t OverviewStrip::PulseAtX(double x) const {
  QRectF const strip = Strip();
  std::int64_t const count = summary.Count();
  if (count == 0 || strip.width() <= 0) return 0;
  auto const pulse =
      static_cast<std::int64_t>(std::floor((x - strip.left()) / strip.width() * static_cast<double>(count)));
  return std::clamp<std::int64_t>(pulse, 0, count - 1);
}

void OverviewStrip::DrawPicture() {
  QRectF const strip = Strip();
  auto const columns = std::max(1, static_cast<int>(std::ceil(strip.width())));
  picture = QImage(columns, 1, QImage::Format_RGB32);
  std::int64_t const count = summary.Count();
  for (int column = 0; column < columns; ++column) {
    auto const edge = [&](int c) {
      return static_cast<std::int64_t>(std::floor(c * static_cast<double>(count) / strip.width()));
    };
    std::int64_t const first = std::min(edge(column), count);
    ColumnSummary const pulses = summary.Column(first, std::max(edge(column + 1), first + 1));
    picture.setPixel(column, 0, pulses.empty ? Private_ns::EmptyColour.rgb() : ColourFromBGR(pulses.colour).rgb());
  }
}

void OverviewStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  QRectF const strip = Strip();
  if (summary.IsCurrent()) {
    if (picture.isNull()) DrawPicture();
    painter.drawImage(QRectF(strip.left(), strip.top(), picture.width(), strip.height()), picture);
  } else {
    // A tape just loaded: the chart's first page comes first, the strip's
    // columns right after, once the whole tape has been summed up.
    painter.fillRect(strip, Private_ns::EmptyColour);
    PrepareSoon();
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(Private_ns::BlockMarkColour);
  for (auto const& block : blocks) {
    double const left = PulseX(block.first);
    painter.drawRect(
        QRectF(left, strip.bottom() + 1, std::max(2.0, PulseX(block.end) - left), Private_ns::BlockMarkHeight - 1));
  }
  if (summary.Count() == 0) return;
  double const left = PulseX(visible.first);
  double const frameWidth = std::max(3.0, PulseX(visible.end) - left);
  painter.setPen(QPen(Private_ns::FrameColour, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(left, strip.top(), frameWidth, strip.height()));
}

void OverviewStrip::PrepareSoon() {
  if (preparing) return;
  preparing = true;
  QTimer::singleShot(0, this, [this] {
    preparing = false;
    summary.Prepare();
    picture = {};
    update();
  });
}

void OverviewStrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && summary.Count() > 0) emit pulseRequested(PulseAtX(event->position().x()));
}

void OverviewStrip::mouseMoveEvent(QMouseEvent* event) {
  if ((event->buttons() & Qt::LeftButton) && summary.Count() > 0) emit pulseRequested(PulseAtX(event->position().x()));
}

void OverviewStrip::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  picture = {};
}

}  // namespace Charts_ns
