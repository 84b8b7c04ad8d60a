// Builds the real main window for a test and drives it through its widgets.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "main_window/main_window.h"
#include "modal_responder.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace HostTest_ns {

// Settings go to a folder of the test's own for the test's lifetime.
class TemporarySettings {
 public:
  TemporarySettings();

 private:
  QTemporaryDir folder;
};

// A window whose start-up timer is stopped: no engine is bound, the test
// plays the engine's part through the exported callbacks.
std::unique_ptr<MainWindow_ns::MainWindow> WindowWithoutEngine();
// A window bound to the real engine, started with these arguments; returns
// once the start-up command has run.
std::unique_ptr<MainWindow_ns::MainWindow> WindowWithEngine(std::vector<std::string> arguments = {});

// What the engine sends for an opened tape: the summary, then each pulse.
void SendTapeThroughCallbacks(std::vector<std::int64_t> const& pulses, std::string const& path = "/tapes/game.csw");

// A control of the window, found by its name under owner (the window or
// one of its pages). A missing control ends the test run: its name is wrong.
template <typename Control>
Control* Find(QObject const& owner, char const* name) {
  auto* control = owner.findChild<Control*>(QLatin1String(name));
  if (control == nullptr) qFatal("There is no control named %s", name);
  return control;
}
QPushButton* Button(QObject const& owner, char const* name);
QLineEdit* Box(QObject const& owner, char const* name);
QLabel* Label(QObject const& owner, char const* name);
// The tabs of the window's pages, and the chart of the pulses.
QTabWidget* PageTabs(MainWindow_ns::MainWindow const& window);
Charts_ns::PulseView* PulsesChart(MainWindow_ns::MainWindow const& window);

void Click(QAbstractButton* button);
// Converts one WAV file through the "CSW file creator" page, choosing it in
// the dialog the responder answers; returns once the conversion has ended.
void ConvertThroughPage(MainWindow_ns::MainWindow& window, ModalResponder& responder, std::string const& wav,
                        bool removePhaseShift, QString const& signature);
// Selects the box's text, types over it and commits it with Enter.
void TypeInto(QLineEdit* box, QString const& text);

}  // namespace HostTest_ns
