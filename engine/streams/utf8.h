// File streams named by UTF-8 text, and the conversions between UTF-8,
// UTF-16 and UTF-32 that the engine uses.
#pragma once

#include <fstream>
#include <ios>
#include <string>
#include <string_view>

namespace utf8 {

// Malformed UTF-8 becomes one U+FFFD per offending byte, so every byte of a
// name is still accounted for.
std::u32string runes(std::string_view text);
std::u16string widen(std::string_view text);
std::string narrow(std::u32string_view text);
std::string narrow(std::u16string_view text);
// Lower-cases the ASCII and Latin-1 capitals; other runes stay as they are.
std::string tolower(std::string_view text);
void tolower(std::string& text);

namespace Private_ns {
// This platform names files by their bytes, so the UTF-8 text is the name.
std::string const& NativeName(std::string const& utf8Name) noexcept;
}  // namespace Private_ns

class ifstream : public std::ifstream {
 public:
  ifstream() = default;
  explicit ifstream(std::string const& name, std::ios_base::openmode mode = std::ios_base::in) { open(name, mode); }
  void open(std::string const& name, std::ios_base::openmode mode = std::ios_base::in) {
    std::ifstream::open(Private_ns::NativeName(name), mode | std::ios_base::in);
  }
};

class ofstream : public std::ofstream {
 public:
  ofstream() = default;
  explicit ofstream(std::string const& name, std::ios_base::openmode mode = std::ios_base::out) { open(name, mode); }
  void open(std::string const& name, std::ios_base::openmode mode = std::ios_base::out) {
    std::ofstream::open(Private_ns::NativeName(name), mode | std::ios_base::out);
  }
};

class fstream : public std::fstream {
 public:
  fstream() = default;
  explicit fstream(std::string const& name, std::ios_base::openmode mode) { open(name, mode); }
  void open(std::string const& name, std::ios_base::openmode mode) {
    std::fstream::open(Private_ns::NativeName(name), mode);
  }
};

}  // namespace utf8
