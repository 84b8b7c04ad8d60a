// Opens a tape in the real window, bound to the real engine, and saves a
// picture of every page into a folder, then one of the whole screen with
// each dialog open over the window: screenshot_tour <tape> <folder>.
// Run under a real display with a window manager (scripts/screenshots.sh
// starts Xvfb and openbox).
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <optional>

#include "application/taprolux_application.h"
#include "charts/pulse_view.h"
#include "main_window/main_window.h"
#include "modal_responder.h"
#include "window_driver.h"

namespace {

constexpr int SettleMilliseconds = 600;

// Saves the whole screen once the dialog that open() shows has settled,
// then closes it with Esc; false when the picture could not be saved.
bool PhotographDialog(QString const& file, std::function<void()> const& open) {
  bool saved = false;
  QTimer::singleShot(SettleMilliseconds, [&] {
    saved = QGuiApplication::primaryScreen()->grabWindow(0).save(file);
    if (QWidget* dialog = QApplication::activeModalWidget()) QTest::keyClick(dialog, Qt::Key_Escape);
  });
  open();
  if (saved) std::printf("%s\n", qPrintable(file));
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  HostApplication_ns::TaproluxApplication application(argc, argv);
  if (argc != 3) return 2;
  std::optional<HostTest_ns::ModalResponder> responder(std::in_place);
  auto window = HostTest_ns::WindowWithEngine({argv[1]});
  QDir const folder(QString::fromLocal8Bit(argv[2]));
  // The blocks of the whole tape, listed on the colour coder's and the
  // Blocks page, the first selected there with its bytes shown.
  QTabWidget* tabs = HostTest_ns::PageTabs(*window);
  tabs->setCurrentWidget(&window->ColourCoder());
  QTest::mouseClick(HostTest_ns::Button(window->ColourCoder(), "findBlocksButton"), Qt::LeftButton);
  if (window->FoundBlocks().Count() > 0) window->Blocks().SelectBlock(0);
  // A range near the start of the tape (on the demonstration tape: the
  // header block's data bits), and its wave statistics.
  std::int64_t const last = std::min<std::int64_t>(window->Pulses().Count() - 1, 8368);
  window->Range().SetPoint(MainWindow_ns::RangePanel::Last, last);
  window->Range().SetPoint(MainWindow_ns::RangePanel::First, std::max<std::int64_t>(0, last - 303));
  tabs->setCurrentWidget(&window->MeanWaves());
  QTest::mouseClick(HostTest_ns::Button(window->MeanWaves(), "mean2WavesButton"), Qt::LeftButton);
  // The chart at 50 pulses a page, on the demonstration tape's header data
  // (the Blocks page's row zoomed it out to its block).
  HostTest_ns::PulsesChart(*window)->SetView({161 * Charts_ns::BarsPerPage, Charts_ns::BarsPerPage});
  for (int page = 0; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    QTest::qWait(150);
    QString const name = tabs->tabText(page).toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
    QString const file = folder.filePath(QStringLiteral("%1-%2.png").arg(page + 1).arg(name));
    if (!window->grab().save(file)) return 1;
    std::printf("%s\n", qPrintable(file));
  }
  // The pulses chart zoomed out to the whole tape.
  tabs->setCurrentWidget(&window->PulsesPage());
  window->PulsesPage().ShowSpan(0, window->Pulses().Count());
  // At 1000x750, then maximised on the screen (1920x1080 under scripts/screenshots.sh).
  for (bool const maximised : {false, true}) {
    if (maximised) window->showMaximized();
    else window->resize(1000, 750);
    QTest::qWait(SettleMilliseconds);
    QString const file =
        folder.filePath(QStringLiteral("pulses-chart-whole-tape-%1x%2.png").arg(window->width()).arg(window->height()));
    if (!window->grab().save(file)) return 1;
    std::printf("%s\n", qPrintable(file));
  }
  window->showNormal();
  window->resize(994, 721);
  for (QString const& message : responder->TakeMessages()) std::printf("message: %s\n", qPrintable(message));
  responder.reset();  // from here on the dialogs stay open for their pictures

  window->CSWCreator().SetSignature(QStringLiteral("Screenshot tour"));
  struct DialogShot {
    char const* file;
    QWidget* page;
    QPushButton* button;
  };
  DialogShot const shots[] = {
      {"10-dialog-open-file.png", nullptr, HostTest_ns::Button(*window, "openCSWOrTAPFileButton")},
      {"11-dialog-special-colour.png", &window->ColourCoder(),
       HostTest_ns::Button(window->ColourCoder(), "specialColourButton")},
      {"12-dialog-tzx-file.png", &window->TZX(), HostTest_ns::Button(window->TZX(), "tZXOpenBitBtn")},
      {"13-dialog-wav-files.png", &window->CSWCreator(),
       HostTest_ns::Button(window->CSWCreator(), "openWAVFilesButton")},
  };
  for (DialogShot const& shot : shots) {
    if (shot.page != nullptr) tabs->setCurrentWidget(shot.page);
    QTest::qWait(150);
    if (!PhotographDialog(folder.filePath(QString::fromLatin1(shot.file)),
                          [&] { QTest::mouseClick(shot.button, Qt::LeftButton); }))
      return 1;
  }
  // The question about unsaved colours, and the status line of the
  // colouring that caused it.
  tabs->setCurrentWidget(&window->ColourCoder());
  QTest::mouseClick(HostTest_ns::Button(window->ColourCoder(), "carrierToneColourButton"), Qt::LeftButton);
  if (!PhotographDialog(folder.filePath(QStringLiteral("14-dialog-unsaved-colours.png")), [&] { window->close(); }))
    return 1;
  return 0;
}
