// An output file that appears under its name only when it is complete: it
// is written under a temporary name in the same folder and renamed into
// place by Commit(). Destroyed uncommitted, or interrupted by SIGINT, SIGTERM
// or SIGHUP, it removes the temporary file.
#pragma once

#include <cstdio>
#include <string>

namespace Converter_ns {

class CompletedOnlyOutputFile {
 public:
  explicit CompletedOnlyOutputFile(std::string finalPath);
  ~CompletedOnlyOutputFile();
  CompletedOnlyOutputFile(CompletedOnlyOutputFile const&) = delete;
  CompletedOnlyOutputFile& operator=(CompletedOnlyOutputFile const&) = delete;

  std::FILE* Stream() const { return stream; }
  void Commit();

 private:
  std::string finalPath;
  std::string temporaryPath;
  std::FILE* stream = nullptr;
};

}  // namespace Converter_ns
