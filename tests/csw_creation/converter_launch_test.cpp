// The launch of the converter and what the engine does with its output,
// using a stand-in converter. The engine looks for `csw` in the folder of
// the running program, so each case runs a copy of this test program in a
// folder of its own, beside the converter the case needs; the copy runs
// one conversion (ChildConversion, which only the copy registers) and
// prints the export's message.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "csw_file.h"
#include "csw_test_files.h"
#include "run_program.h"
#include "tape_generator.h"
#include "test_host.h"

namespace CswCreationTest_ns {
namespace {

constexpr char childWavVariable[] = "TAPROLUX_CHILD_WAV";
constexpr char resultStart[] = "RESULT[";

// The conversion the copy runs, of the WAV file its parent names.
class ChildConversion : public ::testing::Test {
 public:
  explicit ChildConversion(std::string wav) : wav(std::move(wav)) {}
  void TestBody() override {
    char const* message = TestHost_ns::TheEngine().CSWFileCreatorCreateCSWFile(wav.c_str(), 600, 4000, 0, "tester");
    std::printf("%s%s]\n", resultStart, message == nullptr ? "OK" : message);
  }

 private:
  std::string wav;
};

// Registered only in a copy started by ConverterLaunchTest, so that the
// suite never lists it.
[[maybe_unused]] bool const childConversionRegistered = [] {
  char const* wav = std::getenv(childWavVariable);
  if (wav == nullptr) return false;
  ::testing::RegisterTest("ChildConversion", "RunsTheExport", nullptr, nullptr, __FILE__, __LINE__,
                          [path = std::string(wav)]() -> ChildConversion* { return new ChildConversion(path); });
  return true;
}();

enum class Converter { None, StandIn, NotAProgram };

struct LaunchCase {
  char const* name;
  Converter converter;
  std::string mode;  // for the stand-in
  std::string message;
  std::uint32_t pulses = 0;  // in the final file, when it converts
};

class ConverterLaunchTest : public ::testing::TestWithParam<LaunchCase> {
 protected:
  // Runs the conversion of tapes/game.wav in a copy of this program.
  std::string ConvertInACopy(LaunchCase const& c) {
    namespace fs = std::filesystem;
    std::string const program = folder.File("taprolux-test");
    fs::copy_file(fs::read_symlink("/proc/self/exe"), program);
    if (c.converter == Converter::StandIn) fs::copy_file(TEST_CONVERTER, folder.File("csw"));
    if (c.converter == Converter::NotAProgram) {
      TapeGenerator_ns::WriteFile(folder.File("csw"),
                                  {'n', 'o', 't', ' ', 'a', ' ', 'p', 'r', 'o', 'g', 'r', 'a', 'm'});
      fs::permissions(folder.File("csw"), fs::perms::owner_all);
    }
    fs::create_directory(tapes());
    TestSupport_ns::WriteWav(tapes() + "/game.wav", TapeSignal());
    auto const run = TestSupport_ns::RunProgram(
        program, {"--gtest_filter=ChildConversion.RunsTheExport"},
        {std::string(childWavVariable) + "=" + tapes() + "/game.wav", "TAPROLUX_TEST_CONVERTER=" + c.mode});
    EXPECT_EQ(run.exitCode, 0) << run.standardOutput << run.standardError;
    std::size_t const start = run.standardOutput.find(resultStart);
    if (start == std::string::npos) return "no result: " + run.standardOutput;
    std::size_t const from = start + sizeof resultStart - 1;
    return run.standardOutput.substr(from, run.standardOutput.find("]\n", from) - from);
  }
  std::string tapes() const { return folder.File("tapes"); }

  TapeGenerator_ns::TemporaryDirectory const folder;
};

TEST_P(ConverterLaunchTest, EndsWithTheConvertersOutputOrItsFailure) {
  auto const& c = GetParam();
  EXPECT_EQ(ConvertInACopy(c), c.message);
  std::set<std::string> expected{"game.wav"};
  if (c.message == "OK") {
    expected.insert("game.csw");
    auto const csw = TestSupport_ns::ReadCswFile(tapes() + "/game.csw");
    EXPECT_EQ(csw.totalPulses, c.pulses);
    EXPECT_EQ(csw.pulses.size(), c.pulses);
  }
  // Nothing of the conversion is left behind, whatever the outcome.
  EXPECT_EQ(Entries(tapes()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Converters, ConverterLaunchTest,
    ::testing::Values(
        LaunchCase{"totalTooLow", Converter::StandIn, "extra:3", "OK", 1003},
        LaunchCase{"totalTooHigh", Converter::StandIn, "extra:-3", "OK", 997},
        LaunchCase{"totalRight", Converter::StandIn, "extra:0", "OK", 1000},
        LaunchCase{"failing", Converter::StandIn, "fail", "csw failed with exit status 4: the recording is unreadable"},
        LaunchCase{"writingNothing", Converter::StandIn, "silent",
                   "Could not rename temporary CSW file.  errno value is 2"},
        LaunchCase{"missing", Converter::None, "", "csw must be in the same directory as Taprolux"},
        LaunchCase{"notAProgram", Converter::NotAProgram, "",
                   "csw is not a program for this machine.  A csw built for this Linux system is required."}),
    [](auto const& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace CswCreationTest_ns
