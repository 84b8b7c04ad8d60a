#include "commands/statistics_commands.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <initializer_list>

#include "application/ui_exception.h"
#include "charts/chart_layout.h"
#include "main_window/main_window.h"
#include "main_window/number_boxes.h"

namespace Commands_ns::Private_ns {

namespace {

using MainWindow_ns::MeanWavePage;
using MainWindow_ns::ShortestDecimal;

QString const NotFound = QStringLiteral("Not found");

// On a failure, the boxes the class would have filled say "Not found"
// before the engine's text is reported.
void FailWithNotFound(MainWindow_ns::MainWindow& window, char const* message,
                      std::initializer_list<MeanWavePage::WaveBoxIndex> boxes, bool baudRates) {
  MeanWavePage& page = window.MeanWaves();
  for (auto const box : boxes) page.SetFigures(box, NotFound);
  if (baudRates) {
    page.baudRate300Label->setText(NotFound);
    page.baudRate1200Label->setText(NotFound);
  }
  HostApplication_ns::RaiseIfEngineFailed(message);
}

}  // namespace

void WavelengthMeansCommand::Execute() {
  window.setEnabled(false);
  Prepare();
  DoExecute();
  Finish();
  window.setEnabled(true);
}

void WavelengthMeansCommand::Prepare() {
  window.PrepareAnalysisDisplay();
  window.MeanWaves().statisticsGroup->repaint();
}

void WavelengthMeansCommand::Finish() {
  MeanWavePage& page = window.MeanWaves();
  std::int64_t const bars = window.Analysis().Count();
  if (bars > 0) {
    QSignalBlocker const detached(page.analysisChartTrackBar);
    page.analysisChartTrackBar->setMaximum(static_cast<int>((bars - 1) / Charts_ns::BarsPerPage));
  }
  page.analysisChart->SeriesChanged();
  page.analysisChart->setVisible(true);
  for (QWidget* control : {static_cast<QWidget*>(page.analysisChartBack50Button),
                           static_cast<QWidget*>(page.analysisChartForward50Button),
                           static_cast<QWidget*>(page.analysisChartTrackBar)})
    control->setEnabled(true);
}

void WavelengthMeansCommand::ShowMeanWaveFacts(std::vector<MeanWavelengthInfo> const& classes) {
  MeanWavePage& page = window.MeanWaves();
  auto show = [&page](MeanWavePage::WaveBoxIndex which, MeanWavelengthInfo const& wave) {
    auto const& box = page.waveBoxes[static_cast<std::size_t>(which)];
    box.frequency->setText(ShortestDecimal(wave.frequency));
    box.samples->setText(ShortestDecimal(wave.samples));
    box.tStates->setText(QString::number(static_cast<std::uint16_t>(wave.waveTStates)));
    box.quantity->setText(QString::number(static_cast<int>(wave.quantity)));
  };
  std::size_t next = 0;
  if (next < classes.size()) show(MeanWavePage::ShortWave, classes[next++]);
  if (classes.size() - next == 2) show(MeanWavePage::MediumWave, classes[next++]);
  if (classes.size() - next == 1) show(MeanWavePage::LongWave, classes[next++]);
}

void WavelengthMeansCommand::ShowBaudRates(double kcs, double acorn) {
  window.MeanWaves().baudRate300Label->setText(ShortestDecimal(kcs));
  window.MeanWaves().baudRate1200Label->setText(ShortestDecimal(acorn));
}

void Calculate1WaveMeansCommand::DoExecute() {
  ::PulseRange const range = window.ReadRange();
  MeanUnaryWavelengthResult const result = entry(&range);
  if (result.errorMessage != nullptr) FailWithNotFound(window, result.errorMessage, {MeanWavePage::ShortWave}, false);
  ShowMeanWaveFacts({result.wave});
  ShowBaudRates(result.baudRateKCS, result.baudRate1200);
}

void Calculate2WaveMeansCommand::DoExecute() {
  ::PulseRange const range = window.ReadRange();
  MeanBinaryWavelengthsResult const result = entry(&range);
  if (result.errorMessage != nullptr)
    FailWithNotFound(window, result.errorMessage, {MeanWavePage::ShortWave, MeanWavePage::LongWave}, true);
  ShowMeanWaveFacts({result.shortWave, result.longWave});
  ShowBaudRates(result.baudRateKCS, result.baudRate1200);
}

void Calculate3WaveMeansCommand::DoExecute() {
  ::PulseRange const range = window.ReadRange();
  MeanTernaryWavelengthsResult const result = entry(&range);
  if (result.errorMessage != nullptr)
    FailWithNotFound(window, result.errorMessage,
                     {MeanWavePage::ShortWave, MeanWavePage::MediumWave, MeanWavePage::LongWave}, false);
  ShowMeanWaveFacts({result.shortWave, result.mediumWave, result.longWave});
}

}  // namespace Commands_ns::Private_ns
