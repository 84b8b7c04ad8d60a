// What every part of the window below the "Open file..." button has in
// common: it asks the window to run commands through one signal, and it
// decides which of its own controls need an opened tape.
#pragma once

#include <QFrame>

#include <span>
#include <vector>

#include "commands/command_index.h"

class QAbstractButton;
class QLayout;
class QPushButton;

namespace MainWindow_ns {

// A wide button that runs a command: the name it is found by, its caption.
struct CommandButton {
  char const* name;
  char const* caption;
  Commands_ns::CommandIndex command;
};

// A frame so that the range panel, the one part drawn with a border, is a
// page like the others; the tab pages keep QFrame's default of no border.
class Page : public QFrame {
  Q_OBJECT

 public:
  explicit Page(QWidget* parent) : QFrame(parent) {}

  // Enables or disables the controls that work on the opened tape.
  virtual void SetTapeControlsEnabled(bool enabled);

 signals:
  void commandRequested(Commands_ns::CommandIndex index);

 protected:
  // A click on the button asks for the command.
  void Runs(QAbstractButton* button, Commands_ns::CommandIndex index);
  // Adds the buttons to the layout, in order, each running its command.
  std::vector<QPushButton*> AddCommandButtons(QLayout* layout, QWidget* parent, std::span<CommandButton const> buttons);
};

}  // namespace MainWindow_ns
