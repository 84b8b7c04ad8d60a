// Answers the window's modal dialogs as a user would: message boxes are
// read and closed, file and colour dialogs get the queued answer (or are
// cancelled when none is queued).
#pragma once

#include <QColor>
#include <QObject>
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
  // The texts of every message box shown since the last call.
  QStringList TakeMessages();

 private:
  void Answer();

  QTimer poll;
  std::deque<QStringList> files;
  std::deque<std::optional<QColor>> colours;
  QStringList messages;
};

}  // namespace HostTest_ns
