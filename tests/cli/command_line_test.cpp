// The command line: what each subcommand takes, and every line that cannot
// be run refused with a message that says why.
#include <gtest/gtest.h>

#include "command_line.h"

namespace {

using Cli_ns::Invocation;
using Cli_ns::ParseCommandLine;
using Cli_ns::Subcommand;
using Cli_ns::UsageError;

TEST(CommandLine, TakesEachSubcommandWithItsOptions) {
  Invocation const blocks = ParseCommandLine({"blocks", "a.csw", "--json", "b.tap"});
  EXPECT_EQ(blocks.subcommand, Subcommand::Blocks);
  EXPECT_EQ(blocks.files, (std::vector<std::string>{"a.csw", "b.tap"}));
  EXPECT_TRUE(blocks.json);

  Invocation const tzx = ParseCommandLine({"tzx", "a.wav", "-o", "out.tzx", "--force", "--low", "600", "--high", "4000",
                                           "--remove-phase-shift", "--signature", "Me"});
  EXPECT_EQ(tzx.subcommand, Subcommand::TZX);
  EXPECT_EQ(tzx.output, "out.tzx");
  EXPECT_TRUE(tzx.force);
  EXPECT_EQ(tzx.conversion.lowFrequency, 600);
  EXPECT_EQ(tzx.conversion.highFrequency, 4000);
  EXPECT_TRUE(tzx.conversion.removePhaseShift);
  EXPECT_EQ(tzx.conversion.signature, "Me");

  Invocation const convert = ParseCommandLine({"convert", "x.wav"});
  EXPECT_EQ(convert.conversion.lowFrequency, 1000);
  EXPECT_EQ(convert.conversion.highFrequency, std::nullopt) << "picked from the recording";
  EXPECT_FALSE(convert.force);
  EXPECT_EQ(ParseCommandLine({"convert", "x.wav", "--high", "4000", "--high", "auto"}).conversion.highFrequency,
            std::nullopt);

  EXPECT_TRUE(ParseCommandLine({"--help"}).help);
  EXPECT_TRUE(ParseCommandLine({"colour", "--help"}).help);
}

struct Refusal {
  std::vector<std::string> arguments;
  char const* message;
};

class CommandLineRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(CommandLineRefusal, SaysWhy) {
  try {
    ParseCommandLine(GetParam().arguments);
    FAIL() << "accepted";
  } catch (UsageError const& error) {
    EXPECT_STREQ(error.what(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineRefusal,
    testing::Values(
        Refusal{{}, "No subcommand given"}, Refusal{{"decode", "a.csw"}, "Unknown subcommand 'decode'"},
        Refusal{{"blocks"}, "No file given to blocks"},
        Refusal{{"info", "--json", "a.csw"}, "Option --json does not go with info"},
        Refusal{{"colour", "-o", "x", "a.csw"}, "Option -o does not go with colour"},
        Refusal{{"tzx", "a.csw", "-o"}, "-o needs a value"},
        Refusal{{"tzx", "a.csw", "b.csw", "-o", "x.tzx"}, "-o takes one tape at a time"},
        Refusal{{"convert", "a.wav", "--low", "0"}, "--low needs a frequency in Hz from 1 to 32767, not '0'"},
        Refusal{{"convert", "a.wav", "--high", "40000"},
                "--high needs a frequency in Hz from 1 to 32767 or auto, not '40000'"},
        Refusal{{"convert", "a.wav", "--high", "4k"},
                "--high needs a frequency in Hz from 1 to 32767 or auto, not '4k'"},
        Refusal{{"convert", "a.wav", "--low", "auto"}, "--low needs a frequency in Hz from 1 to 32767, not 'auto'"},
        Refusal{{"blocks", "a.csw", "--verbose"}, "Option --verbose does not go with blocks"}));

}  // namespace
