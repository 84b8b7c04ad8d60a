// Bytes as a hex and ASCII view: each line an offset, 16 bytes in hex and
// the same bytes as text (a dot for what does not print).
#pragma once

#include <QString>

#include <cstdint>
#include <span>

namespace Texts_ns {

inline constexpr int HexDumpBytesPerLine = 16;

// "00000010  41 42 ...  |AB...|", one line each 16 bytes, no final newline.
QString HexDumpText(std::span<std::uint8_t const> bytes);

}  // namespace Texts_ns
