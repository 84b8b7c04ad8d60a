#include "command_line.h"

#include <array>
#include <charconv>
#include <limits>

namespace Cli_ns {

namespace {

struct SubcommandName {
  char const* name;
  Subcommand subcommand;
};

constexpr std::array<SubcommandName, 5> SubcommandNames{{{"info", Subcommand::Info},
                                                         {"blocks", Subcommand::Blocks},
                                                         {"tzx", Subcommand::TZX},
                                                         {"colour", Subcommand::Colour},
                                                         {"convert", Subcommand::Convert}}};

Subcommand SubcommandNamed(std::string const& name) {
  for (SubcommandName const& entry : SubcommandNames)
    if (name == entry.name) return entry.subcommand;
  throw UsageError("Unknown subcommand '" + name + "'");
}

std::int16_t Frequency(std::string const& option, std::string const& text) {
  int value = 0;
  auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value <= 0 ||
      value > std::numeric_limits<std::int16_t>::max())
    throw UsageError(option + " needs a frequency in Hz from 1 to 32767, not '" + text + "'");
  return static_cast<std::int16_t>(value);
}

// A corner in Hz, or "auto": none, so that it is picked from the recording.
std::optional<std::int16_t> HighFrequency(std::string const& option, std::string const& text) {
  if (text == "auto") return std::nullopt;
  try {
    return Frequency(option, text);
  } catch (UsageError const&) {
    throw UsageError(option + " needs a frequency in Hz from 1 to 32767 or auto, not '" + text + "'");
  }
}

// Which options each subcommand takes, beyond --force and --help.
bool Takes(Subcommand subcommand, std::string const& option) {
  bool const converts =
      subcommand == Subcommand::Convert || subcommand == Subcommand::Blocks || subcommand == Subcommand::TZX;
  if (option == "--json") return subcommand == Subcommand::Blocks;
  if (option == "-o") return subcommand == Subcommand::TZX;
  if (option == "--low" || option == "--high" || option == "--remove-phase-shift" || option == "--signature")
    return converts;
  return option == "--force";
}

class Parser {
 public:
  explicit Parser(std::vector<std::string> const& arguments) : arguments(arguments) {}

  Invocation Parse() {
    if (arguments.empty()) throw UsageError("No subcommand given");
    if (arguments[0] == "--help" || arguments[0] == "-h") return Help();
    invocation.subcommand = SubcommandNamed(arguments[0]);
    for (next = 1; next < arguments.size(); ++next) Take(arguments[next]);
    if (invocation.help) return invocation;
    if (invocation.files.empty()) throw UsageError("No file given to " + arguments[0]);
    if (invocation.output && invocation.files.size() > 1) throw UsageError("-o takes one tape at a time");
    return invocation;
  }

 private:
  Invocation Help() {
    invocation.help = true;
    return invocation;
  }

  std::string Value(std::string const& option) {
    if (++next >= arguments.size()) throw UsageError(option + " needs a value");
    return arguments[next];
  }

  void Take(std::string const& argument) {
    if (argument == "--help" || argument == "-h") {
      invocation.help = true;
    } else if (argument.size() > 1 && argument[0] == '-') {
      if (!Takes(invocation.subcommand, argument))
        throw UsageError("Option " + argument + " does not go with " + arguments[0]);
      TakeOption(argument);
    } else {
      invocation.files.push_back(argument);
    }
  }

  void TakeOption(std::string const& option) {
    auto& conversion = invocation.conversion;
    if (option == "--json") invocation.json = true;
    else if (option == "--force") invocation.force = true;
    else if (option == "--remove-phase-shift") conversion.removePhaseShift = true;
    else if (option == "-o") invocation.output = Value(option);
    else if (option == "--low") conversion.lowFrequency = Frequency(option, Value(option));
    else if (option == "--high") conversion.highFrequency = HighFrequency(option, Value(option));
    else if (option == "--signature") conversion.signature = Value(option);
  }

  std::vector<std::string> const& arguments;
  Invocation invocation;
  std::size_t next = 0;
};

}  // namespace

Invocation ParseCommandLine(std::vector<std::string> const& arguments) { return Parser(arguments).Parse(); }

std::string HelpText() {
  return R"(Usage: taprolux-cli SUBCOMMAND [OPTIONS] FILE...

Finds, decodes and verifies the blocks of whole tapes (CSW, Commodore TAP,
or WAV recordings, which are converted first), many files in one run.

Subcommands:
  info TAPE...            The summary of each tape.
                          Example: taprolux-cli info game.csw
  blocks TAPE... [--json] One line per block found: time, kind, encoding,
                          pulses, bytes, checksum and suspect pulses. --json
                          gives everything the finder reports, bytes as hex.
                          Example: taprolux-cli blocks side-a.wav --json
  tzx TAPE [-o OUT.tzx]   Writes the blocks found to a TZX file (default:
                          the tape's name with .tzx).
                          Example: taprolux-cli tzx game.csw -o game.tzx
  colour TAPE...          Colours the blocks found and writes the tape's
                          point colours file (.col), which the window reads.
                          Example: taprolux-cli colour game.csw
  convert WAV...          Converts recordings to CSW files beside them.
                          Example: taprolux-cli convert --low 600 side-a.wav

Options:
  --force                 Replace output files that exist (never without it).
  --low HZ                Low frequency filter (default 1000).
  --high HZ|auto          High frequency filter; auto (the default) picks
                          it from the recording, above its fastest waves.
                          For Spectrum tapes --low 600 suits well.
  --remove-phase-shift    Remove a -90 degree phase shift while converting.
  --signature TEXT        The creator's signature in the CSW header
                          (default taprolux-cli).
  -h, --help              This text.

Exit status: 0 when every file succeeded; 1 when any failed or had a block
with a bad checksum; 2 for a command line that cannot be run.
Errors name the file on standard error; the other files go on. Copies may
run in parallel over a folder, e.g.
  find tapes -name '*.csw' -print0 | xargs -0 -P4 -n1 taprolux-cli tzx
)";
}

}  // namespace Cli_ns
