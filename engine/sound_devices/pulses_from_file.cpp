#include "sound_devices/pulses_from_file.h"

#include <stdexcept>

#include "shared_text.h"

namespace SoundDevices_ns {

namespace Private_ns {

namespace {

[[noreturn]] void PulseTooLongNR() { throw std::length_error("A pulse is longer than the allowed maximum"); }

[[noreturn]] void TooManyPulsesNR() { throw std::length_error("The maximum number of pulses has been exceeded"); }

[[noreturn]] void NumberOfPulsesOutwithRangeNR() {
  throw std::length_error("Number of pulses is outwith the valid range");
}

}  // namespace

void IncorrectNumberNR(char const* what, long long difference) {
  throw std::runtime_error(what + SharedText_ns::Decimal(difference));
}

PulsesInputFileReadingLayer::PulsesInputFileReadingLayer()
    : pulsesInfo(std::make_unique<PulsesInputFileInformation>()),
      readingData(std::make_unique<PulsesInputReadingData>()) {}

PulsesInputFileReadingLayer::~PulsesInputFileReadingLayer() = default;

std::int64_t PulsesInputFileReadingLayer::GetNextPulseLength() {
  if (Finished()) return 0;
  std::int64_t const length = DoGetNextPulseLength();
  if (length == 0) return 0;
  if (length > MaximumPulseLength) PulseTooLongNR();
  AddToSamplesRead(length);
  if (readingData->numberOfPulsesRead > MaximumNumberOfPulses) TooManyPulsesNR();
  ++readingData->numberOfPulsesRead;
  return length;
}

void PulsesInputFileReadingLayer::SetNumberOfPulses(std::int64_t n) {
  if (n < 0 || n > MaximumNumberOfPulses) NumberOfPulsesOutwithRangeNR();
  pulsesInfo->numberOfPulses = n;
}

void PulsesInputFileReadingLayer::SkipTheFirstPulse() { readingData->lengthOfSkippedFirstPulse = GetNextPulseLength(); }

void PulsesInputFileReadingLayer::DoFullRewind() {
  ClearStream();
  SetReadPosition(pulsesInfo->startOfPulses);
  DoFullRewindConcreteClassPart();
}

void PulsesInputFileReadingLayer::ResetPulsesReadingData() noexcept {
  readingData->numberOfPulsesRead = 0;
  readingData->lengthOfSkippedFirstPulse = 0;
}

}  // namespace Private_ns

void PulsesFromFileInterface::DoResetInfo() {
  SoundFromFileInterface::DoResetInfo();
  ResetPulsesInformation();
}

void PulsesFromFileInterface::DoResetReadingState() {
  SoundFromFileInterface::DoResetReadingState();
  ResetPulsesReadingData();
}

void CheckNumberOfPulsesRead(PulsesFromFileInterface const& reader) {
  if (reader.NumberOfPulsesRead() == reader.NumberOfPulses()) return;
  Private_ns::IncorrectNumberNR("Incorrect number of pulses read by ",
                                reader.NumberOfPulsesRead() - reader.NumberOfPulses());
}

bool IsInitialPolarityPositive(PulsesFromFileInterface const& reader) noexcept {
  return reader.InitialPolarity() == PolarityPositive;
}

bool IsInitialPolarityNegative(PulsesFromFileInterface const& reader) noexcept {
  return reader.InitialPolarity() == PolarityNegative;
}

}  // namespace SoundDevices_ns
