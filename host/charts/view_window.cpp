/*
 * Pure arithmetic on a ViewWindow and the tape's pulse count, with no widget state. PulseView and
 * its painting call these to clamp windows, step the zoom, turn pulses into x and back, and split
 * the plot into pixel columns. ZoomedAround and CentredOn return windows through ClampedView, so
 * their shown stays within BarsPerPage .. the whole tape and their first within 0 ..
 * LastFirstPulse.
 */
#include "charts/view_window.h"

#include <algorithm>
#include <cmath>

namespace Charts_ns {

std::int64_t LargestShown(std::int64_t count) { return std::max(BarsPerPage, count); }

std::int64_t LastFirstPulse(std::int64_t shown, std::int64_t count) {
  // With count 120 and shown 50: count - shown is 70 and the last page starts at 100, so 100 wins
  // and the view keeps to page boundaries even if it runs past the end. With count 30 the result
  // is 0.
  return std::max<std::int64_t>({0, count - shown, (PageCountOfView(shown, count) - 1) * shown});
}

ViewWindow ClampedView(ViewWindow view, std::int64_t count) {
  // shown is clamped first, because the limit on first depends on it.
  std::int64_t const shown = std::clamp(view.shown, BarsPerPage, LargestShown(count));
  return {std::clamp<std::int64_t>(view.first, 0, LastFirstPulse(shown, count)), shown};
}

std::int64_t ZoomedInShown(std::int64_t shown) {
  std::int64_t step = BarsPerPage;
  while (step * 2 < shown) step *= 2;
  return step;
}

std::int64_t ZoomedOutShown(std::int64_t shown, std::int64_t count) {
  std::int64_t step = BarsPerPage;
  while (step <= shown) step *= 2;
  return std::min(step, LargestShown(count));
}

std::int64_t ShownToFit(std::int64_t pulses, std::int64_t count) {
  std::int64_t step = BarsPerPage;
  while (step < pulses && step < count) step *= 2;
  return std::min(step, LargestShown(count));
}

// first need not be a multiple of shown: first 120 with shown 50 is page 3.
std::int64_t PageOfView(ViewWindow view) { return view.first / view.shown + 1; }

std::int64_t PageCountOfView(std::int64_t shown, std::int64_t count) {
  return std::max<std::int64_t>(1, (count + shown - 1) / shown);
}

double PulseX(ViewWindow view, std::int64_t pulse, QRectF plot) {
  // Not clamped, so pulses outside the view give x outside the plot.
  return plot.left() + plot.width() * static_cast<double>(pulse - view.first) / static_cast<double>(view.shown);
}

std::optional<std::int64_t> PulseAtX(ViewWindow view, double x, QRectF plot, std::int64_t count) {
  if (x < plot.left() || x >= plot.right() || plot.width() <= 0) return std::nullopt;
  auto const slot =
      static_cast<std::int64_t>(std::floor((x - plot.left()) * static_cast<double>(view.shown) / plot.width()));
  // The min with shown - 1 guards against floating-point rounding just before the right edge.
  std::int64_t const pulse = view.first + std::min(slot, view.shown - 1);
  if (pulse >= count) return std::nullopt;
  return pulse;
}

BarSpan PulsesInColumn(ViewWindow view, int column, QRectF plot, std::int64_t count) {
  auto const edge = [&](int c) {
    // For example, shown 1600 over an 800 px plot puts pulses first + 6 .. first + 8 in column 3.
    return view.first + static_cast<std::int64_t>(std::floor(c * static_cast<double>(view.shown) / plot.width()));
  };
  std::int64_t const viewEnd = std::min(count, view.first + view.shown);
  return {std::min(edge(column), viewEnd), std::min(edge(column + 1), viewEnd)};
}

ViewWindow ZoomedAround(ViewWindow view, double x, std::int64_t newShown, QRectF plot, std::int64_t count) {
  // x is kept just inside the plot, so the pulse under it is in view.
  x = std::clamp(x, plot.left(), plot.right() - 1e-9);
  auto const slotsBefore = [&](std::int64_t shown) {
    return static_cast<std::int64_t>(std::floor((x - plot.left()) * static_cast<double>(shown) / plot.width()));
  };
  std::int64_t const pulse = view.first + slotsBefore(view.shown);
  // With first 1000, shown 400 over an 800 px plot and x at 200, the pulse is 1000 + 100 = 1100.
  // For 200 shown, 50 slots lie before x, so the new first is 1050 and pulse 1100 stays at x 200.
  return ClampedView({pulse - slotsBefore(newShown), newShown}, count);
}

ViewWindow CentredOn(std::int64_t pulse, std::int64_t shown, std::int64_t count) {
  // Half the view lies before the pulse, then clamping may shift it near either end.
  return ClampedView({pulse - shown / 2, shown}, count);
}

}  // namespace Charts_ns
