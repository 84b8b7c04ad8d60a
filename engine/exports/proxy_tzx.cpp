// Proxy methods of the TZX family: each calls the engine's one TZX writer.
// Only standard exceptions become messages here; TZX operations raise
// nothing else.
#include "exports/engine_objects.h"
#include "exports/main_program_proxy.h"

namespace ExportsFromMP_ns::Private_ns {

namespace {

OutputFileCreation_ns::TZXFormat_ns::TZXFileCreator const& Creator() { return AccessEngineObjects().tZXFileCreator; }

}  // namespace

const char* MainProgramProxy::TZXFileCreatorProcessFileOpening(const char16_t* path) noexcept {
  return MessageFromStandardException([path] { Creator().ProcessFileOpening(path); });
}

const char* MainProgramProxy::TZXFileCreatorCloseFile() noexcept {
  return MessageFromStandardException([] { Creator().CloseFile(); });
}

const char* MainProgramProxy::TZXFileCreatorWriteTextDescription(const char* text) noexcept {
  return MessageFromStandardException([text] { Creator().WriteTextDescription(text); });
}

const char* MainProgramProxy::TZXFileCreatorWriteStopTheTape() noexcept {
  return MessageFromStandardException([] { Creator().WriteStopTheTape(); });
}

const char* MainProgramProxy::TZXFileCreatorWriteStop48K() noexcept {
  return MessageFromStandardException([] { Creator().WriteStop48K(); });
}

const char* MainProgramProxy::TZXFileCreatorWriteHighSignalLevel() noexcept {
  return MessageFromStandardException([] { Creator().WriteHighSignalLevel(); });
}

const char* MainProgramProxy::TZXFileCreatorWriteLowSignalLevel() noexcept {
  return MessageFromStandardException([] { Creator().WriteLowSignalLevel(); });
}

}  // namespace ExportsFromMP_ns::Private_ns
