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
  value->setMinimumWidth(120);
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

  // The baud rates on one line above the three wave boxes, so that every
  // figure has room for its full decimal form.
  statisticsGroup = new QGroupBox(QStringLiteral("Mean Wave Statistics"), this);
  auto* statistics = new QVBoxLayout(statisticsGroup);
  auto* baud = new QGroupBox(QStringLiteral("Baud rates"), statisticsGroup);
  auto* baudRow = new QHBoxLayout(baud);
  baudRow->addWidget(new QLabel(QStringLiteral("KCS (Bd):"), baud));
  baudRate300Label = new QLabel(baud);
  baudRow->addWidget(baudRate300Label, 1);
  baudRow->addWidget(new QLabel(QStringLiteral("Acorn/MSX (Bd):"), baud));
  baudRate1200Label = new QLabel(baud);
  baudRow->addWidget(baudRate1200Label, 1);
  statistics->addWidget(baud);
  auto* boxes = new QHBoxLayout;
  for (std::size_t which = 0; which < waveBoxes.size(); ++which) {
    waveBoxes[which] = MakeWaveBox(WaveBoxTitles[which], statisticsGroup);
    boxes->addWidget(waveBoxes[which].box, 1);
  }
  statistics->addLayout(boxes);
  statisticsGroup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  column->addWidget(statisticsGroup);

  analysisChart = new Charts_ns::BarChart(
      analysis,
      {QStringLiteral("COUNTS OF WAVELENGTHS"), QStringLiteral("Wavelength (samples)"), QStringLiteral("Frequency")},
      AnalysisBars, this);
  analysisChart->setVisible(false);
  column->addWidget(analysisChart, 1);
  column->addStretch(0);  // takes the room while the chart is hidden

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
