// The export frame: versions and the binding of the host callbacks.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "run_program.h"
#include "test_host.h"

namespace {

using TestSupport_ns::RunProgram;

std::string PartialHost(char const* name) { return std::string(PARTIAL_HOSTS_DIR) + "/" + name; }

TEST(ExportFrame, AnswersVersion44Point0BeforeAnyBinding) {
  // A fresh load, without SetExeHandle: the versions need no callbacks.
  void* engine = dlopen(TAPROCORE_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(engine, nullptr);
  auto major = reinterpret_cast<decltype(&::MajorVersion)>(dlsym(engine, "MajorVersion"));
  auto minor = reinterpret_cast<decltype(&::MinorVersion)>(dlsym(engine, "MinorVersion"));
  ASSERT_NE(major, nullptr);
  ASSERT_NE(minor, nullptr);
  EXPECT_EQ(major(), 44);
  EXPECT_EQ(minor(), 0);
}

TEST(ExportFrame, SetExeHandleReturnsNullWhenEveryCallbackIsThere) {
  auto const& engine = TestHost_ns::TheEngine();
  EXPECT_EQ(engine.SetExeHandle(dlopen(nullptr, RTLD_NOW)), nullptr);
  EXPECT_EQ(engine.SetExeHandle(dlopen(nullptr, RTLD_NOW)), nullptr) << "binding again is allowed";
  EXPECT_EQ(engine.MajorVersion(), 44);
}

struct MissingCallbackCase {
  char const* host;
  char const* expectedMessage;
  char const* reportedThrough;  // "stderr" or "UIShowMessage"
  friend void PrintTo(MissingCallbackCase const& c, std::ostream* out) { *out << c.host; }
};

class MissingCallback : public testing::TestWithParam<MissingCallbackCase> {};

TEST_P(MissingCallback, EndsTheProcessWithExitCode0AfterTheMessage) {
  auto const& param = GetParam();
  auto const run = RunProgram(PartialHost(param.host));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.standardOutput.find("SetExeHandle returned"), std::string::npos) << "SetExeHandle must not return";
  std::string const& channel = std::string(param.reportedThrough) == "stderr" ? run.standardError : run.standardOutput;
  std::string const expected = std::string(std::string(param.reportedThrough) == "stderr" ? "" : "UIShowMessage: ") +
                               param.expectedMessage + "\n";
  EXPECT_EQ(channel, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, MissingCallback,
    testing::Values(MissingCallbackCase{"host_without_step_progress_bar",
                                        "Could not find required function UIStepProgressBar in Taprolux.", "stderr"},
                    MissingCallbackCase{"host_without_enter_value_in_chart",
                                        "Could not find required function UIEnterValueInChart in Taprolux.", "stderr"},
                    MissingCallbackCase{"host_with_message_box_without_step_progress_bar",
                                        "Could not find required function UIStepProgressBar in Taprolux.",
                                        "UIShowMessage"}),
    [](testing::TestParamInfo<MissingCallbackCase> const& testCase) { return std::string(testCase.param.host); });

TEST(ExportFrame, ACompleteCHostBindsAndGetsNull) {
  auto const run = RunProgram(PartialHost("host_complete"));
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.standardOutput, "SetExeHandle returned null\n");
  EXPECT_EQ(run.standardError, "");
}

}  // namespace
