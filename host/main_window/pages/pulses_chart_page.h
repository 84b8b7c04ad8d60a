// "Pulses chart": the zoomable view of pulse lengths with the whole tape's
// overview above it and the colours' legend below, and the ways to move
// through it (pages, pulse numbers, times, samples, zoom).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "charts/colour_legend.h"
#include "charts/overview_strip.h"
#include "charts/pulse_view.h"
#include "charts/zoom_summary.h"
#include "main_window/pages/page.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace MainWindow_ns {

class NumberBox;

class PulsesChartPage : public Page {
  Q_OBJECT

 public:
  PulsesChartPage(Charts_ns::BarSeriesInterface const& pulses, QWidget* parent);

  // The chart: its page (from 1, as wide as the view), moving to a page
  // (which reports pageChanged, as every move and zoom does) and following
  // its series (the zoom summary is read again).
  std::int64_t CurrentPage() const;
  void ShowPage(std::int64_t page);
  void SeriesChanged();
  // Pulses first .. end changed colour: only their part of the summary is
  // worked out again.
  void ColoursChanged(std::int64_t first, std::int64_t end);
  // Shows the chart with this top of the length axis (the tape is loaded).
  void ShowChart(double axisMaximum);
  // The first pulse in view; a pulse into view, the view starting at the
  // 50-pulse page holding it; the zoom step that fits first .. end, the
  // span in view.
  std::int64_t FirstShownPulse() const;
  void ShowPulse(std::int64_t pulse);
  void ShowSpan(std::int64_t first, std::int64_t end);
  // The range panel's range (none when it is not a range), highlighted.
  void ShowRange(std::optional<Charts_ns::BarSpan> range);
  void SetMarkedPulse(std::optional<std::int64_t> pulse);
  void SetBlockMarks(std::vector<Charts_ns::BarSpan> blocks);
  // The tooltip of the pulse under the pointer.
  void SetHoverTextProvider(std::function<QString(std::int64_t)> provider);
  // An emptied series on page 1, without reporting the page change.
  void ResetChart();
  // The time before the page's first point, shown inside the chart.
  void ShowTime(double seconds);
  void ClearTime();

  // The "Go to" boxes: what they hold, and back to their start texts
  // without reporting the change.
  enum GoToBox { PulseBox, SecondsBox, SampleBox };
  std::int64_t EnteredNumber(GoToBox box) const;
  double EnteredSeconds() const;
  void ResetBox(GoToBox box);
  void SetTapeControlsEnabled(bool enabled) override;

 signals:
  void pageChanged();
  void barClicked(std::int64_t bar, Qt::MouseButton button);
  // Bars first .. last (both included) were dragged across.
  void rangeDragged(std::int64_t first, std::int64_t last);
  void pulseHovered(std::int64_t pulse);
  // The box's value was committed: it is to be checked.
  void boxEdited(MainWindow_ns::PulsesChartPage::GoToBox box);
  // Its "Go to" was asked for (button or Enter).
  void goToRequested(MainWindow_ns::PulsesChartPage::GoToBox box);

 private:
  void BuildViewControls(QBoxLayout* row);
  void ConnectPaging();
  void ConnectView();
  void FollowView();
  void ListZoomSteps();
  NumberBox& Box(GoToBox box) const;

  Charts_ns::ZoomSummary summary;
  Charts_ns::OverviewStrip* overviewStrip;
  Charts_ns::PulseView* pulsesChart;
  Charts_ns::ColourLegend* colourLegend;
  QComboBox* pulsesShownBox;
  QCheckBox* fitAxisCheckBox;
  QLabel* timeLabel;  // inside the chart: the time before the page's first point
  QPushButton* back10000Button;
  QPushButton* back1000Button;
  QPushButton* previousPageButton;
  QPushButton* nextPageButton;
  QPushButton* forward1000Button;
  QPushButton* forward10000Button;
  QPushButton* goToPulseButton;
  NumberBox* pulseMaskEdit;
  QPushButton* goToTimeButton;
  NumberBox* timeMaskEdit;
  QPushButton* goToSampleButton;
  NumberBox* sampleMaskEdit;
};

}  // namespace MainWindow_ns
