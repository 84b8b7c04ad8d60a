// Converting WAV recordings into CSW files.
#pragma once

#include "commands/command.h"
#include "engine_binding/engine_imports.h"

namespace Commands_ns::Private_ns {

using CreateCSWFileEntry = decltype(EngineBinding_ns::EntryPoints::CSWFileCreatorCreateCSWFile);
using CancelConversionEntry = decltype(EngineBinding_ns::EntryPoints::CSWFileCreatorCancelConversion);

class OpenWAVFilesCommand : public EngineCommand<CreateCSWFileEntry> {
 public:
  OpenWAVFilesCommand(MainWindow_ns::MainWindow& window, CreateCSWFileEntry entry, CancelConversionEntry cancelEntry)
      : EngineCommand(window, entry), cancelEntry(cancelEntry) {}

 private:
  void DoExecute() override;
  void ConvertChosenFiles();

  CancelConversionEntry cancelEntry;
};

}  // namespace Commands_ns::Private_ns
