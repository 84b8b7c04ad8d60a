// The TZX path arrives as UTF-16; files are opened by their UTF-8 name.
#pragma once

#include <string>

namespace OutputFileCreation_ns::TZXFormat_ns::Private_ns {

// NUL-terminated UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string PathToUTF8(char16_t const* path);

}  // namespace OutputFileCreation_ns::TZXFormat_ns::Private_ns
