// Builds the real main window for a test and drives it through its widgets.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "main_window/main_window.h"
#include "modal_responder.h"

class QAbstractButton;
class QLineEdit;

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

void Click(QAbstractButton* button);
// Selects the box's text and types over it.
void TypeInto(QLineEdit* box, QString const& text);

}  // namespace HostTest_ns
