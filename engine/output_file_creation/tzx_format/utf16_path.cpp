#include "output_file_creation/tzx_format/utf16_path.h"

namespace OutputFileCreation_ns::TZXFormat_ns::Private_ns {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The code point starting at text, moving text past it.
char32_t NextCodePoint(char16_t const*& text) {
  char32_t const unit = *text++;
  if (IsHighSurrogate(unit) && IsLowSurrogate(*text)) {
    char32_t const low = *text++;
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
  }
  return IsHighSurrogate(unit) || IsLowSurrogate(unit) ? ReplacementCharacter : unit;
}

void AppendUTF8(std::string& text, char32_t codePoint) {
  auto const put = [&text](char32_t byte) { text.push_back(static_cast<char>(byte)); };
  if (codePoint < 0x80) {
    put(codePoint);
  } else if (codePoint < 0x800) {
    put(0xC0 | (codePoint >> 6));
    put(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    put(0xE0 | (codePoint >> 12));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  } else {
    put(0xF0 | (codePoint >> 18));
    put(0x80 | ((codePoint >> 12) & 0x3F));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  }
}

}  // namespace

std::string PathToUTF8(char16_t const* path) {
  std::string text;
  while (*path != u'\0') AppendUTF8(text, NextCodePoint(path));
  return text;
}

}  // namespace OutputFileCreation_ns::TZXFormat_ns::Private_ns
