// Starting programs: the outcome of a run, the time limit, start failures.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>

#include "platform/process.h"
#include "tape_generator.h"

namespace {

using namespace std::chrono_literals;

TEST(RunProgram, ReportsExitStatusAndCollectsOutput) {
  TapeGenerator_ns::TemporaryDirectory const folder;
  auto const ok = Platform_ns::RunProgram({"/bin/echo", "a b;c"}, folder.File("out.txt"), 10s);
  EXPECT_TRUE(ok.finishedInTime);
  EXPECT_TRUE(ok.exitedNormally);
  EXPECT_EQ(ok.exitStatus, 0);
  auto const text = TapeGenerator_ns::ReadFile(folder.File("out.txt"));
  // One argument, not split or interpreted by a shell.
  EXPECT_EQ(std::string(text.begin(), text.end()), "a b;c\n");

  auto const failed = Platform_ns::RunProgram({"/bin/false"}, folder.File("out.txt"), 10s);
  EXPECT_TRUE(failed.exitedNormally);
  EXPECT_EQ(failed.exitStatus, 1);
}

TEST(RunProgram, StopsAProgramAtTheTimeLimit) {
  TapeGenerator_ns::TemporaryDirectory const folder;
  auto const start = std::chrono::steady_clock::now();
  auto const outcome = Platform_ns::RunProgram({"/bin/sleep", "30"}, folder.File("out.txt"), 200ms);
  EXPECT_FALSE(outcome.finishedInTime);
  EXPECT_FALSE(outcome.exitedNormally);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

TEST(RunProgram, StopsAProgramWhenAskedWhileWaiting) {
  TapeGenerator_ns::TemporaryDirectory const folder;
  auto const start = std::chrono::steady_clock::now();
  auto const asked = [&] { return std::chrono::steady_clock::now() - start > 100ms; };
  auto const outcome = Platform_ns::RunProgram({"/bin/sleep", "30"}, folder.File("out.txt"), 20s, asked);
  EXPECT_TRUE(outcome.stoppedOnRequest);
  EXPECT_FALSE(outcome.exitedNormally);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);

  auto const never = Platform_ns::RunProgram({"/bin/true"}, folder.File("out.txt"), 10s, [] { return false; });
  EXPECT_FALSE(never.stoppedOnRequest);
  EXPECT_TRUE(never.finishedInTime);
}

TEST(RunProgram, RaisesTheErrorOfAFailedStart) {
  TapeGenerator_ns::TemporaryDirectory const folder;
  try {
    Platform_ns::RunProgram({folder.File("missing")}, folder.File("out.txt"), 10s);
    FAIL() << "started";
  } catch (Platform_ns::ProgramStartError const& failure) {
    EXPECT_EQ(failure.Error(), ENOENT);
  }
}

TEST(PrivateDirectory, IsMadeAndRemovedWithItsFiles) {
  TapeGenerator_ns::TemporaryDirectory const parent;
  std::string path;
  {
    Platform_ns::PrivateDirectory const folder(parent.File("work-"));
    path = folder.Path();
    EXPECT_EQ(path.rfind(parent.File("work-"), 0), 0u);
    TapeGenerator_ns::WriteFile(path + "inside", {1, 2, 3});
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
