// Converting WAV recordings into CSW files.
#pragma once

#include "commands/command.h"
#include "engine_binding/engine_imports.h"

namespace Commands_ns::Private_ns {

class OpenWAVFilesCommand : public EngineCommand<decltype(EngineBinding_ns::EntryPoints::CSWFileCreatorCreateCSWFile)> {
 public:
  using EngineCommand::EngineCommand;

 private:
  void DoExecute() override;
  void ConvertChosenFiles();
  void HideProgress();
};

}  // namespace Commands_ns::Private_ns
