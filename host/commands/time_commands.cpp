#include "commands/time_commands.h"

#include <QLabel>
#include <QLineEdit>

#include "application/ui_exception.h"
#include "main_window/main_window.h"
#include "main_window/number_boxes.h"

namespace Commands_ns::Private_ns {

using MainWindow_ns::SecondsInBox;

void TimeMaskEditChangeCommand::DoExecute() {
  QLineEdit& box = *window.PulsesPage().timeMaskEdit;
  if (entry(SecondsInBox(box))) return;
  MainWindow_ns::SetTextQuietly(box, QString::fromLatin1(MainWindow_ns::SecondsMask.startText));
  throw HostApplication_ns::UIException(QStringLiteral("Go to seconds edit box value out of range"));
}

void GoToTimeCommand::DoExecute() { window.ShowPageOfPoint(entry(SecondsInBox(*window.PulsesPage().timeMaskEdit))); }

void GoToSampleCommand::DoExecute() {
  window.ShowPageOfPoint(entry(MainWindow_ns::NumberInBox(*window.PulsesPage().sampleMaskEdit)));
}

void PulsesChartTimeUpdateCommand::DoExecute() { window.ShowTime(entry(window.FirstPointOfPage())); }

void RangeValuesSetCommand::DoExecute() {
  ::PulseRange const range = window.ReadRange();
  std::int64_t const pulses = range.End - range.Start;
  auto& panel = window.Range();
  panel.totalPulsesInRangeLabel->setText(QString::number(pulses));
  panel.totalWavesInRangeLabel->setText(MainWindow_ns::ShortestDecimal(static_cast<double>(pulses) * 0.5));
  // One byte of single wave encoding is 8 waves, 16 pulses.
  panel.totalBytesLabel->setText(MainWindow_ns::ShortestDecimal(static_cast<double>(pulses) * 0.0625));
  SecondsAndSamples const span = entry(&range);
  panel.secondsInRangeLabel->setText(MainWindow_ns::ShortestDecimal(span.seconds));
  panel.samplesInRangeLabel->setText(QString::number(span.samples));
}

}  // namespace Commands_ns::Private_ns
