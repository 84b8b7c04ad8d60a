// The commands of a window by their index: each slot filled exactly once.
// Filling a slot twice, or leaving one empty, is a mistake in the code that
// builds the table, and fails there at once with a logic_error.
#pragma once

#include <array>
#include <memory>

#include "commands/command.h"
#include "commands/command_index.h"

namespace Commands_ns {

class CommandTable {
 public:
  void Set(CommandIndex index, std::unique_ptr<CommandPattern_ns::Command> command);
  // Throws unless every index has its command.
  void CheckComplete() const;
  CommandPattern_ns::Command& operator[](CommandIndex index) const;
  // Takes a registered command out, leaving its slot to be set again (with
  // the command wrapped in another).
  std::unique_ptr<CommandPattern_ns::Command> Take(CommandIndex index);

 private:
  std::array<std::unique_ptr<CommandPattern_ns::Command>, CommandCount> registered;
};

}  // namespace Commands_ns
