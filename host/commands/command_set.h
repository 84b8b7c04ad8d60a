// The one set of commands of a window, each registered under its index
// with the engine entry point it calls.
#pragma once

#include "commands/command_table.h"
#include "engine_binding/engine_imports.h"

namespace Commands_ns {

class CommandSet {
 public:
  CommandSet(MainWindow_ns::MainWindow& window, EngineBinding_ns::EntryPoints const& engine);
  ~CommandSet();
  CommandPattern_ns::Command& operator[](CommandIndex index) const;

 private:
  CommandTable table;
};

}  // namespace Commands_ns
