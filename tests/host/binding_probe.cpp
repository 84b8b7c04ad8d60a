// Binds the engine library named by its argument exactly as the window does
// at start-up, answering every message box by printing its text. A failed
// binding ends the program inside the binding; a successful one prints
// "bound" and exits with code 3.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

#include "engine_binding/engine_imports.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2) return 2;
  QTimer answerer;
  QObject::connect(&answerer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      std::printf("message: %s\n", box->text().toUtf8().constData());
      std::fflush(stdout);
      box->accept();
    }
  });
  answerer.start(10);
  EngineBinding_ns::TheEngineImports(argv[1]);
  std::printf("bound\n");
  return 3;
}
