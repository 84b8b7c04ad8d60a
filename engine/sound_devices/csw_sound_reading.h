// Hands out a CSW file's pulses one at a time, from RLE data or through the
// inflater from Z-RLE data.
#pragma once

#include <cstdint>
#include <memory>

#include "sound_devices/csw_sound_file_information.h"
#include "streams/z_stream.h"

namespace SoundDevicesConcrete_ns::Private_ns {

class CSWSoundReadingBaseMixIn : public virtual CSWSoundBaseMixIn {
 protected:
  CSWSoundReadingBaseMixIn();
  ~CSWSoundReadingBaseMixIn() override;

  // Starts inflating from the read position and takes the first fill; when
  // there is nothing to inflate the pulses have ended.
  void InitialiseAndFillZStream();
  void ResetZStreamReadingState() noexcept;
  bool EndOfPulses() const noexcept { return endOfPulses; }
  void SetEndOfPulses() noexcept { endOfPulses = true; }
  // Takes the next inflated byte; at the end of the data, marks the end of
  // the pulses. Kept inline: it runs once for every byte of pulse data.
  std::uint8_t TakeInflatedByte() {
    std::uint8_t const byte = zStream->Peek();
    if (zStream->Advance(*compressedInput)) endOfPulses = true;
    return byte;
  }

 private:
  std::unique_ptr<StreamConvenience_ns::ZStream> zStream;
  std::istream* compressedInput = nullptr;  // the file stream, which lives as long as the reader
  bool endOfPulses = false;
};

class CSWSoundReadingMixIn : public virtual CSWSoundReadingBaseMixIn, public virtual CSWSoundFileInformationMixIn {
 protected:
  std::int64_t DoGetNextPulseLength() override;
  void DoFullRewindConcreteClassPart() override;
  void DoResetReadingState() override;
  // Once the file is open, the pulses read must be the pulses it was found
  // to hold (it may have changed since). Runs whenever the pulses have all
  // been read; not while they are first counted.
  void CheckPulseCountOfVersion2();
  void SetCountingPulses(bool counting) noexcept { countingPulses = counting; }
  // Raises "Unexpected end of CSW file" when the data ended inside a pulse.
  void RefuseAPulseCutShort() const;

 private:
  std::int64_t NextRLEPulse();
  std::int64_t NextZRLEPulse();
  // The end of the pulses where a long pulse's length was cut short.
  std::int64_t EndInsideALongPulse();

  bool countingPulses = false;
};

}  // namespace SoundDevicesConcrete_ns::Private_ns
