#include "commands/command.h"

#include <QApplication>
#include <QPointer>

#include "main_window/main_window.h"

namespace Commands_ns::Private_ns {

void UIDisableCommand::Execute() {
  // Disabling the window takes the focus away; a command run by typing into
  // a box gives it back, so that typing goes on.
  QPointer<QWidget> const focused = QApplication::focusWidget();
  window.SetBusy(true);
  DoExecute();
  window.SetBusy(false);
  if (focused && focused->isEnabled()) focused->setFocus();
}

}  // namespace Commands_ns::Private_ns
