// Starting a program with an argument vector (never through a shell, so no
// file name can change what runs), waiting for it with a time limit, and
// the running program's own folder.
#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "private_directory.h"

namespace Platform_ns {

struct ProgramOutcome {
  bool finishedInTime = false;  // false also when stopped on request
  bool exitedNormally = false;  // false: ended by a signal, or stopped at the time limit or on request
  bool stoppedOnRequest = false;
  int exitStatus = 0;
  int signal = 0;
};

// Thrown when the program could not be started; `Error()` is the errno value.
class ProgramStartError : public std::exception {
 public:
  explicit ProgramStartError(int error) noexcept : error(error) {}
  int Error() const noexcept { return error; }
  char const* what() const noexcept override { return "The program could not be started"; }

 private:
  int error;
};

// Runs arguments[0] with those arguments and this process's environment;
// its standard output and error go to `outputPath`. A program still running
// at the time limit, or when `stopRequested` (asked every few milliseconds
// while waiting) says so, is stopped (SIGTERM, then SIGKILL) and waited for.
ProgramOutcome RunProgram(std::vector<std::string> const& arguments, std::string const& outputPath,
                          std::chrono::milliseconds timeLimit, std::function<bool()> const& stopRequested = {});

// The folder of the running program (from /proc/self/exe), ending in '/'.
std::string ProgramDirectory();

// The engine makes its private folders as every program of the project does.
using FileBeside_ns::PrivateDirectory;

}  // namespace Platform_ns
