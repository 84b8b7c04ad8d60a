// Keeps the window's controls inert while a command runs, without ever
// disabling the window itself: Qt disables every child of a disabled widget,
// dialogs and message boxes included, and those are the window's children.
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

namespace MainWindow_ns {

class BusyState {
 public:
  // Disables the contents of root; when stayActive lies inside root, only
  // what is not on the way down to it, so that it (a Cancel button) and its
  // own children still take input. Entering again while busy first leaves.
  void Enter(QWidget& root, QWidget* stayActive = nullptr);
  // Enables again exactly what Enter disabled.
  void Leave();
  bool IsBusy() const { return busy; }

 private:
  void Disable(QWidget* widget);

  // Only controls that were enabled in their own right are disabled and
  // later enabled again; those a page switched off stay off.
  std::vector<QPointer<QWidget>> disabled;
  bool busy = false;
};

}  // namespace MainWindow_ns
