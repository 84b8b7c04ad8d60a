#include "charts/chart_layout.h"

#include <algorithm>
#include <cmath>

#include "texts/number_texts.h"

namespace Charts_ns {

namespace Private_ns {

struct Margins {
  double left, top, right, bottom;
};
constexpr Margins PlotMargins{64, 34, 16, 58};

// Tick steps are 1, 2 or 5 times a power of ten.
double NiceStep(double roughStep) {
  double const power = std::pow(10.0, std::floor(std::log10(roughStep)));
  for (double const factor : {1.0, 2.0, 5.0, 10.0})
    if (factor * power >= roughStep) return factor * power;
  return 10.0 * power;
}

}  // namespace Private_ns

std::int64_t PageCount(std::int64_t bars) { return std::max<std::int64_t>(1, (bars + BarsPerPage - 1) / BarsPerPage); }

std::int64_t ClampPage(std::int64_t page, std::int64_t bars) {
  return std::clamp<std::int64_t>(page, 1, PageCount(bars));
}

std::int64_t PageOfBar(std::int64_t bar) { return bar / BarsPerPage + 1; }

BarSpan BarsOnPage(std::int64_t page, std::int64_t bars) {
  std::int64_t const first = std::min(bars, (ClampPage(page, bars) - 1) * BarsPerPage);
  return {first, std::min(bars, first + BarsPerPage)};
}

QString PageText(std::int64_t page, std::int64_t bars) {
  return PageOfPagesText(ClampPage(page, bars), PageCount(bars));
}

QString PageOfPagesText(std::int64_t page, std::int64_t pages) {
  return QStringLiteral("Page %1 of %2").arg(Texts_ns::WholeNumberText(page), Texts_ns::WholeNumberText(pages));
}

QRectF PlotArea(QSize chartSize) {
  auto const& m = Private_ns::PlotMargins;
  return QRectF(m.left, m.top, std::max(0.0, chartSize.width() - m.left - m.right),
                std::max(0.0, chartSize.height() - m.top - m.bottom));
}

QRectF BarRect(std::int64_t slot, double value, double axisMaximum, QRectF plot, double widthFraction,
               std::int64_t slotCount) {
  double const slotWidth = plot.width() / static_cast<double>(slotCount);
  double const barWidth = slotWidth * widthFraction;
  double const shown = axisMaximum > 0 ? std::clamp(value / axisMaximum, 0.0, 1.0) : 0.0;
  double const height = plot.height() * shown;
  double const left = plot.left() + slotWidth * static_cast<double>(slot) + (slotWidth - barWidth) / 2;
  return QRectF(left, plot.bottom() - height, barWidth, height);
}

std::optional<std::int64_t> BarAt(QPointF point, QRectF plot, BarSpan span) {
  if (!plot.contains(point) || plot.width() <= 0) return std::nullopt;
  auto const slot = static_cast<std::int64_t>((point.x() - plot.left()) / (plot.width() / BarsPerPage));
  std::int64_t const bar = span.first + std::min<std::int64_t>(slot, BarsPerPage - 1);
  if (bar >= span.end) return std::nullopt;
  return bar;
}

std::vector<double> AxisTicks(double maximum, int wantedTicks) {
  if (maximum <= 0 || wantedTicks < 1) return {0.0};
  double const step = Private_ns::NiceStep(maximum / wantedTicks);
  std::vector<double> ticks;
  for (int index = 0;; ++index) {
    ticks.push_back(step * index);
    if (ticks.back() >= maximum - step * 1e-9) return ticks;
  }
}

double AutomaticMaximum(double largestValue) {
  if (largestValue <= 0) return 1.0;
  return AxisTicks(largestValue, 5).back();
}

QColor ColourFromBGR(std::int32_t colour) {
  auto const value = static_cast<std::uint32_t>(colour);
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

std::int32_t BGRFromColour(QColor const& colour) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(colour.red()) |
                                   static_cast<std::uint32_t>(colour.green()) << 8 |
                                   static_cast<std::uint32_t>(colour.blue()) << 16);
}

}  // namespace Charts_ns
