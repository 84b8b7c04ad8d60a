#include "opened_tape.h"

#include <stdexcept>

#include "test_host.h"

namespace TestSupport_ns {

std::string OpenTapeFile(TapeGenerator_ns::TemporaryDirectory const& folder, std::string const& name,
                         TapeGenerator_ns::Bytes const& bytes) {
  std::string const path = TapeGenerator_ns::WriteTapeFile(folder, name, bytes);
  FileOpeningResult const result = TestHost_ns::OpenTape(path);
  if (result.errorMessage != nullptr) throw std::runtime_error(result.errorMessage);
  return path;
}

std::string OpenPulsesAsCSW(TapeGenerator_ns::TemporaryDirectory const& folder, std::string const& name,
                            TapeGenerator_ns::Pulses const& pulses, std::uint32_t samplingRate) {
  TapeGenerator_ns::CSWOptions options;
  options.samplingRate = samplingRate;
  return OpenTapeFile(folder, name, TapeGenerator_ns::MakeCSW(pulses, options));
}

void CloseTape() {
  FileOpeningResult const result = TestHost_ns::OpenTape("no tape.none");
  if (result.errorMessage == nullptr) throw std::logic_error("a tape without a known extension opened");
}

}  // namespace TestSupport_ns
