// A sound device whose file holds pulses: the number of pulses, the initial
// polarity, where the pulse data starts, and the limits every pulse reader
// keeps.
#pragma once

#include <cstdint>
#include <ios>
#include <memory>

#include "sound_devices/sound_from_file_layer.h"

namespace SoundDevices_ns {

// Initial polarity codes and first-pulse policies.
inline constexpr std::uint8_t PolarityPositive = 2;
inline constexpr std::uint8_t PolarityNegative = 3;
inline constexpr std::uint8_t FirstPulseNoPreference = 1;

namespace Private_ns {

struct PulsesInputFileInformation {
  std::int64_t numberOfPulses = 0;
  std::uint8_t initialPolarity = 0;
  std::streampos startOfPulses = 0;
  std::streampos endOfPulses = 0;
};

struct PulsesInputReadingData {
  std::uint8_t polarityOfTheFirstPulseToRead = FirstPulseNoPreference;
  std::int64_t numberOfPulsesRead = 0;
  std::int64_t lengthOfSkippedFirstPulse = 0;
};

class PulsesInputFileReadingLayer : public SoundFromFileInterface {
 public:
  static constexpr std::int64_t MaximumPulseLength = 0xFFFFFFFF;
  static constexpr std::int64_t MaximumNumberOfPulses = 0x3FFFFFFF;

  // The next pulse length in samples; 0 at the end.
  std::int64_t GetNextPulseLength();

  std::int64_t NumberOfPulses() const noexcept { return pulsesInfo->numberOfPulses; }
  void SetNumberOfPulses(std::int64_t n);
  std::int64_t NumberOfPulsesRead() const noexcept { return readingData->numberOfPulsesRead; }
  std::uint8_t InitialPolarity() const noexcept { return pulsesInfo->initialPolarity; }
  void SetInitialPolarityPositive() noexcept { pulsesInfo->initialPolarity = PolarityPositive; }
  void SetInitialPolarityNegative() noexcept { pulsesInfo->initialPolarity = PolarityNegative; }
  void SetStartOfPulsesPosition(std::streampos position) noexcept { pulsesInfo->startOfPulses = position; }

  // Kept and unused: the first-pulse policy is always "no preference", so
  // no reader skips a first pulse.
  void SkipTheFirstPulse();
  std::int64_t LengthOfSkippedFirstPulse() const noexcept { return readingData->lengthOfSkippedFirstPulse; }
  std::uint8_t PolarityOfTheFirstPulseToRead() const noexcept { return readingData->polarityOfTheFirstPulseToRead; }
  void SetPolarityOfTheFirstPulseToRead(std::uint8_t polarity) noexcept {
    readingData->polarityOfTheFirstPulseToRead = polarity;
  }
  void ResetFirstPulsePolicy() noexcept { readingData->polarityOfTheFirstPulseToRead = FirstPulseNoPreference; }

 protected:
  PulsesInputFileReadingLayer();
  ~PulsesInputFileReadingLayer() override;
  void DoFullRewind() override;
  virtual std::int64_t DoGetNextPulseLength() = 0;
  void ResetPulsesInformation() noexcept { *pulsesInfo = PulsesInputFileInformation{}; }
  void ResetPulsesReadingData() noexcept;

 private:
  std::unique_ptr<PulsesInputFileInformation> pulsesInfo;
  std::unique_ptr<PulsesInputReadingData> readingData;
};

}  // namespace Private_ns

class PulsesFromFileInterface : public Private_ns::PulsesInputFileReadingLayer {
 public:
  PulsesFromFileInterface& SelfRef() noexcept { return *this; }

 protected:
  void DoResetInfo() override;
  void DoResetReadingState() override;
};

// Raises "Incorrect number of pulses read by " and the difference when the
// pulses read differ from the number the file promised.
void CheckNumberOfPulsesRead(PulsesFromFileInterface const& reader);
bool IsInitialPolarityPositive(PulsesFromFileInterface const& reader) noexcept;
// Kept and unused, the counterpart of the one above.
bool IsInitialPolarityNegative(PulsesFromFileInterface const& reader) noexcept;

namespace Private_ns {
// "<what> " followed by actual - expected, as "%lld".
[[noreturn]] void IncorrectNumberNR(char const* what, long long difference);
}  // namespace Private_ns

}  // namespace SoundDevices_ns
