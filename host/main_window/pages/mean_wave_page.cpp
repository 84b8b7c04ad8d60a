#include "main_window/pages/mean_wave_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "main_window/widget_helpers.h"

namespace MainWindow_ns {

namespace {

constexpr Charts_ns::BarStyle AnalysisBars{0.6};
constexpr std::array<char const*, 3> WaveBoxTitles{"Short wave", "Medium wave", "Long wave"};

QLabel* AddFigure(QGridLayout* grid, int row, QString const& caption, QWidget* parent) {
  grid->addWidget(new QLabel(caption, parent), row, 0);
  auto* value = new QLabel(parent);
  value->setMinimumWidth(70);
  value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  grid->addWidget(value, row, 1);
  return value;
}

MeanWavePage::WaveBox MakeWaveBox(char const* title, QWidget* parent) {
  MeanWavePage::WaveBox wave;
  wave.box = new QGroupBox(QString::fromUtf8(title), parent);
  auto* grid = new QGridLayout(wave.box);
  grid->setVerticalSpacing(2);
  wave.frequency = AddFigure(grid, 0, QStringLiteral("Frequency (Hz):"), wave.box);
  wave.samples = AddFigure(grid, 1, QStringLiteral("Samples:"), wave.box);
  wave.tStates =
      AddFigure(grid, 2, QStringLiteral("Spectrum 48K T States\n(3.5MHz rounded ):"), wave.box);
  wave.quantity = AddFigure(grid, 3, QStringLiteral("Quantity:"), wave.box);
  return wave;
}

}  // namespace

MeanWavePage::MeanWavePage(Charts_ns::BarSeriesInterface const& analysis, QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Number of waves:"), this));
  mean1WavesButton = MakeButton(QStringLiteral("1"), this);
  mean2WavesButton = MakeButton(QStringLiteral("2"), this);
  mean3WavesButton = MakeButton(QStringLiteral("3"), this);
  for (QPushButton* button : {mean1WavesButton, mean2WavesButton, mean3WavesButton}) {
    button->setFixedWidth(48);
    top->addWidget(button);
  }
  top->addStretch(1);
  column->addLayout(top);

  statisticsGroup = new QGroupBox(QStringLiteral("Mean Wave Statistics"), this);
  auto* boxes = new QHBoxLayout(statisticsGroup);
  auto* baud = new QGroupBox(QStringLiteral("Baud rates"), statisticsGroup);
  auto* baudGrid = new QGridLayout(baud);
  baudRate300Label = AddFigure(baudGrid, 0, QStringLiteral("KCS (Bd):"), baud);
  baudRate1200Label = AddFigure(baudGrid, 1, QStringLiteral("Acorn/MSX (Bd):"), baud);
  baudGrid->setRowStretch(2, 1);
  boxes->addWidget(baud);
  for (std::size_t which = 0; which < waveBoxes.size(); ++which) {
    waveBoxes[which] = MakeWaveBox(WaveBoxTitles[which], statisticsGroup);
    boxes->addWidget(waveBoxes[which].box);
  }
  column->addWidget(statisticsGroup);

  analysisChart = new Charts_ns::BarChart(
      analysis,
      {QStringLiteral("COUNTS OF WAVELENGTHS"), QStringLiteral("Wavelength (samples)"), QStringLiteral("Frequency")},
      AnalysisBars, this);
  analysisChart->setVisible(false);
  column->addWidget(analysisChart, 1);

  auto* paging = new QHBoxLayout;
  analysisChartBack50Button = MakeButton(QStringLiteral("&Back 50"), this);
  analysisChartForward50Button = MakeButton(QStringLiteral("&Forward 50"), this);
  analysisChartTrackBar = new QSlider(Qt::Horizontal, this);
  analysisChartTrackBar->setRange(0, 0);
  analysisChartTrackBar->setPageStep(1);
  paging->addWidget(analysisChartBack50Button);
  paging->addWidget(analysisChartTrackBar, 1);
  paging->addWidget(analysisChartForward50Button);
  column->addLayout(paging);
  for (QWidget* control : {static_cast<QWidget*>(analysisChartBack50Button), static_cast<QWidget*>(analysisChartForward50Button),
                           static_cast<QWidget*>(analysisChartTrackBar)})
    control->setEnabled(false);
}

void MeanWavePage::SetFigures(WaveBoxIndex which, QString const& text) {
  WaveBox const& wave = waveBoxes[static_cast<std::size_t>(which)];
  for (QLabel* label : {wave.frequency, wave.samples, wave.tStates, wave.quantity}) label->setText(text);
}

void MeanWavePage::ClearFigures() {
  for (std::size_t which = 0; which < waveBoxes.size(); ++which) SetFigures(static_cast<WaveBoxIndex>(which), QString());
  baudRate300Label->clear();
  baudRate1200Label->clear();
}

}  // namespace MainWindow_ns
