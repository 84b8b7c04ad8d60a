#include "modal_responder.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

namespace HostTest_ns {

namespace {

void ChooseFiles(QFileDialog& dialog, QStringList const& chosen) {
  dialog.setDirectory(QFileInfo(chosen.constFirst()).absolutePath());
  QStringList quoted;
  for (QString const& file : chosen) quoted << QLatin1Char('"') + QFileInfo(file).fileName() + QLatin1Char('"');
  // Typed into the name box, as a user choosing several files would.
  auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (chosen.size() == 1 || nameBox == nullptr) dialog.selectFile(chosen.constFirst());
  else nameBox->setText(quoted.join(QLatin1Char(' ')));
  static_cast<QDialog&>(dialog).accept();  // as the dialog's Open button does
}

}  // namespace

ModalResponder::ModalResponder() {
  connect(&poll, &QTimer::timeout, this, &ModalResponder::Answer);
  poll.start(5);
}

void ModalResponder::QueueFiles(QStringList chosen) { files.push_back(std::move(chosen)); }

void ModalResponder::QueueColour(std::optional<QColor> colour) { colours.push_back(colour); }

QStringList ModalResponder::TakeMessages() { return std::exchange(messages, {}); }

void ModalResponder::Answer() {
  QWidget* modal = QApplication::activeModalWidget();
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    messages << box->text();
    box->accept();
  } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
    QStringList const chosen = files.empty() ? QStringList() : files.front();
    if (!files.empty()) files.pop_front();
    if (chosen.isEmpty()) dialog->reject();
    else ChooseFiles(*dialog, chosen);
  } else if (auto* picker = qobject_cast<QColorDialog*>(modal)) {
    std::optional<QColor> const colour = colours.empty() ? std::nullopt : colours.front();
    if (!colours.empty()) colours.pop_front();
    if (!colour) {
      picker->reject();
      return;
    }
    picker->setCurrentColor(*colour);
    picker->accept();
  }
}

}  // namespace HostTest_ns
