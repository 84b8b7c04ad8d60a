// The arithmetic of the zoomable pulse view, kept apart from painting: which
// pulses a view shows, where a pulse sits across the plot, the zoom steps
// and zooming around a point. A view shows `shown` pulses across the plot,
// from 50 (the paged chart's page) up to the whole tape.
#pragma once

#include <cstdint>
#include <optional>

#include "charts/chart_layout.h"

namespace Charts_ns {

struct ViewWindow {
  std::int64_t first = 0;
  std::int64_t shown = BarsPerPage;
  friend bool operator==(ViewWindow const&, ViewWindow const&) = default;
};

// The most pulses a view shows: the whole tape, but never fewer than a page.
std::int64_t LargestShown(std::int64_t count);
// The latest first pulse: the start of the last page, or one view before
// the end, whichever is later.
std::int64_t LastFirstPulse(std::int64_t shown, std::int64_t count);
// Shown within 50 .. the whole tape, first within 0 .. its last.
ViewWindow ClampedView(ViewWindow view, std::int64_t count);
// The zoom steps are 50 times a power of two, and the whole tape.
std::int64_t ZoomedInShown(std::int64_t shown);
std::int64_t ZoomedOutShown(std::int64_t shown, std::int64_t count);
// The smallest step that holds this many pulses.
std::int64_t ShownToFit(std::int64_t pulses, std::int64_t count);

// Pages of a view count from 1 in steps of its width.
std::int64_t PageOfView(ViewWindow view);
std::int64_t PageCountOfView(std::int64_t shown, std::int64_t count);

// Across the plot: a pulse's slot starts at PulseX; the pulse under x (if
// any pulse of the tape is there); the pulses painted in one pixel column.
double PulseX(ViewWindow view, std::int64_t pulse, QRectF plot);
std::optional<std::int64_t> PulseAtX(ViewWindow view, double x, QRectF plot, std::int64_t count);
BarSpan PulsesInColumn(ViewWindow view, int column, QRectF plot, std::int64_t count);
// The view of newShown pulses that keeps the pulse under x under x.
ViewWindow ZoomedAround(ViewWindow view, double x, std::int64_t newShown, QRectF plot, std::int64_t count);
// A view of `shown` pulses with pulse in its middle.
ViewWindow CentredOn(std::int64_t pulse, std::int64_t shown, std::int64_t count);

}  // namespace Charts_ns
