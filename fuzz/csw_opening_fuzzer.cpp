// Opening a CSW file (versions 1.01 and 2, RLE and Z-RLE), then the time
// queries and a decode of the whole tape.
#include "support/tape_opening_run.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  FuzzSupport_ns::OpenQueryAndDecode(data, size, "tape.csw");
  return 0;
}
