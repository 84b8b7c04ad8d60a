// "Mean wave statistics": the mean wavelengths of one, two or three wave
// classes, the baud rates, and the chart of wavelength counts.
#pragma once

#include <array>
#include <cstdint>

#include "charts/bar_chart.h"
#include "main_window/pages/page.h"
#include "taprocore.h"

class QLabel;
class QPushButton;
class QSlider;
class QGroupBox;

namespace MainWindow_ns {

class MeanWavePage : public Page {
  Q_OBJECT

 public:
  MeanWavePage(Charts_ns::BarSeriesInterface const& analysis, QWidget* parent);

  enum WaveBoxIndex { ShortWave = 0, MediumWave = 1, LongWave = 2 };
  void ShowWave(WaveBoxIndex which, MeanWavelengthInfo const& wave);
  void ShowBaudRates(double kcs, double acorn);
  // Every figure of the box (and the baud rates) says "Not found".
  void ShowNotFound(WaveBoxIndex which);
  void ShowBaudRatesNotFound();
  // Empties the figures and hides the chart, back on its first page, until
  // the next statistics are shown.
  void ClearStatistics();
  // Paints the emptied figures now: the engine's work that follows runs no
  // event loop.
  void PaintFiguresNow();
  // Shows the chart of the analysis series, now holding this many bars,
  // with its paging controls on.
  void ShowAnalysisChart(std::int64_t bars);
  void DisableAnalysisPaging();
  void SetTapeControlsEnabled(bool enabled) override;

 private:
  struct WaveBox {
    QGroupBox* box = nullptr;
    QLabel* frequency = nullptr;
    QLabel* samples = nullptr;
    QLabel* tStates = nullptr;
    QLabel* quantity = nullptr;
  };
  static WaveBox MakeWaveBox(std::size_t which, QWidget* parent);
  void ConnectPaging();
  void ClearFigures();
  void SetFigures(WaveBoxIndex which, QString const& text);
  void SetAnalysisPagingEnabled(bool enabled);
  void FollowChart();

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
