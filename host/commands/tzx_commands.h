// The TZX file: opening or creating it, appending blocks (each described by
// the block it appends), closing it.
#pragma once

#include "commands/command.h"
#include "engine_binding/engine_imports.h"

namespace Commands_ns::Private_ns {

using EntryPoints = EngineBinding_ns::EntryPoints;
using TZXRangeEntry = decltype(EntryPoints::TZXFileCreatorWriteGap);
using TZXSimpleEntry = decltype(EntryPoints::TZXFileCreatorWriteStopTheTape);

class TZXFileOpenCommand : public EngineCommand<decltype(EntryPoints::TZXFileCreatorProcessFileOpening)> {
 public:
  using EngineCommand::EngineCommand;

 private:
  void DoExecute() override;
};

class TZXFileCloseCommand : public EngineCommand<TZXSimpleEntry> {
 public:
  using EngineCommand::EngineCommand;

 private:
  void DoExecute() override;
};

class TZXFileWriteUsingRangeCommand : public DescribedCommand<TZXRangeEntry> {
 public:
  using DescribedCommand::DescribedCommand;

 private:
  void DoExecute() override;
};

class TZXFileWriteUsingStringCommand
    : public DescribedCommand<decltype(EntryPoints::TZXFileCreatorWriteTextDescription)> {
 public:
  using DescribedCommand::DescribedCommand;

 private:
  void DoExecute() override;
};

class TZXFileWriteSimpleBlockCommand : public DescribedCommand<TZXSimpleEntry> {
 public:
  using DescribedCommand::DescribedCommand;

 private:
  void DoExecute() override;
};

}  // namespace Commands_ns::Private_ns
