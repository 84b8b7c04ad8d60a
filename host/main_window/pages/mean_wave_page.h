// "Mean wave statistics": the mean wavelengths of one, two or three wave
// classes, the baud rates, and the chart of wavelength counts.
#pragma once

#include <QWidget>

#include <array>

#include "charts/bar_chart.h"

class QLabel;
class QPushButton;
class QSlider;
class QGroupBox;

namespace MainWindow_ns {

class MeanWavePage : public QWidget {
 public:
  MeanWavePage(Charts_ns::BarSeriesInterface const& analysis, QWidget* parent);

  struct WaveBox {
    QGroupBox* box = nullptr;
    QLabel* frequency = nullptr;
    QLabel* samples = nullptr;
    QLabel* tStates = nullptr;
    QLabel* quantity = nullptr;
  };
  enum WaveBoxIndex { ShortWave = 0, MediumWave = 1, LongWave = 2 };
  void SetFigures(WaveBoxIndex which, QString const& text);
  void ClearFigures();

  QPushButton* mean1WavesButton;
  QPushButton* mean2WavesButton;
  QPushButton* mean3WavesButton;
  QGroupBox* statisticsGroup;
  QLabel* baudRate300Label;
  QLabel* baudRate1200Label;
  std::array<WaveBox, 3> waveBoxes;
  Charts_ns::BarChart* analysisChart;
  QPushButton* analysisChartBack50Button;
  QPushButton* analysisChartForward50Button;
  QSlider* analysisChartTrackBar;
};

}  // namespace MainWindow_ns
