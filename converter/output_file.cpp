#include "output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace Converter_ns {

namespace Private_ns {

// The one temporary file a signal handler must remove: a fixed buffer,
// because only async-signal-safe calls may read it there.
constexpr std::size_t longestPath = 4096;
char pathToRemoveOnSignal[longestPath + 1];
constexpr std::array<int, 3> interruptingSignals{SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveTemporaryAndDie(int signalNumber) {
  if (pathToRemoveOnSignal[0] != '\0') unlink(pathToRemoveOnSignal);
  std::signal(signalNumber, SIG_DFL);
  std::raise(signalNumber);
}

void RemoveOnSignal(std::string const& path) {
  if (path.size() > longestPath) return;
  std::memcpy(pathToRemoveOnSignal, path.c_str(), path.size() + 1);
  for (int signalNumber : interruptingSignals) std::signal(signalNumber, RemoveTemporaryAndDie);
}

void ForgetOnSignal() {
  for (int signalNumber : interruptingSignals) std::signal(signalNumber, SIG_DFL);
  pathToRemoveOnSignal[0] = '\0';
}

// mkstemp creates the file for its owner only; give it the permissions a
// plain new file would have.
void GiveUsualPermissions(int descriptor) {
  mode_t const mask = umask(0);
  umask(mask);
  fchmod(descriptor, 0666 & ~mask);
}

}  // namespace Private_ns

using namespace Private_ns;

CompletedOnlyOutputFile::CompletedOnlyOutputFile(std::string path)
    : finalPath(std::move(path)), temporaryPath(finalPath + ".partial-XXXXXX") {
  int const descriptor = mkstemp(temporaryPath.data());
  if (descriptor < 0)
    throw std::runtime_error("Could not create a file beside " + finalPath + ": " + std::strerror(errno));
  GiveUsualPermissions(descriptor);
  RemoveOnSignal(temporaryPath);
  stream = fdopen(descriptor, "wb");
  if (stream == nullptr) {
    close(descriptor);
    unlink(temporaryPath.c_str());
    ForgetOnSignal();
    throw std::runtime_error("Could not write " + temporaryPath);
  }
}

CompletedOnlyOutputFile::~CompletedOnlyOutputFile() {
  if (stream == nullptr) return;
  std::fclose(stream);
  unlink(temporaryPath.c_str());
  ForgetOnSignal();
}

void CompletedOnlyOutputFile::Commit() {
  bool const written = std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
  bool const closed = std::fclose(stream) == 0;
  stream = nullptr;
  if (!written || !closed || std::rename(temporaryPath.c_str(), finalPath.c_str()) != 0) {
    int const error = errno;
    unlink(temporaryPath.c_str());
    ForgetOnSignal();
    throw std::runtime_error("Could not write " + finalPath + ": " + std::strerror(error));
  }
  ForgetOnSignal();
}

}  // namespace Converter_ns
