// Answers the window's modal dialogs as a user would, through their own
// widgets: message boxes are read and answered with a click on a button,
// file dialogs get the queued paths typed into their name box and Enter,
// colour dialogs the queued colour typed into their HTML box and Enter;
// with nothing queued a dialog is cancelled with Esc. A dialog that takes
// no input (disabled) is noted among the messages and closed, so that a
// test sees it instead of hanging.
#pragma once

#include <QColor>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <optional>

namespace HostTest_ns {

class ModalResponder : public QObject {
  Q_OBJECT

 public:
  ModalResponder();
  // The next file dialog chooses these files; an empty list cancels it.
  void QueueFiles(QStringList files);
  // The next colour dialog chooses this colour; none cancels it.
  void QueueColour(std::optional<QColor> colour);
  // The next message box is answered with this button (else its default).
  void QueueButton(QMessageBox::StandardButton button);
  // The texts of every message box shown since the last call.
  QStringList TakeMessages();

 private:
  void Answer();
  void Respond(QWidget* modal);
  void AnswerBox(QMessageBox& box);

  QTimer poll;
  // The dialog being answered: the answer runs outside the poll, so that a
  // dialog the answer opens (a warning) is answered in turn.
  QPointer<QWidget> answering;
  std::deque<QStringList> files;
  std::deque<std::optional<QColor>> colours;
  std::deque<QMessageBox::StandardButton> buttons;
  QStringList messages;
};

// Prefix of the note a disabled dialog leaves among the messages.
inline constexpr char DisabledDialogNote[] = "Disabled dialog: ";

}  // namespace HostTest_ns
