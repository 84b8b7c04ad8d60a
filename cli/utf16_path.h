// The engine takes TZX paths as UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace Cli_ns {

// Throws FileFailure for a path that is not UTF-8.
std::u16string Utf16Path(std::string_view utf8);

}  // namespace Cli_ns
