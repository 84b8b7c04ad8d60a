// taprolux-cli on recordings made by another tool: Debian's tape2wav plays
// a TZX file of standard, turbo and pure data blocks at the usual sampling
// rates; the command line converts and scans the WAV directly, every data
// block comes back byte-exact, and the TZX file it writes is read by
// tzxlist and tapeconv with every data block equal to the original.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_blocks.h"
#include "run_program.h"
#include "tape_generator.h"
#include "tzx_source.h"
#include "tzxlist.h"

namespace {

using FileBlocks_ns::Hex;
using TestSupport_ns::ProgramRun;
using TZXSource_ns::Bytes;

// As a user converts Spectrum recordings: the README's suggestion, with the
// low-pass corner picked from the recording, and with a fixed one.
std::vector<std::string> const SpectrumFilters{"--low", "600"};
std::vector<std::string> const FixedFilters{"--low", "600", "--high", "4000"};

class CliOnTape2wavRecordings : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(TAPE2WAV_PROGRAM)) GTEST_SKIP() << "tape2wav (fuse-emulator-utils) is not installed";
    TapeGenerator_ns::WriteFile(folder.File("source.tzx"), source.file);
    ProgramRun const played = TestSupport_ns::RunProgram(
        TAPE2WAV_PROGRAM, {"-r", std::to_string(GetParam()), folder.File("source.tzx"), wav});
    ASSERT_EQ(played.exitCode, 0) << played.standardError;
  }

  ProgramRun Cli(std::vector<std::string> arguments, std::vector<std::string> const& filters = SpectrumFilters) const {
    arguments.insert(arguments.end(), filters.begin(), filters.end());
    return TestSupport_ns::RunProgram(CLI_PROGRAM, arguments);
  }

  TapeGenerator_ns::TemporaryDirectory folder;
  TZXSource_ns::TZXSource const source = TZXSource_ns::MakeSource();
  std::string const wav = folder.File("tape.wav");
};

TEST_P(CliOnTape2wavRecordings, EveryDataBlockComesBackByteExact) {
  ProgramRun const run = Cli({"blocks", "--json", wav});
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  std::string const& json = run.standardOutput;
  std::size_t from = 0;
  for (Bytes const& block : source.dataBlocks) {
    std::size_t const at = json.find("\"bytes\": \"" + Hex(block) + '"', from);
    ASSERT_NE(at, std::string::npos) << "block of " << block.size() << " bytes, in order\n" << json;
    from = at;
  }
  EXPECT_NE(json.find("\"kind\": \"pure data\""), std::string::npos);
  EXPECT_NE(json.find("\"bitsInLastByte\": 5"), std::string::npos);
  EXPECT_EQ(json.find("\"checksum\": \"bad\""), std::string::npos);
  EXPECT_NE(json.find("\"name\": \"found"), std::string::npos);
}

TEST_P(CliOnTape2wavRecordings, TheWrittenTZXIsReadByThePeersWithEveryDataBlockEqual) {
  std::string const written = folder.File("found.tzx");
  ProgramRun const run = Cli({"tzx", wav, "-o", written}, FixedFilters);
  ASSERT_EQ(run.exitCode, 0) << run.standardError;

  TZXPeer_ns::Listing const listing = TZXPeer_ns::ListTZX(written);
  ASSERT_EQ(listing.exitCode, 0) << listing.output;
  std::vector<int> dataTypes;
  for (int type : listing.Types())
    if (type == 0x10 || type == 0x11 || type == 0x14) dataTypes.push_back(type);
  EXPECT_EQ(dataTypes, (std::vector<int>{0x10, 0x10, 0x11, 0x14, 0x10})) << listing.output;

  std::string const tap = folder.File("back.tap");
  ProgramRun const back = TestSupport_ns::RunProgram(TAPECONV_PROGRAM, {written, tap});
  ASSERT_EQ(back.exitCode, 0) << back.standardError;
  EXPECT_EQ(TZXPeer_ns::TAPBlocks(TapeGenerator_ns::ReadFile(tap)), source.dataBlocks);
  // The recording was converted in a private folder: nothing else is left.
  EXPECT_FALSE(std::filesystem::exists(folder.File("tape.csw")));
}

INSTANTIATE_TEST_SUITE_P(Rates, CliOnTape2wavRecordings, testing::Values(22050, 44100, 48000),
                         [](auto const& info) { return std::to_string(info.param) + "Hz"; });

}  // namespace
