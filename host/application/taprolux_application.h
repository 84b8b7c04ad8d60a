// The application object: its notify() is the last guard for an exception
// leaving any event handler, and routes it to the one exception hook.
#pragma once

#include <QApplication>

#include <exception>
#include <functional>

namespace HostApplication_ns {

// Shows a failure and puts the window back into a usable state.
using ExceptionHook = std::function<void(QString const& text)>;

class TaproluxApplication : public QApplication {
 public:
  TaproluxApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// The hook the main window installs; without one failures are shown plainly.
void SetExceptionHook(ExceptionHook hook);
// Reports the exception in flight (call from a catch block) through the hook.
void ReportCurrentException() noexcept;
// Runs work, reporting any exception through the hook; every event handler
// of the window runs through here so that no exception crosses Qt's frames.
void RunGuarded(std::function<void()> const& work) noexcept;
// The text of an exception: a window exception's own, a standard one's
// what(), else a fixed sentence.
QString TextOfException(std::exception_ptr const& failure);

}  // namespace HostApplication_ns
