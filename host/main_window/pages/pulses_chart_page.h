// "Pulses chart": the paged chart of pulse lengths and the ways to move
// through it (pages, pulse numbers, times, samples).
#pragma once

#include <cstdint>

#include "charts/bar_chart.h"
#include "main_window/pages/page.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace MainWindow_ns {

class NumberBox;

class PulsesChartPage : public Page {
  Q_OBJECT

 public:
  PulsesChartPage(Charts_ns::BarSeriesInterface const& pulses, QWidget* parent);

  // The chart: its page (from 1), moving to a page (which reports
  // pageChanged) and following its series.
  std::int64_t CurrentPage() const;
  void ShowPage(std::int64_t page);
  void SeriesChanged();
  // Shows the chart with this top of the length axis.
  void ShowChart(double axisMaximum);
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
  // The box's value was committed: it is to be checked.
  void boxEdited(MainWindow_ns::PulsesChartPage::GoToBox box);
  // Its "Go to" was asked for (button or Enter).
  void goToRequested(MainWindow_ns::PulsesChartPage::GoToBox box);

 private:
  void ConnectPaging();
  NumberBox& Box(GoToBox box) const;

  Charts_ns::BarChart* pulsesChart;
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
