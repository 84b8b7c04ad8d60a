// Undo and redo of the colouring commands in the window: the shortcuts, the
// colours kept before each change, and what the title and status line say.
#include <QShortcut>
#include <QStatusBar>

#include "application/taprolux_application.h"
#include "main_window/main_window.h"
#include "main_window/widget_helpers.h"

namespace MainWindow_ns {

using HostApplication_ns::RunGuarded;

namespace {

// The platform's keys for the action, and always the one the window names.
QList<QKeySequence> KeysOf(QKeySequence::StandardKey action, QKeySequence const& named) {
  QList<QKeySequence> keys = QKeySequence::keyBindings(action);
  if (!keys.contains(named)) keys.append(named);
  return keys;
}

}  // namespace

void MainWindow::ConnectColourHistory() {
  auto* undo = Named(new QShortcut(this), "undoColoursShortcut");
  auto* redo = Named(new QShortcut(this), "redoColoursShortcut");
  undo->setKeys(KeysOf(QKeySequence::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z)));
  redo->setKeys(KeysOf(QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
  connect(undo, &QShortcut::activated, this, [this] { RunGuarded([this] { UndoColours(); }); });
  connect(redo, &QShortcut::activated, this, [this] { RunGuarded([this] { RedoColours(); }); });
}

void MainWindow::BeforeColourChange(std::int64_t first, std::int64_t end) {
  colourHistory.BeforeChange(pulses, first, end);
  byteLocator.Forget();
}

void MainWindow::UndoColours() {
  if (IsBusy()) return;
  ShowColourStep(colourHistory.Undo(pulses), QStringLiteral("Undid: %1"), QStringLiteral("Nothing to undo"));
}

void MainWindow::RedoColours() {
  if (IsBusy()) return;
  ShowColourStep(colourHistory.Redo(pulses), QStringLiteral("Redid: %1"), QStringLiteral("Nothing to redo"));
}

void MainWindow::ShowColourStep(std::optional<QString> const& step, QString const& done, QString const& none) {
  if (!step) {
    ReportOutcome(none);
    return;
  }
  byteLocator.Forget();
  PulsesPage().SeriesChanged();
  // Unsaved unless undoing or redoing came back to the colours of the file.
  setWindowModified(!tapePath.isEmpty() && !colourHistory.IsSettled());
  ReportOutcome(done.arg(*step));
}

QString MainWindow::Outcome() const { return statusBar->currentMessage(); }

}  // namespace MainWindow_ns
