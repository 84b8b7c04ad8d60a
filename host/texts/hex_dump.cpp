#include "texts/hex_dump.h"

#include <QStringList>

#include <algorithm>

namespace Texts_ns {

namespace {

constexpr int OffsetDigits = 8;
constexpr std::uint8_t FirstPrintable = 0x20;
constexpr std::uint8_t LastPrintable = 0x7E;

QString Hex(unsigned value, int digits) {
  return QString::number(value, 16).rightJustified(digits, QLatin1Char('0')).toUpper();
}

QString Line(std::span<std::uint8_t const> bytes, std::size_t offset) {
  QString hex;
  QString text;
  for (int column = 0; column < HexDumpBytesPerLine; ++column) {
    std::size_t const at = offset + static_cast<std::size_t>(column);
    if (at >= bytes.size()) {
      hex += QStringLiteral("   ");  // keeps the text column in place on a short last line
      continue;
    }
    std::uint8_t const byte = bytes[at];
    hex += Hex(byte, 2) + QLatin1Char(' ');
    text += byte >= FirstPrintable && byte <= LastPrintable ? QLatin1Char(static_cast<char>(byte)) : QLatin1Char('.');
  }
  return Hex(static_cast<unsigned>(offset), OffsetDigits) + QStringLiteral("  ") + hex + QStringLiteral(" |") + text +
         QLatin1Char('|');
}

}  // namespace

QString HexDumpText(std::span<std::uint8_t const> bytes) {
  QStringList lines;
  for (std::size_t offset = 0; offset < bytes.size(); offset += HexDumpBytesPerLine) lines << Line(bytes, offset);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace Texts_ns
