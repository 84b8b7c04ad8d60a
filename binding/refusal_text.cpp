#include "refusal_text.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace EngineBinding_ns {

namespace {

constexpr std::size_t RefusalBufferSize = 400;

}  // namespace

char const* StoreRefusal(std::string_view utf8Text) noexcept {
  static std::array<char, RefusalBufferSize> buffer{};
  std::size_t length = std::min(utf8Text.size(), buffer.size() - 1);
  // Back off continuation bytes so that a character is never cut in half.
  if (length < utf8Text.size())
    while (length > 0 && (static_cast<unsigned char>(utf8Text[length]) & 0xC0) == 0x80) --length;
  std::memcpy(buffer.data(), utf8Text.data(), length);
  buffer[length] = '\0';
  return buffer.data();
}

}  // namespace EngineBinding_ns
