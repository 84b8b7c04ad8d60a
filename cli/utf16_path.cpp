#include "utf16_path.h"

#include "tape_session.h"

namespace Cli_ns {

namespace {

struct Sequence {
  unsigned char lead;  // the lead byte's bits above its payload
  unsigned char mask;  // the lead byte's payload
  int continuations;
  char32_t smallest;  // overlong forms below it are refused
};

constexpr Sequence Sequences[] = {
    {0x00, 0x7F, 0, 0}, {0xC0, 0x1F, 1, 0x80}, {0xE0, 0x0F, 2, 0x800}, {0xF0, 0x07, 3, 0x10000}};

[[noreturn]] void NotUTF8NR() { throw FileFailure("The path is not UTF-8"); }

}  // namespace

std::u16string Utf16Path(std::string_view utf8) {
  std::u16string utf16;
  for (std::size_t at = 0; at < utf8.size();) {
    auto const lead = static_cast<unsigned char>(utf8[at]);
    Sequence const* sequence = nullptr;
    for (Sequence const& candidate : Sequences)
      if ((lead & static_cast<unsigned char>(~candidate.mask)) == candidate.lead) sequence = &candidate;
    if (sequence == nullptr || utf8.size() - at <= static_cast<std::size_t>(sequence->continuations)) NotUTF8NR();
    char32_t code = lead & sequence->mask;
    for (int index = 1; index <= sequence->continuations; ++index) {
      auto const next = static_cast<unsigned char>(utf8[at + static_cast<std::size_t>(index)]);
      if ((next & 0xC0) != 0x80) NotUTF8NR();
      code = (code << 6) | (next & 0x3F);
    }
    if (code < sequence->smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) NotUTF8NR();
    if (code >= 0x10000) {
      code -= 0x10000;
      utf16 += static_cast<char16_t>(0xD800 + (code >> 10));
      utf16 += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      utf16 += static_cast<char16_t>(code);
    }
    at += static_cast<std::size_t>(sequence->continuations) + 1;
  }
  return utf16;
}

}  // namespace Cli_ns
