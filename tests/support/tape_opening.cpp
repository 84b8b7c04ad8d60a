#include "tape_opening.h"

namespace TestSupport_ns {

TapeOpening::TapeOpening() { TestHost_ns::TheEngine(); }

FileOpeningResult TapeOpening::Open(std::string const& name, TapeGenerator_ns::Bytes const& bytes) {
  std::string const path = TapeGenerator_ns::WriteTapeFile(directory, name, bytes);
  TestHost_ns::Host().Reset();
  return TestHost_ns::OpenTape(path);
}

std::string TapeOpening::MessageOf(FileOpeningResult const& result) {
  return result.errorMessage != nullptr ? result.errorMessage : "";
}

}  // namespace TestSupport_ns
