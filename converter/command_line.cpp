#include "command_line.h"

#include <charconv>
#include <string_view>

#include "shared_text.h"

namespace Converter_ns {

namespace Private_ns {

constexpr std::string_view lowPrefix = "-FL";
constexpr std::string_view highPrefix = "-FH";
constexpr std::string_view automaticHigh = "-FHauto";
constexpr std::string_view forceOption = "--force";

int FilterValue(std::string_view argument, std::string_view prefix) {
  if (!argument.starts_with(prefix))
    throw UsageError("Expected " + std::string(prefix) + "<value> but got \"" + std::string(argument) + "\"");
  std::string_view const digits = argument.substr(prefix.size());
  int value = 0;
  auto const [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
    throw UsageError("The filter value in \"" + std::string(argument) + "\" is not a whole number");
  return value;
}

std::optional<int> HighFilterValue(std::string_view argument) {
  if (argument == automaticHigh) return std::nullopt;
  return FilterValue(argument, highPrefix);
}

// With fewer than three arguments the filters may be left out; what is
// given must still come in the order of the full form.
ConversionRequest ShortForm(int argc, char const* const* argv) {
  std::string_view const last = argv[argc - 1];
  if (last.starts_with(lowPrefix) || last.starts_with(highPrefix) || last.starts_with("--"))
    throw UsageError("Expected -FL<low> -FH<high> <wav path>");
  ConversionRequest request;
  if (argc == 3) {
    std::string_view const filter = argv[1];
    if (filter.starts_with(lowPrefix)) request.lowFilterHz = FilterValue(filter, lowPrefix);
    else request.highFilterHz = HighFilterValue(filter);
  }
  request.wavPath = last;
  return request;
}

}  // namespace Private_ns

CommandLine ParseCommandLine(int argc, char const* const* argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--help") return ShowHelp{};
  if (argc == 2 && std::string_view(argv[1]) == "--version") return ShowVersion{};
  // --force may come first; the rest is the full form or a short one.
  bool const force = argc >= 2 && std::string_view(argv[1]) == Private_ns::forceOption;
  int const shift = force ? 1 : 0;
  int const count = argc - shift;
  char const* const* const arguments = argv + shift;
  if (count < 2 || count > 4) throw UsageError("Expected [--force] -FL<low> -FH<high> <wav path>");
  ConversionRequest request;
  if (count == 4) {
    request.lowFilterHz = Private_ns::FilterValue(arguments[1], Private_ns::lowPrefix);
    request.highFilterHz = Private_ns::HighFilterValue(arguments[2]);
    request.wavPath = arguments[3];
  } else {
    request = Private_ns::ShortForm(count, arguments);
  }
  request.replaceExistingOutput = force;
  if (request.wavPath.empty()) throw UsageError("The WAV path is empty");
  return request;
}

std::string UsageText() {
  return "Usage: csw -FL<low> -FH<high> <wav path>\n"
         "       csw [-FL<low>] [-FH<high> | -FHauto] <wav path>\n"
         "       csw --force -FL<low> -FH<high> <wav path> (or a form above)\n"
         "       csw --help | --version\n"
         "\n"
         "Converts a WAV recording of a cassette tape into a CSW version 2 file\n"
         "(Z-RLE) named after it: the path minus its last three characters,\n"
         "followed by \"csw\" (tape.wav gives tape.csw).\n"
         "\n"
         "  --force    replace that file when it exists already; without it, an\n"
         "             existing file is left alone and nothing is converted\n"
         "  -FL<low>   high-pass corner in Hz, below which hum and rumble are cut;\n"
         "             a DC offset is always removed, even with 0 or less;\n"
         "             600 when left out\n"
         "  -FH<high>  low-pass corner in Hz, above which hiss is cut; half the\n"
         "             sampling rate or more turns the low-pass off\n"
         "  -FHauto    the low-pass corner picked from the recording, above its\n"
         "             fastest waves (also when -FH is left out)\n"
         "\n"
         "Reads RIFF WAV files: PCM with 8, 16, 24 or 32-bit samples or 32-bit\n"
         "float, mono or stereo (the channels are mixed), plain or extensible.\n"
         "Edges are found by a trigger whose hysteresis follows the signal's\n"
         "amplitude, so noise, hum, level changes and amplifier phase shift do\n"
         "not make false pulses; a first pass measures the tape's level, so\n"
         "hiss in stretches far below it stays one long pulse. The output\n"
         "appears only when it is complete.\n";
}

std::string VersionText() { return std::string("csw (Taprolux) ") + CSW_CONVERTER_VERSION + "\n"; }

std::string OutputPathFor(std::string const& wavPath) {
  auto const outputPath = SharedText_ns::WithLastThreeCharactersReplaced(wavPath, "csw");
  if (!outputPath) throw UsageError("The WAV path \"" + wavPath + "\" is too short to name an output file");
  return *outputPath;
}

}  // namespace Converter_ns
