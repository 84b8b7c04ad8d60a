// What one WAV to CSW conversion is asked to do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace OutputFileCreation_ns::CSWFormat_ns {

enum class ShouldChangePhase : std::uint8_t { KeepThePhase = 1, RemoveThePhaseShift = 2 };

// The low-pass corner in Hz, or none when csw picks it from the recording.
using LowPassCorner = std::optional<std::int16_t>;

class CSWFileCreatorConfiguration {
 public:
  CSWFileCreatorConfiguration(std::string samplesFileAndDirectory, std::string signature,
                              std::pair<std::int16_t, LowPassCorner> frequencies, ShouldChangePhase changePhase)
      : samplesFileAndDirectory(std::move(samplesFileAndDirectory)),
        signature(std::move(signature)),
        frequencies(frequencies),
        changePhase(changePhase) {}

  std::string const& SamplesFileAndDirectory() const noexcept { return samplesFileAndDirectory; }
  std::string const& Signature() const noexcept { return signature; }
  // (low, high) filter values for the converter.
  std::pair<std::int16_t, LowPassCorner> QueryFrequencies() const noexcept { return frequencies; }
  bool QueryChangePhase() const noexcept { return changePhase == ShouldChangePhase::RemoveThePhaseShift; }

 private:
  std::string samplesFileAndDirectory;
  std::string signature;
  std::pair<std::int16_t, LowPassCorner> frequencies;
  ShouldChangePhase changePhase;
};

}  // namespace OutputFileCreation_ns::CSWFormat_ns
