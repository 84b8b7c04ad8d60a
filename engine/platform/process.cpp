#include "platform/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <thread>

extern char** environ;

namespace Platform_ns {

namespace {

constexpr std::chrono::milliseconds pollInterval{5};
constexpr std::chrono::milliseconds graceAfterTerminate{1000};
constexpr std::size_t longestPath = 4096;

// Waits up to `limit` for the child, or until stopRequested says so; true
// when it ended.
bool WaitFor(pid_t child, int& status, std::chrono::milliseconds limit,
             std::function<bool()> const& stopRequested = {}) {
  auto const deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    pid_t const ended = waitpid(child, &status, WNOHANG);
    if (ended == child) return true;
    if (ended < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "waitpid");
    if (std::chrono::steady_clock::now() >= deadline || (stopRequested && stopRequested())) return false;
    std::this_thread::sleep_for(pollInterval);
  }
}

void Stop(pid_t child, int& status) {
  kill(child, SIGTERM);
  if (WaitFor(child, status, graceAfterTerminate)) return;
  kill(child, SIGKILL);
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

class SpawnActions {
 public:
  explicit SpawnActions(std::string const& outputPath) {
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions); }
  SpawnActions(SpawnActions const&) = delete;
  SpawnActions& operator=(SpawnActions const&) = delete;
  posix_spawn_file_actions_t const* Get() const noexcept { return &actions; }

 private:
  posix_spawn_file_actions_t actions;
};

}  // namespace

ProgramOutcome RunProgram(std::vector<std::string> const& arguments, std::string const& outputPath,
                          std::chrono::milliseconds timeLimit, std::function<bool()> const& stopRequested) {
  std::vector<char*> argv;
  for (auto const& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  SpawnActions const actions(outputPath);
  pid_t child = 0;
  int const started = posix_spawn(&child, argv[0], actions.Get(), nullptr, argv.data(), environ);
  if (started != 0) throw ProgramStartError(started);

  ProgramOutcome outcome;
  int status = 0;
  bool const ended = WaitFor(child, status, timeLimit, stopRequested);
  if (!ended) {
    outcome.stoppedOnRequest = stopRequested && stopRequested();
    Stop(child, status);
    return outcome;
  }
  outcome.finishedInTime = true;
  outcome.exitedNormally = WIFEXITED(status);
  outcome.exitStatus = outcome.exitedNormally ? WEXITSTATUS(status) : 0;
  outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return outcome;
}

std::string ProgramDirectory() {
  char path[longestPath + 1];
  ssize_t const length = readlink("/proc/self/exe", path, longestPath);
  if (length <= 0) return {};
  std::string const program(path, static_cast<std::size_t>(length));
  std::size_t const slash = program.rfind('/');
  return slash == std::string::npos ? std::string() : program.substr(0, slash + 1);
}

}  // namespace Platform_ns
