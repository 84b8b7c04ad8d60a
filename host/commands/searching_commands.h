// Searching from the next page: an outlying pulse, or the next gap.
#pragma once

#include "commands/command.h"
#include "engine_binding/engine_imports.h"

namespace Commands_ns::Private_ns {

class FindPulseCommand : public EngineCommand<decltype(EngineBinding_ns::EntryPoints::PulseFinderFindPulseFromPoint)> {
 public:
  using EngineCommand::EngineCommand;

 private:
  void DoExecute() override;
};

class FindGapCommand
    : public EngineCommand<decltype(EngineBinding_ns::EntryPoints::PulseFinderFindGapColouredPulseFromPoint)> {
 public:
  using EngineCommand::EngineCommand;

 private:
  void DoExecute() override;
};

}  // namespace Commands_ns::Private_ns
