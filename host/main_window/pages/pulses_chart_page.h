// "Pulses chart": the paged chart of pulse lengths and the ways to move
// through it (pages, pulse numbers, times, samples).
#pragma once

#include <QWidget>

#include "charts/bar_chart.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace MainWindow_ns {

class PulsesChartPage : public QWidget {
 public:
  PulsesChartPage(Charts_ns::BarSeriesInterface const& pulses, QWidget* parent);

  Charts_ns::BarChart* pulsesChart;
  QLabel* timeLabel;  // inside the chart: the time before the page's first point
  QPushButton* back10000Button;
  QPushButton* back1000Button;
  QPushButton* previousPageButton;
  QPushButton* nextPageButton;
  QPushButton* forward1000Button;
  QPushButton* forward10000Button;
  QPushButton* goToPulseButton;
  QLineEdit* pulseMaskEdit;
  QPushButton* goToTimeButton;
  QLineEdit* timeMaskEdit;
  QPushButton* goToSampleButton;
  QLineEdit* sampleMaskEdit;
};

}  // namespace MainWindow_ns
