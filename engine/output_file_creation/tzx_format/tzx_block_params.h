// The values of the data blocks 0x14 (pure data) and 0x11 (turbo speed
// data), gathered by the range writers before a block is written. Pulse
// lengths are T-states of a 3.5 MHz Z80; the fields are as wide as the
// block's fields, so whoever fills them checks that the values fit first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace OutputFileCreation_ns::TZXFormat_ns::Private_ns {

class TZXBlock0x14Param {
 public:
  TZXBlock0x14Param(std::vector<unsigned char> fileBytes, std::int8_t bitsInLastByte, std::uint16_t zeroMeanTStates,
                    std::uint16_t oneMeanTStates, std::uint16_t milliseconds) noexcept
      : fileBytes(std::move(fileBytes)),
        bitsInLastByte(bitsInLastByte),
        zeroMeanTStates(zeroMeanTStates),
        oneMeanTStates(oneMeanTStates),
        milliseconds(milliseconds) {}

  std::vector<unsigned char> const& FileBytes() const noexcept { return fileBytes; }
  std::int8_t BitsInLastByte() const noexcept { return bitsInLastByte; }
  std::uint16_t ZeroMeanTStates() const noexcept { return zeroMeanTStates; }
  std::uint16_t OneMeanTStates() const noexcept { return oneMeanTStates; }
  std::uint16_t Milliseconds() const noexcept { return milliseconds; }
  std::size_t NumberOfDataBytes() const noexcept { return fileBytes.size(); }

 private:
  std::vector<unsigned char> fileBytes;
  std::int8_t bitsInLastByte;
  std::uint16_t zeroMeanTStates;
  std::uint16_t oneMeanTStates;
  std::uint16_t milliseconds;
};

class TZXBlock0x11Param : public TZXBlock0x14Param {
 public:
  TZXBlock0x11Param(std::vector<unsigned char> fileBytes, std::int8_t bitsInLastByte, std::uint16_t zeroMeanTStates,
                    std::uint16_t oneMeanTStates, std::uint16_t milliseconds,
                    std::uint16_t lengthOfCarrierToneInPulses, std::uint16_t meanCarrierTonePulseTStates,
                    std::uint16_t meanSyncPulseTStates1, std::uint16_t meanSyncPulseTStates2) noexcept
      : TZXBlock0x14Param(std::move(fileBytes), bitsInLastByte, zeroMeanTStates, oneMeanTStates, milliseconds),
        lengthOfCarrierToneInPulses(lengthOfCarrierToneInPulses),
        meanCarrierTonePulseTStates(meanCarrierTonePulseTStates),
        meanSyncPulseTStates1(meanSyncPulseTStates1),
        meanSyncPulseTStates2(meanSyncPulseTStates2) {}

  std::uint16_t LengthOfCarrierToneInPulses() const noexcept { return lengthOfCarrierToneInPulses; }
  std::uint16_t MeanCarrierTonePulseTStates() const noexcept { return meanCarrierTonePulseTStates; }
  std::uint16_t MeanSyncPulseTStates1() const noexcept { return meanSyncPulseTStates1; }
  std::uint16_t MeanSyncPulseTStates2() const noexcept { return meanSyncPulseTStates2; }

 private:
  std::uint16_t lengthOfCarrierToneInPulses;
  std::uint16_t meanCarrierTonePulseTStates;
  std::uint16_t meanSyncPulseTStates1;
  std::uint16_t meanSyncPulseTStates2;
};

}  // namespace OutputFileCreation_ns::TZXFormat_ns::Private_ns
