// Exports of the binding family: the callback hand-over and the version.
#include "exports/main_program_proxy.h"

using ExportsFromMP_ns::Private_ns::AccessMainProgramProxy;

extern "C" {

const char* SetExeHandle(void* hostHandle) { return AccessMainProgramProxy().SetExeHandle(hostHandle); }

uint8_t MajorVersion(void) noexcept { return AccessMainProgramProxy().MajorVersion(); }

uint8_t MinorVersion(void) noexcept { return AccessMainProgramProxy().MinorVersion(); }

}  // extern "C"
