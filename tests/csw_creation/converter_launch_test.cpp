// The launch of the converter and what the engine does with its output,
// using a stand-in converter. The engine looks for `csw` in the folder of
// the running program, so each case runs a copy of this test program in a
// folder of its own, beside the converter the case needs; the copy runs
// one conversion (ChildConversion, which only the copy registers) and
// prints the export's message.
#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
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

constexpr char childCancelVariable[] = "TAPROLUX_CHILD_CANCEL_MS";
constexpr char againStart[] = "AGAIN[";

// Set: the copy converts through the export that leaves the low-pass corner
// to csw.
constexpr char childAutomaticVariable[] = "TAPROLUX_CHILD_AUTOMATIC_LOW_PASS";

// The conversion the copy runs, of the WAV file its parent names. When its
// parent asks for a cancel, another thread cancels after that many
// milliseconds, and a second conversion follows with a converter that works.
class ChildConversion : public ::testing::Test {
 public:
  explicit ChildConversion(std::string wav) : wav(std::move(wav)) {}
  void TestBody() override {
    char const* cancelAfter = std::getenv(childCancelVariable);
    std::thread canceller;
    if (cancelAfter != nullptr)
      canceller = std::thread([milliseconds = std::atoi(cancelAfter)] {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        TestHost_ns::TheEngine().CSWFileCreatorCancelConversion();
      });
    Report(resultStart);
    if (!canceller.joinable()) return;
    canceller.join();
    setenv("TAPROLUX_TEST_CONVERTER", "extra:0", 1);
    Report(againStart);
  }

 private:
  void Report(char const* start) const {
    auto const& engine = TestHost_ns::TheEngine();
    char const* message = std::getenv(childAutomaticVariable) != nullptr
                              ? engine.CSWFileCreatorCreateCSWFileWithAutomaticLowPass(wav.c_str(), 600, 0, "tester")
                              : engine.CSWFileCreatorCreateCSWFile(wav.c_str(), 600, 4000, 0, "tester");
    std::printf("%s%s]\n", start, message == nullptr ? "OK" : message);
  }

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

// Runs conversions of tapes/game.wav in copies of this program.
class ChildProcessConversions : public ::testing::Test {
 protected:
  // The copy's result (what follows `start` in its output).
  std::string ConvertInACopy(LaunchCase const& c, std::vector<std::string> environment = {},
                             char const* start = resultStart) {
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
    environment.push_back(std::string(childWavVariable) + "=" + tapes() + "/game.wav");
    environment.push_back("TAPROLUX_TEST_CONVERTER=" + c.mode);
    auto const run = TestSupport_ns::RunProgram(program, {"--gtest_filter=ChildConversion.RunsTheExport"}, environment);
    EXPECT_EQ(run.exitCode, 0) << run.standardOutput << run.standardError;
    output = run.standardOutput;
    return Result(start);
  }
  std::string Result(char const* start) const {
    std::size_t const at = output.find(start);
    if (at == std::string::npos) return "no result: " + output;
    std::size_t const from = at + std::string(start).size();
    return output.substr(from, output.find("]\n", from) - from);
  }
  std::string tapes() const { return folder.File("tapes"); }

  TapeGenerator_ns::TemporaryDirectory const folder;
  std::string output;
};

class ConverterLaunchTest : public ChildProcessConversions, public ::testing::WithParamInterface<LaunchCase> {};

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

// The converter gets the high-pass and the low-pass corner asked for, or
// `-FHauto` from the export that leaves the corner to csw; either way its
// output becomes the final file.
struct ArgumentsCase {
  char const* name;
  bool automatic;
  std::vector<std::string> filters;
};

class ConverterArgumentsTest : public ChildProcessConversions, public ::testing::WithParamInterface<ArgumentsCase> {};

TEST_P(ConverterArgumentsTest, CarryTheFiltersOfTheExport) {
  auto const& c = GetParam();
  std::string const recorded = folder.File("arguments.txt");
  std::vector<std::string> environment;
  if (c.automatic) environment.push_back(std::string(childAutomaticVariable) + "=1");
  EXPECT_EQ(ConvertInACopy(LaunchCase{c.name, Converter::StandIn, "record:" + recorded, ""}, environment), "OK");
  std::ifstream in(recorded);
  std::vector<std::string> filters;
  for (std::string line; std::getline(in, line);) filters.push_back(line);
  EXPECT_EQ(filters, c.filters);
  EXPECT_EQ(TestSupport_ns::ReadCswFile(tapes() + "/game.csw").totalPulses, 1000u);
  EXPECT_EQ(Entries(tapes()), (std::set<std::string>{"game.wav", "game.csw"}));
}

INSTANTIATE_TEST_SUITE_P(Exports, ConverterArgumentsTest,
                         ::testing::Values(ArgumentsCase{"fixedLowPass", false, {"-FL600", "-FH4000"}},
                                           ArgumentsCase{"automaticLowPass", true, {"-FL600", "-FHauto"}}),
                         [](auto const& info) { return std::string(info.param.name); });

// A cancel from another thread while csw runs ends csw at once, removes
// what it had written, keeps the older CSW file byte for byte, and the next
// conversion runs normally.
TEST_F(ChildProcessConversions, ACancelEndsTheConverterAndLeavesTheOlderFile) {
  std::string const pidFile = folder.File("converter.pid");
  std::filesystem::create_directory(tapes());
  TapeGenerator_ns::Bytes const older{'o', 'l', 'd', 7};
  TapeGenerator_ns::WriteFile(tapes() + "/game.csw", older);
  auto const start = std::chrono::steady_clock::now();
  EXPECT_EQ(ConvertInACopy(LaunchCase{"slow", Converter::StandIn, "sleep:" + pidFile, ""},
                           {std::string(childCancelVariable) + "=500"}),
            "The conversion was cancelled");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << "the converter sleeps a minute";
  EXPECT_EQ(Result(againStart), "OK");

  pid_t converter = 0;
  std::ifstream(pidFile) >> converter;
  ASSERT_GT(converter, 0) << "the stand-in never ran";
  EXPECT_EQ(kill(converter, 0), -1) << "the stand-in still runs";
  EXPECT_EQ(errno, ESRCH);
  EXPECT_EQ(Entries(tapes()), (std::set<std::string>{"game.wav", "game.csw"}));
  EXPECT_EQ(TestSupport_ns::ReadCswFile(tapes() + "/game.csw").totalPulses, 1000u) << "the second conversion's";
}

}  // namespace
}  // namespace CswCreationTest_ns
