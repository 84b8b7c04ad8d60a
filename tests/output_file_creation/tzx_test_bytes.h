// Small helpers of the TZX tests: the header every new file gets, joining
// bytes, and ASCII paths as the UTF-16 the TZX exports take.
#pragma once

#include <string>

#include "tape_generator.h"

namespace TZXFiles_ns {

using TapeGenerator_ns::Bytes;

inline Bytes const Header{0x5A, 0x58, 0x54, 0x61, 0x70, 0x65, 0x21, 0x1A, 0x01, 0x14};

inline Bytes Concatenated(Bytes first, Bytes const& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

inline std::u16string UTF16(std::string const& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

}  // namespace TZXFiles_ns
