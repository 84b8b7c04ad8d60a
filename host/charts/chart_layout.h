// The arithmetic of the paged bar charts, kept apart from painting so that
// paging, hit testing and axis marks are computed (and tested) without a
// widget.
#pragma once

#include <QColor>
#include <QRectF>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace Charts_ns {

inline constexpr std::int64_t BarsPerPage = 50;

struct BarSpan {
  std::int64_t first = 0;
  std::int64_t end = 0;  // one past the last bar shown
  friend bool operator==(BarSpan const&, BarSpan const&) = default;
};

// Pages count from 1; an empty series still has one (empty) page.
std::int64_t PageCount(std::int64_t bars);
std::int64_t ClampPage(std::int64_t page, std::int64_t bars);
std::int64_t PageOfBar(std::int64_t bar);
BarSpan BarsOnPage(std::int64_t page, std::int64_t bars);
QString PageText(std::int64_t page, std::int64_t bars);
QString PageOfPagesText(std::int64_t page, std::int64_t pages);

// Margins of the plot inside the chart for the titles and axis marks.
QRectF PlotArea(QSize chartSize);
// Every page lays out 50 slots, so bars keep their width on a short last
// page; a bar fills widthFraction of its slot and is clipped at the top. A
// zoomed view lays out more slots.
QRectF BarRect(std::int64_t slot, double value, double axisMaximum, QRectF plot, double widthFraction,
               std::int64_t slotCount = BarsPerPage);
// The bar whose slot holds the point, if the point lies in the plot.
std::optional<std::int64_t> BarAt(QPointF point, QRectF plot, BarSpan span);

// Round numbers from 0 up to at least maximum, about wantedTicks of them.
std::vector<double> AxisTicks(double maximum, int wantedTicks);
// The automatic axis maximum: the top tick above the largest value.
double AutomaticMaximum(double largestValue);

// Colours cross the engine boundary as 0x00BBGGRR, red in the lowest byte.
QColor ColourFromBGR(std::int32_t colour);
std::int32_t BGRFromColour(QColor const& colour);

}  // namespace Charts_ns
