#include "commands/colouring_commands.h"

#include "application/ui_exception.h"
#include "charts/chart_layout.h"
#include "main_window/main_window.h"

namespace Commands_ns::Private_ns {

using HostApplication_ns::RaiseIfEngineFailed;

void ColourPulsesCommand::DoExecute() {
  ::PulseRange const range = window.ReadRange();
  entry(&range);
}

void ColourPulsesSpecialColourCommand::DoExecute() {
  std::optional<QColor> const chosen = window.ChooseSpecialColour();
  if (!chosen) return;
  ::PulseRange const range = window.ReadRange();
  entry(&range, Charts_ns::BGRFromColour(*chosen));
}

void ColourPulsesForAComputerCommand::DoExecute() {
  ::PulseRange const range = window.ReadRange();
  RaiseIfEngineFailed(entry(&range));
}

void PulsesFileCommand::DoExecute() { RaiseIfEngineFailed(entry()); }

}  // namespace Commands_ns::Private_ns
