#include "application/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace HostMessages_ns {

namespace {

QWidget* MainWindowOrNull() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isWindow() && widget->inherits("MainWindow_ns::MainWindow")) return widget;
  return nullptr;
}

void Show(QMessageBox::Icon icon, QString const& text) {
  QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::Ok, MainWindowOrNull());
  box.exec();
}

}  // namespace

void ShowPlainMessage(std::string const& utf8Text) {
  Show(QMessageBox::NoIcon, QString::fromUtf8(utf8Text.data(), static_cast<qsizetype>(utf8Text.size())));
}

void ShowWarning(QString const& text) { Show(QMessageBox::Warning, text); }

void ShowFailure(QString const& text) { Show(QMessageBox::Critical, text); }

void BringApplicationToFront() {
  if (QWidget* window = MainWindowOrNull()) {
    window->raise();
    window->activateWindow();
  }
}

}  // namespace HostMessages_ns
