#include "commands/time_commands.h"

#include "application/ui_exception.h"
#include "main_window/main_window.h"

namespace Commands_ns::Private_ns {

using MainWindow_ns::PulsesChartPage;

void TimeMaskEditChangeCommand::DoExecute() {
  if (entry(window.PulsesPage().EnteredSeconds())) return;
  window.PulsesPage().ResetBox(PulsesChartPage::SecondsBox);
  throw HostApplication_ns::UIException(QStringLiteral("Go to seconds edit box value out of range"));
}

void GoToTimeCommand::DoExecute() {
  double const seconds = window.PulsesPage().EnteredSeconds();
  std::int64_t const point = entry(seconds);
  window.ShowPageOfPoint(point);
  window.ReportOutcome(QStringLiteral("%1 seconds is in pulse %2").arg(seconds).arg(point));
}

void GoToSampleCommand::DoExecute() {
  std::int64_t const sample = window.PulsesPage().EnteredNumber(PulsesChartPage::SampleBox);
  std::int64_t const point = entry(sample);
  window.ShowPageOfPoint(point);
  window.ReportOutcome(QStringLiteral("Sample %1 is in pulse %2").arg(sample).arg(point));
}

void PulsesChartTimeUpdateCommand::DoExecute() { window.ShowTime(entry(window.FirstPointOfPage())); }

void RangeValuesSetCommand::DoExecute() {
  ::PulseRange const range = window.ReadRange();
  SecondsAndSamples const span = entry(&range);
  window.Range().ShowFigures(range.End - range.Start, span.seconds, span.samples);
}

}  // namespace Commands_ns::Private_ns
