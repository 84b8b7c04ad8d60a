// Exports of the TZX family.
#include "exports/main_program_proxy.h"

using ExportsFromMP_ns::Private_ns::AccessMainProgramProxy;

extern "C" {

const char* TZXFileCreatorProcessFileOpening(const char16_t* path) {
  return AccessMainProgramProxy().TZXFileCreatorProcessFileOpening(path);
}

const char* TZXFileCreatorCloseFile(void) { return AccessMainProgramProxy().TZXFileCreatorCloseFile(); }

const char* TZXFileCreatorWriteTextDescription(const char* text) {
  return AccessMainProgramProxy().TZXFileCreatorWriteTextDescription(text);
}

const char* TZXFileCreatorWriteStopTheTape(void) { return AccessMainProgramProxy().TZXFileCreatorWriteStopTheTape(); }

const char* TZXFileCreatorWriteStop48K(void) { return AccessMainProgramProxy().TZXFileCreatorWriteStop48K(); }

const char* TZXFileCreatorWriteHighSignalLevel(void) {
  return AccessMainProgramProxy().TZXFileCreatorWriteHighSignalLevel();
}

const char* TZXFileCreatorWriteLowSignalLevel(void) {
  return AccessMainProgramProxy().TZXFileCreatorWriteLowSignalLevel();
}

}  // extern "C"
