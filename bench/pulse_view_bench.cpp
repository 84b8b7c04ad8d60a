// The zoomable pulse view on a ten-million-pulse tape: building the zoom
// summary and its memory, then the time to paint the whole tape zoomed out,
// one page of 50, a zoom step, and each repaint of a 1000-step drag across
// the overview strip. The page (strip, view, legend) is painted into an
// image of the window's default size, offscreen.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <vector>

#include "bench_timing.h"
#include "charts/overview_strip.h"
#include "charts/pulse_view.h"
#include "main_window/chart_series.h"

using namespace Charts_ns;

namespace {

constexpr std::int64_t TapePulses = 10'000'000;
constexpr int DragSteps = 1000;
constexpr std::array<std::int32_t, 6> Palette{0x00FFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0xFF00FF, 0x808080};

// Pulses of a loading tone and two bit lengths, coloured in runs as decoding leaves them.
void FillTape(MainWindow_ns::PulseSeries& pulses) {
  std::mt19937 random(12);
  std::uniform_int_distribution<int> runLength(8, 4000);
  pulses.Reserve(TapePulses);
  for (std::int64_t pulse = 0; pulse < TapePulses; ++pulse) pulses.Append(10 + (pulse * 7919) % 3 * 10);
  for (std::int64_t first = 0; first < TapePulses;) {
    std::int64_t const end = std::min(TapePulses, first + runLength(random));
    pulses.SetColour(first, end, Palette[static_cast<std::size_t>(random()) % Palette.size()]);
    first = end;
  }
}

struct Repaints {
  double totalMs = 0;
  double worstMs = 0;
  int count = 0;
  void Add(double ms) {
    totalMs += ms;
    worstMs = std::max(worstMs, ms);
    ++count;
  }
  void Print(char const* what) const {
    std::printf("%-48s %8.2f ms a repaint (worst %.2f ms, %d repaints)\n", what, totalMs / count, worstMs, count);
  }
};

class Page {
 public:
  Page(BarSeriesInterface const& pulses, ZoomSummary const& summary)
      : strip(new OverviewStrip(summary, &frame)), view(new PulseView(pulses, summary, {}, 0.75, &frame)) {
    auto* column = new QVBoxLayout(&frame);
    column->addWidget(strip);
    column->addWidget(view, 1);
    frame.resize(994, 560);  // the chart page's share of the default window
    frame.setAttribute(Qt::WA_DontShowOnScreen);
    frame.show();
    view->SeriesChanged();
    QObject::connect(strip, &OverviewStrip::pulseRequested, view, &PulseView::CentreOn);
    QObject::connect(view, &PulseView::pageChanged, strip, [this] { strip->SetVisibleSpan(view->VisibleBars()); });
  }
  double PaintMs() {
    return 1000 * Bench_ns::SecondsOf([this] {
             QPainter painter(&image);
             frame.render(&painter);
           });
  }

  QWidget frame;
  OverviewStrip* strip;
  PulseView* view;
  QImage image{994, 560, QImage::Format_RGB32};
};

void PaintsOfView(Page& page, ViewWindow view, char const* what) {
  page.view->SetView(view);
  Repaints repaints;
  for (int round = 0; round < 20; ++round) repaints.Add(page.PaintMs());
  repaints.Print(what);
}

void ZoomSteps(Page& page) {
  Repaints repaints;
  page.view->SetView({TapePulses / 2, BarsPerPage});
  QPointF const at = page.view->CentreOfBar(TapePulses / 2 + 17);
  for (bool const in : {false, true})
    while (in ? page.view->View().shown > BarsPerPage : page.view->View().shown < TapePulses)
      repaints.Add(1000 * Bench_ns::SecondsOf([&] { page.view->ZoomAt(at.x(), in); }) + page.PaintMs());
  repaints.Print("a zoom step (50 to the whole tape and back)");
}

void DragAcrossOverview(Page& page, std::int64_t shown, char const* what) {
  page.view->SetView({0, shown});
  Repaints repaints;
  QRectF const plot = PlotArea(page.strip->size());
  for (int step = 0; step < DragSteps; ++step) {
    QPointF const at(plot.left() + plot.width() * step / DragSteps, page.strip->height() / 2.0);
    repaints.Add(1000 * Bench_ns::SecondsOf([&] {
                   QMouseEvent move(QEvent::MouseMove, at, page.strip->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                                    {});
                   QApplication::sendEvent(page.strip, &move);
                 }) +
                 page.PaintMs());
  }
  repaints.Print(what);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  MainWindow_ns::PulseSeries pulses;
  double const fillSeconds = Bench_ns::SecondsOf([&] { FillTape(pulses); });
  std::printf("pulses: %lld (made in %.2f s)\n", static_cast<long long>(pulses.Count()), fillSeconds);
  ZoomSummary summary(pulses);
  double const buildSeconds = Bench_ns::SecondsOf([&] { summary.Rebuild(); });
  std::printf("zoom summary: built in %.1f ms, %.2f MiB (%.2f bytes a pulse)\n", 1000 * buildSeconds,
              static_cast<double>(summary.MemoryBytes()) / (1 << 20),
              static_cast<double>(summary.MemoryBytes()) / static_cast<double>(TapePulses));
  double const updateMs = 1000 * Bench_ns::SecondsOf([&] {
                            pulses.SetColour(3'000'000, 3'100'000, 0x0000FF);
                            summary.Update(3'000'000, 3'100'000);
                          });
  std::printf("recolouring 100000 pulses and updating the summary: %.2f ms\n", updateMs);

  Page page(pulses, summary);
  page.PaintMs();  // the strip's picture is drawn on the first paint
  PaintsOfView(page, {0, TapePulses}, "the whole tape zoomed out");
  PaintsOfView(page, {TapePulses / 2, BarsPerPage}, "one page of 50");
  PaintsOfView(page, {TapePulses / 2, 3200}, "3200 pulses (bars a few pixels wide apart)");
  ZoomSteps(page);
  DragAcrossOverview(page, BarsPerPage, "1000-step overview drag, 50 a view");
  DragAcrossOverview(page, 1'638'400, "1000-step overview drag, 1638400 a view");
  return 0;
}
