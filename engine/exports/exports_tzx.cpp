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

const char* TZXFileCreatorWriteGap(const PulseRange* range) {
  return AccessMainProgramProxy().TZXFileCreatorWriteGap(*range);
}

const char* TZXFileCreatorWritePureTone(const PulseRange* range) {
  return AccessMainProgramProxy().TZXFileCreatorWritePureTone(*range);
}

const char* TZXFileCreatorWriteSequenceOfPulses(const PulseRange* range) {
  return AccessMainProgramProxy().TZXFileCreatorWriteSequenceOfPulses(*range);
}

const char* TZXFileCreatorWriteBigEndianPureData(const PulseRange* range) {
  return AccessMainProgramProxy().TZXFileCreatorWriteBigEndianPureData(*range);
}

const char* TZXFileCreatorWriteLittleEndianPureData(const PulseRange* range) {
  return AccessMainProgramProxy().TZXFileCreatorWriteLittleEndianPureData(*range);
}

const char* TZXFileCreatorWriteBlock11(const PulseRange* range) {
  return AccessMainProgramProxy().TZXFileCreatorWriteBlock11(*range);
}

}  // extern "C"
