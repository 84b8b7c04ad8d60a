// Opening a Commodore TAP file (C64 and C16, versions 0 to 2), then the time
// queries and a decode of the whole tape.
#include "support/tape_opening_run.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  FuzzSupport_ns::OpenQueryAndDecode(data, size, "tape.tap");
  return 0;
}
