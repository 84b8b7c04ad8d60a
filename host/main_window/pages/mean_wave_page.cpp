#include "main_window/pages/mean_wave_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <QSignalBlocker>

#include "charts/chart_layout.h"
#include "main_window/widget_helpers.h"
#include "texts/number_texts.h"

namespace MainWindow_ns {

namespace {

constexpr Charts_ns::BarStyle AnalysisBars{0.6};
constexpr std::array<char const*, 3> WaveBoxTitles{"Short wave", "Medium wave", "Long wave"};
QString const NotFound = QStringLiteral("Not found");

using Texts_ns::ShortestDecimal;
using Texts_ns::WholeNumberText;

// A figure of the wave box number which, named after its kind: "samples0".
QLabel* AddFigure(QGridLayout* grid, int row, QString const& caption, QString const& kind, std::size_t which,
                  QWidget* parent) {
  grid->addWidget(new QLabel(caption, parent), row, 0);
  auto* value = new QLabel(parent);
  value->setObjectName(kind + WholeNumberText(static_cast<std::int64_t>(which)));
  value->setMinimumWidth(120);
  value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  grid->addWidget(value, row, 1);
  return value;
}

}  // namespace

MeanWavePage::WaveBox MeanWavePage::MakeWaveBox(std::size_t which, QWidget* parent) {
  WaveBox wave;
  wave.box = new QGroupBox(QString::fromUtf8(WaveBoxTitles[which]), parent);
  auto* grid = new QGridLayout(wave.box);
  grid->setVerticalSpacing(2);
  wave.frequency = AddFigure(grid, 0, QStringLiteral("Frequency (Hz):"), QStringLiteral("frequency"), which, wave.box);
  wave.samples = AddFigure(grid, 1, QStringLiteral("Samples:"), QStringLiteral("samples"), which, wave.box);
  wave.tStates = AddFigure(grid, 2, QStringLiteral("Spectrum 48K T States\n(3.5MHz rounded ):"),
                           QStringLiteral("tStates"), which, wave.box);
  wave.quantity = AddFigure(grid, 3, QStringLiteral("Quantity:"), QStringLiteral("quantity"), which, wave.box);
  return wave;
}

MeanWavePage::MeanWavePage(Charts_ns::BarSeriesInterface const& analysis, QWidget* parent) : Page(parent) {
  auto* column = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Number of waves:"), this));
  mean1WavesButton = Named(MakeButton(QStringLiteral("1"), this), "mean1WavesButton");
  mean2WavesButton = Named(MakeButton(QStringLiteral("2"), this), "mean2WavesButton");
  mean3WavesButton = Named(MakeButton(QStringLiteral("3"), this), "mean3WavesButton");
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
  baudRate300Label = Named(new QLabel(baud), "baudRate300Label");
  baudRow->addWidget(baudRate300Label, 1);
  baudRow->addWidget(new QLabel(QStringLiteral("Acorn/MSX (Bd):"), baud));
  baudRate1200Label = Named(new QLabel(baud), "baudRate1200Label");
  baudRow->addWidget(baudRate1200Label, 1);
  statistics->addWidget(baud);
  auto* boxes = new QHBoxLayout;
  for (std::size_t which = 0; which < waveBoxes.size(); ++which) {
    waveBoxes[which] = MakeWaveBox(which, statisticsGroup);
    boxes->addWidget(waveBoxes[which].box, 1);
  }
  statistics->addLayout(boxes);
  statisticsGroup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  column->addWidget(statisticsGroup);

  analysisChart = Named(new Charts_ns::BarChart(analysis,
                                                {QStringLiteral("COUNTS OF WAVELENGTHS"),
                                                 QStringLiteral("Wavelength (samples)"), QStringLiteral("Frequency")},
                                                AnalysisBars, this),
                        "analysisChart");
  analysisChart->setVisible(false);
  column->addWidget(analysisChart, 1);
  column->addStretch(0);  // takes the room while the chart is hidden

  auto* paging = new QHBoxLayout;
  analysisChartBack50Button = Named(MakeButton(QStringLiteral("&Back 50"), this), "analysisChartBack50Button");
  analysisChartForward50Button = Named(MakeButton(QStringLiteral("&Forward 50"), this), "analysisChartForward50Button");
  analysisChartTrackBar = Named(new QSlider(Qt::Horizontal, this), "analysisChartTrackBar");
  analysisChartTrackBar->setRange(0, 0);
  analysisChartTrackBar->setPageStep(1);
  paging->addWidget(analysisChartBack50Button);
  paging->addWidget(analysisChartTrackBar, 1);
  paging->addWidget(analysisChartForward50Button);
  column->addLayout(paging);
  SetAnalysisPagingEnabled(false);
  ConnectPaging();
}

void MeanWavePage::ConnectPaging() {
  Runs(mean1WavesButton, Commands_ns::Calculate1WaveMeans);
  Runs(mean2WavesButton, Commands_ns::Calculate2WaveMeans);
  Runs(mean3WavesButton, Commands_ns::Calculate3WaveMeans);
  connect(analysisChartForward50Button, &QPushButton::clicked, this, [this] {
    analysisChart->NextPage();
    FollowChart();
  });
  connect(analysisChartBack50Button, &QPushButton::clicked, this, [this] {
    analysisChart->PreviousPage();
    FollowChart();
  });
  connect(analysisChartTrackBar, &QSlider::valueChanged, this,
          [this](int position) { analysisChart->SetPage(position + 1); });
}

void MeanWavePage::FollowChart() {
  QSignalBlocker const detached(analysisChartTrackBar);
  analysisChartTrackBar->setValue(static_cast<int>(analysisChart->Page() - 1));
}

void MeanWavePage::SetAnalysisPagingEnabled(bool enabled) {
  for (QWidget* control :
       std::initializer_list<QWidget*>{analysisChartBack50Button, analysisChartForward50Button, analysisChartTrackBar})
    control->setEnabled(enabled);
}

void MeanWavePage::DisableAnalysisPaging() { SetAnalysisPagingEnabled(false); }

void MeanWavePage::SetTapeControlsEnabled(bool enabled) {
  for (QPushButton* button : {mean1WavesButton, mean2WavesButton, mean3WavesButton}) button->setEnabled(enabled);
}

void MeanWavePage::ShowWave(WaveBoxIndex which, MeanWavelengthInfo const& wave) {
  WaveBox const& box = waveBoxes[static_cast<std::size_t>(which)];
  box.frequency->setText(ShortestDecimal(wave.frequency));
  box.samples->setText(ShortestDecimal(wave.samples));
  box.tStates->setText(WholeNumberText(static_cast<std::uint16_t>(wave.waveTStates)));
  box.quantity->setText(WholeNumberText(static_cast<int>(wave.quantity)));
}

void MeanWavePage::ShowBaudRates(double kcs, double acorn) {
  baudRate300Label->setText(ShortestDecimal(kcs));
  baudRate1200Label->setText(ShortestDecimal(acorn));
}

void MeanWavePage::ShowNotFound(WaveBoxIndex which) { SetFigures(which, NotFound); }

void MeanWavePage::ShowBaudRatesNotFound() {
  baudRate300Label->setText(NotFound);
  baudRate1200Label->setText(NotFound);
}

void MeanWavePage::ClearStatistics() {
  analysisChart->setVisible(false);
  {
    QSignalBlocker const detached(analysisChartTrackBar);
    analysisChartTrackBar->setValue(0);
    analysisChartTrackBar->setMaximum(0);
  }
  analysisChart->SetPage(1);
  analysisChart->SeriesChanged();
  ClearFigures();
}

void MeanWavePage::PaintFiguresNow() { statisticsGroup->repaint(); }

void MeanWavePage::ShowAnalysisChart(std::int64_t bars) {
  if (bars > 0) {
    QSignalBlocker const detached(analysisChartTrackBar);
    analysisChartTrackBar->setMaximum(static_cast<int>((bars - 1) / Charts_ns::BarsPerPage));
  }
  analysisChart->SeriesChanged();
  analysisChart->setVisible(true);
  SetAnalysisPagingEnabled(true);
}

void MeanWavePage::SetFigures(WaveBoxIndex which, QString const& text) {
  WaveBox const& wave = waveBoxes[static_cast<std::size_t>(which)];
  for (QLabel* label : {wave.frequency, wave.samples, wave.tStates, wave.quantity}) label->setText(text);
}

void MeanWavePage::ClearFigures() {
  for (std::size_t which = 0; which < waveBoxes.size(); ++which)
    SetFigures(static_cast<WaveBoxIndex>(which), QString());
  baudRate300Label->clear();
  baudRate1200Label->clear();
}

}  // namespace MainWindow_ns
