#include "modal_responder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace HostTest_ns {

namespace {

void TypeAndEnter(QLineEdit& box, QString const& text) {
  box.setFocus();
  box.selectAll();
  QTest::keyClicks(&box, text);
  QTest::keyClick(&box, Qt::Key_Return);
}

void ChooseFiles(QFileDialog& dialog, QStringList const& chosen) {
  auto* nameBox = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (nameBox == nullptr) qFatal("The file dialog has no name box: it is not Qt's own");
  if (chosen.size() == 1) {
    TypeAndEnter(*nameBox, chosen.constFirst());
    return;
  }
  // Several files: the names in quotes, in their folder, as a user
  // choosing several files types them.
  dialog.setDirectory(QFileInfo(chosen.constFirst()).absolutePath());
  QStringList quoted;
  for (QString const& file : chosen) quoted << QLatin1Char('"') + QFileInfo(file).fileName() + QLatin1Char('"');
  TypeAndEnter(*nameBox, quoted.join(QLatin1Char(' ')));
}

// The colour dialog's HTML box ("#rrggbb"): the one line edit that is not
// part of a spin box.
QLineEdit* HTMLBox(QColorDialog& dialog) {
  for (auto* box : dialog.findChildren<QLineEdit*>())
    if (box->objectName() != QLatin1String("qt_spinbox_lineedit")) return box;
  qFatal("The colour dialog has no HTML box: it is not Qt's own");
}

}  // namespace

ModalResponder::ModalResponder() {
  // Qt's own dialogs, whose widgets a test can drive; the program itself
  // uses whatever the platform offers.
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  connect(&poll, &QTimer::timeout, this, &ModalResponder::Answer);
  poll.start(5);
}

void ModalResponder::QueueFiles(QStringList chosen) { files.push_back(std::move(chosen)); }

void ModalResponder::QueueColour(std::optional<QColor> colour) { colours.push_back(colour); }

void ModalResponder::QueueButton(QMessageBox::StandardButton button) { buttons.push_back(button); }

QStringList ModalResponder::TakeMessages() { return std::exchange(messages, {}); }

void ModalResponder::Answer() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible() || modal == answering) return;
  answering = modal;
  QMetaObject::invokeMethod(
      this,
      [this, target = QPointer<QWidget>(modal)] {
        if (target) Respond(target);
        // Answered; a dialog that is still open is answered again.
        if (answering == target) answering = nullptr;
      },
      Qt::QueuedConnection);
}

void ModalResponder::Respond(QWidget* modal) {
  auto* dialog = qobject_cast<QDialog*>(modal);
  if (dialog == nullptr) return;
  if (!dialog->isEnabled()) {
    messages << QString::fromLatin1(DisabledDialogNote) + dialog->windowTitle();
    dialog->reject();
    return;
  }
  if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
    AnswerBox(*box);
  } else if (auto* fileDialog = qobject_cast<QFileDialog*>(dialog)) {
    QStringList const chosen = files.empty() ? QStringList() : files.front();
    if (!files.empty()) files.pop_front();
    if (chosen.isEmpty()) QTest::keyClick(dialog, Qt::Key_Escape);
    else ChooseFiles(*fileDialog, chosen);
  } else if (auto* picker = qobject_cast<QColorDialog*>(dialog)) {
    std::optional<QColor> const colour = colours.empty() ? std::nullopt : colours.front();
    if (!colours.empty()) colours.pop_front();
    if (colour) TypeAndEnter(*HTMLBox(*picker), colour->name());
    else QTest::keyClick(dialog, Qt::Key_Escape);
  }
}

void ModalResponder::AnswerBox(QMessageBox& box) {
  messages << box.text();
  QAbstractButton* button = box.defaultButton();
  if (!buttons.empty()) {
    button = box.button(buttons.front());
    buttons.pop_front();
  }
  if (button == nullptr && !box.buttons().isEmpty()) button = box.buttons().constFirst();
  if (button == nullptr) qFatal("A message box without buttons");
  QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace HostTest_ns
