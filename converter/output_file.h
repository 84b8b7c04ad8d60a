// An output file that appears under its name only when it is complete: it
// is written under a temporary name in the same folder and renamed into
// place by Commit(). Destroyed uncommitted, or interrupted by SIGINT, SIGTERM
// or SIGHUP, it removes the temporary file. Unless told to replace it, it
// leaves a file that already has the final name alone, even one that
// appears while the output is written.
#pragma once

#include <cstdio>
#include <string>

#include "file_beside.h"

namespace Converter_ns {

class CompletedOnlyOutputFile {
 public:
  CompletedOnlyOutputFile(std::string finalPath, FileBeside_ns::Placing placing);
  ~CompletedOnlyOutputFile();
  CompletedOnlyOutputFile(CompletedOnlyOutputFile const&) = delete;
  CompletedOnlyOutputFile& operator=(CompletedOnlyOutputFile const&) = delete;

  std::FILE* Stream() const { return stream; }
  void Commit();

 private:
  std::string finalPath;
  FileBeside_ns::Placing placing;
  std::string temporaryPath;
  std::FILE* stream = nullptr;
};

// "The output file <path> exists already; give --force to replace it".
[[noreturn]] void ExistsAlreadyNR(std::string const& path);

}  // namespace Converter_ns
