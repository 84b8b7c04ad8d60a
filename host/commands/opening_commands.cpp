#include "commands/opening_commands.h"

#include <QApplication>
#include <QFileInfo>

#include "application/messages.h"
#include "application/ui_exception.h"
#include "commands/command_index.h"
#include "main_window/main_window.h"
#include "shared_text.h"

namespace Commands_ns::Private_ns {

namespace {

// Steps shared by both ways of opening: the engine loads the tape and fills
// the window, then the colours are read. A missing colours file is normal
// (a tape opened for the first time) and leaves the entered colours; one
// that cannot be read keeps the tape and warns, without touching the file.
void OpenTape(MainWindow_ns::MainWindow& window, OpenTapeEntry entry, std::string const& path) {
  try {
    FileOpeningResult const result = entry(path.c_str());
    HostApplication_ns::RaiseIfEngineFailed(result.errorMessage);
    QApplication::beep();
    QString const tape = QString::fromStdString(path);
    window.ShowTapeFile(tape);
    QString const colours = QString::fromStdString(ColoursFileOf(path));
    QString coloursOutcome;
    if (QFileInfo::exists(colours)) {
      try {
        window.RunCommand(LoadPointColours);
        coloursOutcome = QStringLiteral(", point colours read from %1").arg(colours);
      } catch (HostApplication_ns::UIException const& unreadable) {
        HostMessages_ns::ShowWarning(unreadable.Text());
        coloursOutcome = QStringLiteral(", point colours not read");
      }
    }
    window.AfterFileOpened(result.fileKind);
    window.ReportOutcome(
        QStringLiteral("Opened %1: %2 pulses%3").arg(tape).arg(window.Pulses().Count()).arg(coloursOutcome));
  } catch (...) {
    window.AbandonFile();
    throw;
  }
}

}  // namespace

std::string PathFromArguments(std::vector<std::string> const& arguments) {
  std::string path;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    if (index > 0) path += ' ';
    path += arguments[index];
  }
  return path;
}

std::string ColoursFileOf(std::string const& tapePath) {
  return SharedText_ns::WithLastThreeCharactersReplaced(tapePath, "col").value_or(tapePath);
}

void InitialFileOpenCommand::Execute() {
  if (window.Arguments().empty()) {
    window.ReenableWindow();
    return;
  }
  OpenTape(window, entry, PathFromArguments(window.Arguments()));
}

void CSWOrTAPFileOpenCommand::Execute() {
  window.SetBusy(true);
  QString const chosen = window.ChooseTapeFile();
  if (chosen.isEmpty()) {
    window.ReenableWindow();
    return;
  }
  // The colours of the tape shown now would be lost with it.
  if (!window.SettleColourChanges()) {
    window.ReenableWindow();
    return;
  }
  std::string const path = chosen.toUtf8().toStdString();
  window.ResetForNewFile();
  OpenTape(window, entry, path);
}

}  // namespace Commands_ns::Private_ns
