// Converting WAV recordings into CSW files.
#pragma once

#include "commands/command.h"
#include "engine_binding/engine_imports.h"

namespace Commands_ns::Private_ns {

using CreateCSWFileEntry = decltype(EngineBinding_ns::EntryPoints::CSWFileCreatorCreateCSWFile);
using CreateCSWFileWithAutomaticLowPassEntry =
    decltype(EngineBinding_ns::EntryPoints::CSWFileCreatorCreateCSWFileWithAutomaticLowPass);
using CancelConversionEntry = decltype(EngineBinding_ns::EntryPoints::CSWFileCreatorCancelConversion);

class OpenWAVFilesCommand : public EngineCommand<CreateCSWFileEntry> {
 public:
  // `automaticEntry` converts instead of `entry` while the page leaves the
  // low-pass corner to csw.
  OpenWAVFilesCommand(MainWindow_ns::MainWindow& window, CreateCSWFileEntry entry,
                      CreateCSWFileWithAutomaticLowPassEntry automaticEntry, CancelConversionEntry cancelEntry)
      : EngineCommand(window, entry), automaticEntry(automaticEntry), cancelEntry(cancelEntry) {}

 private:
  void DoExecute() override;
  void ConvertChosenFiles();

  CreateCSWFileWithAutomaticLowPassEntry automaticEntry;
  CancelConversionEntry cancelEntry;
};

}  // namespace Commands_ns::Private_ns
