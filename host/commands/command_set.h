// The one set of 46 commands of a window, built in index order, each with
// the engine entry point it calls.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "commands/command.h"
#include "commands/command_index.h"
#include "engine_binding/engine_imports.h"

namespace Commands_ns {

class CommandSet {
 public:
  CommandSet(MainWindow_ns::MainWindow& window, EngineBinding_ns::EntryPoints const& engine);
  ~CommandSet();
  CommandPattern_ns::Command& operator[](CommandIndex index) const;

 private:
  std::vector<std::unique_ptr<CommandPattern_ns::Command>> commands;
  std::array<CommandPattern_ns::Command*, CommandCount> indexTable{};
};

}  // namespace Commands_ns
