// The text a refusing callback hands the engine.
#pragma once

#include <string_view>

namespace EngineBinding_ns {

// Stores a refusal text as the engine reads it: UTF-8, at most 399 bytes
// (never cutting a character), always terminated. Returns the buffer, which
// the next refusal overwrites.
char const* StoreRefusal(std::string_view utf8Text) noexcept;

}  // namespace EngineBinding_ns
