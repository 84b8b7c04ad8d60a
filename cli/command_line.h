// taprolux-cli's command line: one subcommand, its files, and options.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Cli_ns {

enum class Subcommand { Info, Blocks, TZX, Colour, Convert };

struct ConversionOptions {
  // The window's starting value for the high-pass; the low-pass corner is
  // picked from the recording (above its fastest waves) unless given.
  std::int16_t lowFrequency = 1000;
  std::optional<std::int16_t> highFrequency;
  bool removePhaseShift = false;
  std::string signature = "taprolux-cli";
};

struct Invocation {
  Subcommand subcommand = Subcommand::Info;
  std::vector<std::string> files;
  bool json = false;
  bool force = false;
  std::optional<std::string> output;  // tzx -o
  ConversionOptions conversion;
  bool help = false;
};

// A command line this program cannot run; exit status 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// argv without the program name. Throws UsageError.
Invocation ParseCommandLine(std::vector<std::string> const& arguments);
std::string HelpText();

}  // namespace Cli_ns
