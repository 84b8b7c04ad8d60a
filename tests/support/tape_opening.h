// Opening generated tapes through the engine's export, for engine tests.
#pragma once

#include <string>

#include "tape_generator.h"
#include "test_host.h"

namespace TestSupport_ns {

// A temporary directory in which each test writes its tape and opens it
// through TapeInformationProcessFileOpening with a fresh test host.
class TapeOpening {
 public:
  TapeOpening();

  // Writes bytes as name and opens it; the host's record is reset first.
  FileOpeningResult Open(std::string const& name, TapeGenerator_ns::Bytes const& bytes);
  std::string Path(std::string const& name) const { return directory.File(name); }
  // The message of a failed opening ("" when it succeeded).
  static std::string MessageOf(FileOpeningResult const& result);

 private:
  TapeGenerator_ns::TemporaryDirectory directory;
};

}  // namespace TestSupport_ns
