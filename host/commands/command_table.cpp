#include "commands/command_table.h"

#include <stdexcept>
#include <string>

namespace Commands_ns {

namespace {

std::size_t SlotOf(CommandIndex index) {
  if (index < 0 || index >= CommandCount)
    throw std::logic_error("There is no command " + std::to_string(static_cast<int>(index)));
  return static_cast<std::size_t>(index);
}

}  // namespace

void CommandTable::Set(CommandIndex index, std::unique_ptr<CommandPattern_ns::Command> command) {
  auto& slot = registered[SlotOf(index)];
  if (slot) throw std::logic_error("Command " + std::to_string(static_cast<int>(index)) + " is registered twice");
  if (!command) throw std::logic_error("Command " + std::to_string(static_cast<int>(index)) + " is registered empty");
  slot = std::move(command);
}

void CommandTable::CheckComplete() const {
  for (std::size_t index = 0; index < registered.size(); ++index)
    if (!registered[index]) throw std::logic_error("Command " + std::to_string(index) + " is not registered");
}

CommandPattern_ns::Command& CommandTable::operator[](CommandIndex index) const {
  auto const& slot = registered[SlotOf(index)];
  if (!slot) throw std::logic_error("Command " + std::to_string(static_cast<int>(index)) + " is not registered");
  return *slot;
}

std::unique_ptr<CommandPattern_ns::Command> CommandTable::Take(CommandIndex index) {
  auto& slot = registered[SlotOf(index)];
  if (!slot) throw std::logic_error("Command " + std::to_string(static_cast<int>(index)) + " is not registered");
  return std::move(slot);
}

}  // namespace Commands_ns
