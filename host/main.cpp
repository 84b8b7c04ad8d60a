// Taprolux: the window program. It shows the window, binds the engine
// 100 ms later and opens the tape named on the command line, if any.
#include <QMessageBox>

#include <exception>
#include <string>
#include <vector>

#include "application/messages.h"
#include "application/taprolux_application.h"
#include "application/ui_exception.h"
#include "engine_binding/engine_imports.h"
#include "main_window/main_window.h"

int main(int argc, char** argv) {
  try {
    HostApplication_ns::TaproluxApplication application(argc, argv);
    MainWindow_ns::WindowOptions options{std::vector<std::string>(argv + 1, argv + argc),
                                         EngineBinding_ns::EngineFileName};
    MainWindow_ns::MainWindow window(std::move(options));
    window.show();
    return application.exec();
  } catch (...) {
    // The outermost guard: report what escaped and end.
    HostMessages_ns::BringApplicationToFront();
    HostMessages_ns::ShowPlainMessage(HostApplication_ns::TextOfException(std::current_exception()).toStdString());
    return 1;
  }
}
