#include "quality_support.h"

#include <cmath>
#include <sstream>

#include "run_program.h"
#include "test_host.h"

namespace CswQualityTest_ns {

namespace {

// Opens the CSW file named after the WAV file through the engine.
DecoderTests_ns::Pulses OpenTheCSWFile(std::string const& wavPath, std::string& failure) {
  std::string const cswPath = wavPath.substr(0, wavPath.size() - 3) + "csw";
  FileOpeningResult const opened = TestHost_ns::OpenTape(cswPath);
  if (opened.errorMessage != nullptr) {
    failure = opened.errorMessage;
    return {};
  }
  return TestHost_ns::Host().chartValues;
}

}  // namespace

DecoderTests_ns::Pulses ConvertAndOpen(std::string const& wavPath, std::string const& filters, std::string& failure) {
  std::istringstream split(filters);
  std::string low, high;
  split >> low >> high;
  auto const run = TestSupport_ns::RunProgram(CSW_PROGRAM, {low, high, wavPath});
  if (run.exitCode != 0) {
    failure = "csw: " + run.standardError;
    return {};
  }
  return OpenTheCSWFile(wavPath, failure);
}

DecoderTests_ns::Pulses ConvertWithTheEngineAndOpen(std::string const& wavPath, bool removePhaseShift,
                                                    std::string& failure) {
  char const* message = TestHost_ns::TheEngine().CSWFileCreatorCreateCSWFile(wavPath.c_str(), 600, 4000,
                                                                             removePhaseShift ? 1 : 0, "quality test");
  if (message != nullptr) {
    failure = message;
    return {};
  }
  return OpenTheCSWFile(wavPath, failure);
}

std::int64_t PointNearest(DecoderTests_ns::Pulses const& pulses, double sample) {
  double start = 0.0;
  std::int64_t best = 0;
  double bestDistance = std::fabs(sample);
  for (std::size_t point = 0; point < pulses.size(); ++point) {
    start += static_cast<double>(pulses[point]);
    if (std::fabs(start - sample) < bestDistance) {
      bestDistance = std::fabs(start - sample);
      best = static_cast<std::int64_t>(point) + 1;
    }
  }
  return best;
}

}  // namespace CswQualityTest_ns
