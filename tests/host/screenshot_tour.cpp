// Opens a tape in the real window, bound to the real engine, and saves a
// picture of every page into a folder: screenshot_tour <tape> <folder>.
// Run under a real display (scripts/screenshots.sh starts Xvfb).
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "application/taprolux_application.h"
#include "main_window/main_window.h"
#include "modal_responder.h"
#include "window_driver.h"

int main(int argc, char** argv) {
  HostApplication_ns::TaproluxApplication application(argc, argv);
  if (argc != 3) return 2;
  HostTest_ns::ModalResponder responder;
  auto window = HostTest_ns::WindowWithEngine({argv[1]});
  QDir const folder(QString::fromLocal8Bit(argv[2]));
  // A range near the start of the tape (on the demonstration tape: the
  // header block's data bits), and its wave statistics.
  std::int64_t const last = std::min<std::int64_t>(window->Pulses().Count() - 1, 8368);
  window->Range().SetPoint(MainWindow_ns::RangePanel::Last, last);
  window->Range().SetPoint(MainWindow_ns::RangePanel::First, std::max<std::int64_t>(0, last - 303));
  HostTest_ns::PageTabs(*window)->setCurrentWidget(&window->MeanWaves());
  QTest::mouseClick(HostTest_ns::Button(window->MeanWaves(), "mean2WavesButton"), Qt::LeftButton);
  window->PulsesPage().ShowPage(162);
  QTabWidget* tabs = HostTest_ns::PageTabs(*window);
  for (int page = 0; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    QTest::qWait(150);
    QString const name = tabs->tabText(page).toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
    QString const file = folder.filePath(QStringLiteral("%1-%2.png").arg(page + 1).arg(name));
    if (!window->grab().save(file)) return 1;
    std::printf("%s\n", qPrintable(file));
  }
  for (QString const& message : responder.TakeMessages()) std::printf("message: %s\n", qPrintable(message));
  return 0;
}
