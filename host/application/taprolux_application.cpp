#include "application/taprolux_application.h"

#include "application/messages.h"
#include "application/ui_exception.h"

namespace HostApplication_ns {

namespace Private_ns {

ExceptionHook& InstalledHook() {
  static ExceptionHook hook;
  return hook;
}

}  // namespace Private_ns

TaproluxApplication::TaproluxApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Taprolux"));
  setOrganizationName(QStringLiteral("Taprolux"));
}

bool TaproluxApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ReportCurrentException();
    return true;
  }
}

void SetExceptionHook(ExceptionHook hook) { Private_ns::InstalledHook() = std::move(hook); }

QString TextOfException(std::exception_ptr const& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (UIException const& windowFailure) {
    return windowFailure.Text();
  } catch (std::exception const& standardFailure) {
    return QString::fromUtf8(standardFailure.what());
  } catch (...) {
    return QStringLiteral("An exception that comes neither from the standard library nor from the window");
  }
}

void ReportCurrentException() noexcept {
  try {
    QString const text = TextOfException(std::current_exception());
    if (auto const& hook = Private_ns::InstalledHook()) hook(text);
    else HostMessages_ns::ShowFailure(text);
  } catch (...) {
    std::terminate();  // a failing report leaves nothing sound to do
  }
}

void RunGuarded(std::function<void()> const& work) noexcept {
  try {
    work();
  } catch (...) {
    ReportCurrentException();
  }
}

}  // namespace HostApplication_ns
