#include "commands/colouring_commands.h"

#include "application/ui_exception.h"
#include "charts/chart_layout.h"
#include "commands/opening_commands.h"
#include "commands/outcome_texts.h"
#include "main_window/main_window.h"

namespace Commands_ns::Private_ns {

using HostApplication_ns::RaiseIfEngineFailed;

void ColourPulsesCommand::DoExecute() {
  ::PulseRange const range = window.ReadRange();
  entry(&range);
  window.ReportOutcome(QStringLiteral("Coloured %1 as %2").arg(PulsesText(range), QString::fromUtf8(description)));
}

void ColourPulsesSpecialColourCommand::DoExecute() {
  std::optional<QColor> const chosen = window.ChooseSpecialColour();
  if (!chosen) return;
  ::PulseRange const range = window.ReadRange();
  entry(&range, Charts_ns::BGRFromColour(*chosen));
  window.ReportOutcome(QStringLiteral("Coloured %1 with the special colour %2").arg(PulsesText(range), chosen->name()));
}

void ColourPulsesForAComputerCommand::DoExecute() {
  ::PulseRange const range = window.ReadRange();
  RaiseIfEngineFailed(entry(&range));
  window.ReportOutcome(QStringLiteral("Decoded %1 as %2: %3 bytes (counted by their data bit colours)")
                           .arg(PulsesText(range), QString::fromUtf8(description))
                           .arg(DecodedBytes(window.Pulses(), range)));
}

void PulsesFileCommand::DoExecute() {
  RaiseIfEngineFailed(entry());
  window.SettleColours();
  std::string const colours = ColoursFileOf(window.TapeFile().toStdString());
  window.ReportOutcome(QString::fromUtf8(description).arg(QString::fromStdString(colours)));
}

}  // namespace Commands_ns::Private_ns
