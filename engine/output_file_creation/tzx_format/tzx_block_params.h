// The values of the data blocks 0x14 (pure data) and 0x11 (turbo speed
// data), gathered by the range writers before a block is written. Pulse
// lengths are T-states of a 3.5 MHz Z80; the fields are as wide as the
// block's fields, so whoever fills them checks that the values fit first.
// The values arrive in structs with named fields, filled with designated
// initialisers, so that timings of the same type cannot be swapped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace OutputFileCreation_ns::TZXFormat_ns::Private_ns {

// The data of a block, as blocks 0x11 and 0x14 both hold it.
struct PureDataValues {
  std::vector<unsigned char> fileBytes;
  std::int8_t bitsInLastByte;     // 1 to 8
  std::uint16_t zeroMeanTStates;  // each pulse of a 0 bit
  std::uint16_t oneMeanTStates;   // each pulse of a 1 bit
  std::uint16_t milliseconds;     // the pause after the block
};

// What a turbo speed data block plays before its data.
struct CarrierToneAndSyncValues {
  std::uint16_t lengthOfCarrierToneInPulses;
  std::uint16_t meanCarrierTonePulseTStates;
  std::uint16_t meanSyncPulseTStates1;
  std::uint16_t meanSyncPulseTStates2;
};

class TZXBlock0x14Param {
 public:
  explicit TZXBlock0x14Param(PureDataValues values) noexcept : values(std::move(values)) {}

  std::vector<unsigned char> const& FileBytes() const noexcept { return values.fileBytes; }
  std::int8_t BitsInLastByte() const noexcept { return values.bitsInLastByte; }
  std::uint16_t ZeroMeanTStates() const noexcept { return values.zeroMeanTStates; }
  std::uint16_t OneMeanTStates() const noexcept { return values.oneMeanTStates; }
  std::uint16_t Milliseconds() const noexcept { return values.milliseconds; }
  std::size_t NumberOfDataBytes() const noexcept { return values.fileBytes.size(); }

 private:
  PureDataValues values;
};

class TZXBlock0x11Param : public TZXBlock0x14Param {
 public:
  TZXBlock0x11Param(PureDataValues data, CarrierToneAndSyncValues toneAndSync) noexcept
      : TZXBlock0x14Param(std::move(data)), toneAndSync(toneAndSync) {}

  std::uint16_t LengthOfCarrierToneInPulses() const noexcept { return toneAndSync.lengthOfCarrierToneInPulses; }
  std::uint16_t MeanCarrierTonePulseTStates() const noexcept { return toneAndSync.meanCarrierTonePulseTStates; }
  std::uint16_t MeanSyncPulseTStates1() const noexcept { return toneAndSync.meanSyncPulseTStates1; }
  std::uint16_t MeanSyncPulseTStates2() const noexcept { return toneAndSync.meanSyncPulseTStates2; }

 private:
  CarrierToneAndSyncValues toneAndSync;
};

}  // namespace OutputFileCreation_ns::TZXFormat_ns::Private_ns
