#include "commands/statistics_commands.h"

#include <initializer_list>

#include "application/ui_exception.h"
#include "commands/outcome_texts.h"
#include "main_window/main_window.h"

namespace Commands_ns::Private_ns {

namespace {

using MainWindow_ns::MeanWavePage;

// On a failure, the boxes the class would have filled say "Not found"
// before the engine's text is reported.
void FailWithNotFound(MainWindow_ns::MainWindow& window, char const* message,
                      std::initializer_list<MeanWavePage::WaveBoxIndex> boxes, bool baudRates) {
  MeanWavePage& page = window.MeanWaves();
  for (auto const box : boxes) page.ShowNotFound(box);
  if (baudRates) page.ShowBaudRatesNotFound();
  HostApplication_ns::RaiseIfEngineFailed(message);
}

}  // namespace

void WavelengthMeansCommand::Execute() {
  window.SetBusy(true);
  Prepare();
  DoExecute();
  Finish();
  window.SetBusy(false);
}

void WavelengthMeansCommand::Prepare() {
  window.PrepareAnalysisDisplay();
  window.MeanWaves().PaintFiguresNow();
}

void WavelengthMeansCommand::Finish() { window.MeanWaves().ShowAnalysisChart(window.Analysis().Count()); }

void WavelengthMeansCommand::ReportClasses(::PulseRange const& range, int classes) {
  window.ReportOutcome(QStringLiteral("Mean wavelengths of %1 wave class%2 in %3")
                           .arg(classes)
                           .arg(classes == 1 ? QString() : QStringLiteral("es"))
                           .arg(PulsesText(range)));
}

void WavelengthMeansCommand::ShowMeanWaveFacts(std::vector<MeanWavelengthInfo> const& classes) {
  MeanWavePage& page = window.MeanWaves();
  std::size_t next = 0;
  if (next < classes.size()) page.ShowWave(MeanWavePage::ShortWave, classes[next++]);
  if (classes.size() - next == 2) page.ShowWave(MeanWavePage::MediumWave, classes[next++]);
  if (classes.size() - next == 1) page.ShowWave(MeanWavePage::LongWave, classes[next++]);
}

void Calculate1WaveMeansCommand::DoExecute() {
  ::PulseRange const range = window.ReadRange();
  MeanUnaryWavelengthResult const result = entry(&range);
  if (result.errorMessage != nullptr) FailWithNotFound(window, result.errorMessage, {MeanWavePage::ShortWave}, false);
  ShowMeanWaveFacts({result.wave});
  window.MeanWaves().ShowBaudRates(result.baudRateKCS, result.baudRate1200);
  ReportClasses(range, 1);
}

void Calculate2WaveMeansCommand::DoExecute() {
  ::PulseRange const range = window.ReadRange();
  MeanBinaryWavelengthsResult const result = entry(&range);
  if (result.errorMessage != nullptr)
    FailWithNotFound(window, result.errorMessage, {MeanWavePage::ShortWave, MeanWavePage::LongWave}, true);
  ShowMeanWaveFacts({result.shortWave, result.longWave});
  window.MeanWaves().ShowBaudRates(result.baudRateKCS, result.baudRate1200);
  ReportClasses(range, 2);
}

void Calculate3WaveMeansCommand::DoExecute() {
  ::PulseRange const range = window.ReadRange();
  MeanTernaryWavelengthsResult const result = entry(&range);
  if (result.errorMessage != nullptr)
    FailWithNotFound(window, result.errorMessage,
                     {MeanWavePage::ShortWave, MeanWavePage::MediumWave, MeanWavePage::LongWave}, false);
  ShowMeanWaveFacts({result.shortWave, result.mediumWave, result.longWave});
  ReportClasses(range, 3);
}

}  // namespace Commands_ns::Private_ns
