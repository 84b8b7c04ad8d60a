// The converter's command line: `csw -FL<low> -FH<high> <wav path>`, either
// filter left out or the low-pass given as `-FHauto` (the corner is then
// picked from the recording), any of these after `--force`, or `--help`, or
// `--version`. Nothing else is accepted, so a mistyped call fails loudly
// instead of converting with values nobody asked for.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace Converter_ns {

struct ShowHelp {};
struct ShowVersion {};

inline constexpr int defaultLowFilterHz = 600;

struct ConversionRequest {
  int lowFilterHz = defaultLowFilterHz;
  std::optional<int> highFilterHz;  // none: picked from the recording
  std::string wavPath;
  bool replaceExistingOutput = false;  // --force
};

using CommandLine = std::variant<ShowHelp, ShowVersion, ConversionRequest>;

// A command line that does not match; the text says what was wrong.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

CommandLine ParseCommandLine(int argc, char const* const* argv);

std::string UsageText();
std::string VersionText();

// `<path minus its last three characters>csw`, counting characters as
// UTF-8 code points.
std::string OutputPathFor(std::string const& wavPath);

}  // namespace Converter_ns
