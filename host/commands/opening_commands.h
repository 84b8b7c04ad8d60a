// Opening a tape: from the command line at start-up, or through the dialog.
#pragma once

#include <string>
#include <vector>

#include "commands/command.h"
#include "engine_binding/engine_imports.h"

namespace Commands_ns::Private_ns {

using OpenTapeEntry = decltype(EngineBinding_ns::EntryPoints::TapeInformationProcessFileOpening);

class InitialFileOpenCommand : public CommandPattern_ns::Command {
 public:
  InitialFileOpenCommand(MainWindow_ns::MainWindow& window, OpenTapeEntry entry) : window(window), entry(entry) {}
  void Execute() override;

 private:
  MainWindow_ns::MainWindow& window;
  OpenTapeEntry entry;
};

class CSWOrTAPFileOpenCommand : public CommandPattern_ns::Command {
 public:
  CSWOrTAPFileOpenCommand(MainWindow_ns::MainWindow& window, OpenTapeEntry entry) : window(window), entry(entry) {}
  void Execute() override;

 private:
  MainWindow_ns::MainWindow& window;
  OpenTapeEntry entry;
};

// The path the program was started with: its arguments joined by single
// spaces (an unquoted path with spaces arrives as several), or empty.
std::string PathFromArguments(std::vector<std::string> const& arguments);
// The colours file that belongs to a tape: its last three characters
// replaced by "col".
std::string ColoursFileOf(std::string const& tapePath);

}  // namespace Commands_ns::Private_ns
