#include "window_driver.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "taprocore.h"

namespace HostTest_ns {

TemporarySettings::TemporarySettings() {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
}

std::unique_ptr<MainWindow_ns::MainWindow> WindowWithoutEngine() {
  auto window = std::make_unique<MainWindow_ns::MainWindow>(MainWindow_ns::WindowOptions{{}, TAPROCORE_LIBRARY_PATH});
  Find<QTimer>(*window, "initialTriggerTimer")->stop();
  window->show();
  // Repaints during a load reach the screen only once the window is shown.
  if (!QTest::qWaitForWindowExposed(window.get())) qFatal("The window was never shown");
  return window;
}

std::unique_ptr<MainWindow_ns::MainWindow> WindowWithEngine(std::vector<std::string> arguments) {
  auto window = std::make_unique<MainWindow_ns::MainWindow>(
      MainWindow_ns::WindowOptions{std::move(arguments), TAPROCORE_LIBRARY_PATH});
  window->show();
  // The start-up command ends by enabling "Open file...".
  if (!QTest::qWaitFor([&] { return Button(*window, "openCSWOrTAPFileButton")->isEnabled(); }, 20000))
    qFatal("The window did not finish starting");
  return window;
}

void SendTapeThroughCallbacks(std::vector<std::int64_t> const& pulses, std::string const& path) {
  std::int64_t samples = 0;
  for (std::int64_t const pulse : pulses) samples += pulse;
  std::string const samplesText = std::to_string(samples);
  std::string const pulsesText = std::to_string(pulses.size());
  char const* texts[12] = {path.c_str(),
                           "44100",
                           samplesText.c_str(),
                           "00 : 01.00000000",
                           pulsesText.c_str(),
                           "Even points are positive pulses",
                           "RLE",
                           "",
                           "",
                           "2.0",
                           "",
                           ""};
  QVERIFY(UISetNewFileInfo(texts, false) == nullptr);
  UIStartDataLoading();
  for (std::int64_t const pulse : pulses) QVERIFY(UIEnterValueInChart(pulse) == nullptr);
}

QPushButton* Button(QObject const& owner, char const* name) { return Find<QPushButton>(owner, name); }
QLineEdit* Box(QObject const& owner, char const* name) { return Find<QLineEdit>(owner, name); }
QLabel* Label(QObject const& owner, char const* name) { return Find<QLabel>(owner, name); }

QTabWidget* PageTabs(MainWindow_ns::MainWindow const& window) { return Find<QTabWidget>(window, "mainPageControl"); }

Charts_ns::PulseView* PulsesChart(MainWindow_ns::MainWindow const& window) {
  return Find<Charts_ns::PulseView>(window.PulsesPage(), "pulsesChart");
}

void Click(QAbstractButton* button) {
  QVERIFY2(button->isEnabled(), qPrintable(button->text() + QStringLiteral(" is disabled")));
  QTest::mouseClick(button, Qt::LeftButton);
}

void ConvertThroughPage(MainWindow_ns::MainWindow& window, ModalResponder& responder, std::string const& wav,
                        bool removePhaseShift, QString const& signature) {
  auto& page = window.CSWCreator();
  PageTabs(window)->setCurrentWidget(&page);
  Find<QCheckBox>(page, "removePhaseShiftCheckBox")->setChecked(removePhaseShift);
  Box(page, "signatureEdit")->setText(signature);
  responder.QueueFiles({QString::fromStdString(wav)});
  Click(Button(page, "openWAVFilesButton"));
}

void TypeInto(QLineEdit* box, QString const& text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Return);
}

}  // namespace HostTest_ns
