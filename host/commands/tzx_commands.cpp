#include "commands/tzx_commands.h"

#include <QFileInfo>

#include "application/ui_exception.h"
#include "commands/outcome_texts.h"
#include "main_window/main_window.h"

namespace Commands_ns::Private_ns {

using HostApplication_ns::RaiseIfEngineFailed;

namespace {

void ReportAppended(MainWindow_ns::MainWindow& window, char const* block) {
  window.ReportOutcome(QStringLiteral("Appended %1 to %2").arg(QString::fromUtf8(block), window.TZX().FilePath()));
}

}  // namespace

void TZXFileOpenCommand::DoExecute() {
  QString const path = window.ChooseTZXFile();
  if (path.isEmpty()) return;
  bool const existed = QFileInfo::exists(path);
  RaiseIfEngineFailed(entry(reinterpret_cast<char16_t const*>(path.utf16())));
  window.SetBusy(false);
  window.TZX().ShowOpenState(window.Pulses().Count() > 0, path);
  window.ReportOutcome(existed ? QStringLiteral("Opened TZX file %1 to append to it").arg(path)
                               : QStringLiteral("Created TZX file %1").arg(path));
}

void TZXFileCloseCommand::DoExecute() {
  RaiseIfEngineFailed(entry());
  QString const path = window.TZX().FilePath();
  window.TZX().ShowClosedState();
  window.SetBusy(false);
  window.TZX().FocusOpenButton();
  window.ReportOutcome(QStringLiteral("Closed TZX file %1").arg(path));
}

void TZXFileWriteUsingRangeCommand::DoExecute() {
  ::PulseRange const range = window.ReadRange();
  RaiseIfEngineFailed(entry(&range));
  window.ReportOutcome(QStringLiteral("Appended %1 from %2 to %3")
                           .arg(QString::fromUtf8(description), PulsesText(range), window.TZX().FilePath()));
}

void TZXFileWriteUsingStringCommand::DoExecute() {
  QByteArray const text = window.TZX().TextDescription().toUtf8();
  RaiseIfEngineFailed(entry(text.constData()));
  ReportAppended(window, description);
}

void TZXFileWriteSimpleBlockCommand::DoExecute() {
  RaiseIfEngineFailed(entry());
  ReportAppended(window, description);
}

}  // namespace Commands_ns::Private_ns
