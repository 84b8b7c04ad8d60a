#include "streams/utf8.h"

#include <cstdint>

namespace utf8 {

namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t MaximumCodePoint = 0x10FFFF;

struct LeadByte {
  std::uint8_t mask;  // bits that mark the lead byte
  std::uint8_t pattern;
  int continuationBytes;
  char32_t smallest;  // below it the sequence is overlong
};

constexpr LeadByte LeadBytes[] = {
    {0x80, 0x00, 0, 0x0}, {0xE0, 0xC0, 1, 0x80}, {0xF0, 0xE0, 2, 0x800}, {0xF8, 0xF0, 3, 0x10000}};

bool IsSurrogate(char32_t rune) { return rune >= 0xD800 && rune <= 0xDFFF; }

// Decodes the rune at text[at]; sets length to the bytes it takes.
char32_t DecodeOne(std::string_view text, std::size_t at, std::size_t& length) {
  auto const first = static_cast<std::uint8_t>(text[at]);
  length = 1;
  for (LeadByte const& lead : LeadBytes) {
    if ((first & lead.mask) != lead.pattern) continue;
    if (at + static_cast<std::size_t>(lead.continuationBytes) >= text.size()) return Replacement;
    char32_t rune = first & static_cast<std::uint8_t>(~lead.mask);
    for (int i = 1; i <= lead.continuationBytes; ++i) {
      auto const next = static_cast<std::uint8_t>(text[at + static_cast<std::size_t>(i)]);
      if ((next & 0xC0) != 0x80) return Replacement;
      rune = (rune << 6) | (next & 0x3F);
    }
    if (rune < lead.smallest || rune > MaximumCodePoint || IsSurrogate(rune)) return Replacement;
    length = 1 + static_cast<std::size_t>(lead.continuationBytes);
    return rune;
  }
  return Replacement;
}

void AppendUTF8(std::string& out, char32_t rune) {
  if (rune > MaximumCodePoint || IsSurrogate(rune)) rune = Replacement;
  if (rune < 0x80) {
    out += static_cast<char>(rune);
  } else if (rune < 0x800) {
    out += static_cast<char>(0xC0 | (rune >> 6));
    out += static_cast<char>(0x80 | (rune & 0x3F));
  } else if (rune < 0x10000) {
    out += static_cast<char>(0xE0 | (rune >> 12));
    out += static_cast<char>(0x80 | ((rune >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (rune & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (rune >> 18));
    out += static_cast<char>(0x80 | ((rune >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((rune >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (rune & 0x3F));
  }
}

char32_t LowerRune(char32_t rune) {
  if (rune >= U'A' && rune <= U'Z') return rune + 32;
  if (rune >= 0xC0 && rune <= 0xDE && rune != 0xD7) return rune + 32;
  return rune;
}

}  // namespace

std::u32string runes(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t at = 0, length = 0; at < text.size(); at += length) out += DecodeOne(text, at, length);
  return out;
}

std::u16string widen(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (char32_t const rune : runes(text)) {
    if (rune < 0x10000) {
      out += static_cast<char16_t>(rune);
    } else {
      out += static_cast<char16_t>(0xD800 + ((rune - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((rune - 0x10000) & 0x3FF));
    }
  }
  return out;
}

std::string narrow(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t const rune : text) AppendUTF8(out, rune);
  return out;
}

std::string narrow(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    char32_t rune = text[at];
    bool const high = rune >= 0xD800 && rune <= 0xDBFF;
    if (high && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF) {
      rune = 0x10000 + ((rune - 0xD800) << 10) + (text[at + 1] - 0xDC00);
      ++at;
    }
    AppendUTF8(out, rune);  // a lone surrogate becomes U+FFFD
  }
  return out;
}

std::string tolower(std::string_view text) {
  std::u32string letters = runes(text);
  for (char32_t& rune : letters) rune = LowerRune(rune);
  return narrow(letters);
}

void tolower(std::string& text) { text = tolower(std::string_view(text)); }

namespace Private_ns {
std::string const& NativeName(std::string const& utf8Name) noexcept { return utf8Name; }
}  // namespace Private_ns

}  // namespace utf8
