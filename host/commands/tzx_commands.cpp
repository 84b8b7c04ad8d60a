#include "commands/tzx_commands.h"

#include "application/ui_exception.h"
#include "main_window/main_window.h"

namespace Commands_ns::Private_ns {

using HostApplication_ns::RaiseIfEngineFailed;

void TZXFileOpenCommand::DoExecute() {
  QString const path = window.ChooseTZXFile();
  if (path.isEmpty()) return;
  RaiseIfEngineFailed(entry(reinterpret_cast<char16_t const*>(path.utf16())));
  window.SetBusy(false);
  window.TZX().ShowOpenState(window.Pulses().Count() > 0);
}

void TZXFileCloseCommand::DoExecute() {
  RaiseIfEngineFailed(entry());
  window.TZX().ShowClosedState();
  window.SetBusy(false);
  window.TZX().FocusOpenButton();
}

void TZXFileWriteUsingRangeCommand::DoExecute() {
  ::PulseRange const range = window.ReadRange();
  RaiseIfEngineFailed(entry(&range));
}

void TZXFileWriteUsingStringCommand::DoExecute() {
  QByteArray const text = window.TZX().TextDescription().toUtf8();
  RaiseIfEngineFailed(entry(text.constData()));
}

void TZXFileWriteSimpleBlockCommand::DoExecute() { RaiseIfEngineFailed(entry()); }

}  // namespace Commands_ns::Private_ns
