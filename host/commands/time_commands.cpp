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

void GoToTimeCommand::DoExecute() { window.ShowPageOfPoint(entry(window.PulsesPage().EnteredSeconds())); }

void GoToSampleCommand::DoExecute() {
  window.ShowPageOfPoint(entry(window.PulsesPage().EnteredNumber(PulsesChartPage::SampleBox)));
}

void PulsesChartTimeUpdateCommand::DoExecute() { window.ShowTime(entry(window.FirstPointOfPage())); }

void RangeValuesSetCommand::DoExecute() {
  ::PulseRange const range = window.ReadRange();
  SecondsAndSamples const span = entry(&range);
  window.Range().ShowFigures(range.End - range.Start, span.seconds, span.samples);
}

}  // namespace Commands_ns::Private_ns
