// The block finder in the window: finding the blocks of the selected range
// (or the whole tape), colouring them, and appending them to the TZX file.
#pragma once

#include "commands/command.h"
#include "engine_binding/engine_imports.h"

namespace Commands_ns::Private_ns {

using EntryPoints = EngineBinding_ns::EntryPoints;

class FindBlocksCommand : public EngineCommand<decltype(EntryPoints::BlockFinderFindBlocks)> {
 public:
  enum Extent { WholeTape, SelectedRange };
  FindBlocksCommand(MainWindow_ns::MainWindow& window, decltype(EntryPoints::BlockFinderFindBlocks) entry,
                    Extent extent)
      : EngineCommand(window, entry), extent(extent) {}

 private:
  void DoExecute() override;
  ::PulseRange SearchedRange() const;

  Extent extent;
};

class ColourFoundBlocksCommand : public EngineCommand<decltype(EntryPoints::BlockFinderColourFoundBlocks)> {
 public:
  using EngineCommand::EngineCommand;

 private:
  void DoExecute() override;
};

class TZXFoundBlocksCommand : public EngineCommand<decltype(EntryPoints::TZXFileCreatorWriteFoundBlocks)> {
 public:
  using EngineCommand::EngineCommand;

 private:
  void DoExecute() override;
};

// The blocks selected on the Blocks page.
class TZXChosenFoundBlocksCommand : public EngineCommand<decltype(EntryPoints::TZXFileCreatorWriteChosenFoundBlocks)> {
 public:
  using EngineCommand::EngineCommand;

 private:
  void DoExecute() override;
};

}  // namespace Commands_ns::Private_ns
