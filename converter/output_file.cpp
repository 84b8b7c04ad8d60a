#include "output_file.h"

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

}  // namespace Private_ns

using namespace Private_ns;

void ExistsAlreadyNR(std::string const& path) {
  throw std::runtime_error("The output file " + path + " exists already; give --force to replace it");
}

CompletedOnlyOutputFile::CompletedOnlyOutputFile(std::string path, FileBeside_ns::Placing placing)
    : finalPath(std::move(path)), placing(placing) {
  auto const [descriptor, name] = FileBeside_ns::CreateFileBeside(finalPath, ".partial-");
  if (descriptor < 0)
    throw std::runtime_error("Could not create a file beside " + finalPath + ": " + std::strerror(errno));
  temporaryPath = name;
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
  if (!written || !closed || !FileBeside_ns::PutInPlace(temporaryPath, finalPath, placing)) {
    int const error = errno;
    unlink(temporaryPath.c_str());
    ForgetOnSignal();
    if (error == EEXIST) ExistsAlreadyNR(finalPath);
    throw std::runtime_error("Could not write " + finalPath + ": " + std::strerror(error));
  }
  ForgetOnSignal();
}

}  // namespace Converter_ns
