// A TZX file as a user's tape has it, made byte by byte for the tests that
// play it with Debian's tape2wav: standard blocks at the ROM's timings, a
// turbo block and pure data whose last byte has 5 bits, with no silence
// before the first block or after the last.
#pragma once

#include <cstdint>
#include <vector>

namespace TZXSource_ns {

using Bytes = std::vector<std::uint8_t>;

struct TZXSource {
  Bytes file;
  std::vector<Bytes> dataBlocks;  // in tape order
};

TZXSource MakeSource();

}  // namespace TZXSource_ns
