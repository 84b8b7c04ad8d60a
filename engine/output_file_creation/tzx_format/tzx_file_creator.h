// The TZX writer the engine's exports drive: it keeps one TZX file open
// between the export that opens it and the export that closes it, and
// appends the blocks the user asks for, in that order.
#pragma once

#include <memory>

#include "block_finder/found_block.h"
#include "host_interface/host_interface.h"
#include "tape_information/tape_information.h"

namespace OutputFileCreation_ns::TZXFormat_ns {

class TZXFileCreator {
 public:
  // The host is handed on to the analyses the writer runs.
  TZXFileCreator(TapeInformation_ns::TapeInformation const& tapeInformation, HostInterface_ns::HostInterface& host);
  ~TZXFileCreator();
  TZXFileCreator(TZXFileCreator&&) noexcept;
  TZXFileCreator& operator=(TZXFileCreator&&) noexcept;
  TZXFileCreator(TZXFileCreator const&) = delete;
  TZXFileCreator& operator=(TZXFileCreator const&) = delete;

  void ProcessFileOpening(char16_t const* path) const;
  // Closing when no file is open does nothing.
  void CloseFile() const;
  bool IsFileOpen() const noexcept;

  // At most 255 characters, written byte for byte.
  void WriteTextDescription(char const* text) const;
  void WriteStopTheTape() const;
  void WriteStop48K() const;
  void WriteHighSignalLevel() const;
  void WriteLowSignalLevel() const;

  // Each writes one range of coloured pulses as one block, or refuses it
  // and leaves the file as it was.
  void WriteGap(TapeInformation_ns::PulseIterRange const& range) const;
  void WritePureTone(TapeInformation_ns::PulseIterRange const& range) const;
  void WriteSequenceOfPulses(TapeInformation_ns::PulseIterRange const& range) const;
  void WriteBigEndianPureData(TapeInformation_ns::PulseIterRange const& range) const;
  void WriteLittleEndianPureData(TapeInformation_ns::PulseIterRange const& range) const;
  void WriteBlock11(TapeInformation_ns::PulseIterRange const& range) const;

  // Colours the found blocks as a user would, then writes each: Spectrum
  // data at the ROM's timings as a standard speed block (0x10), other
  // Spectrum data as turbo data (0x11), data without a tone as pure data
  // (0x14), tones as 0x12, undecoded data and other pulses as 0x13 (an
  // undecoded block's sync pulses too), and gaps of a second or more as
  // pauses.
  // Blocks written before a refusal stay in the file.
  void WriteFoundBlocks(BlockFinder_ns::FoundBlocks const& blocks) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace OutputFileCreation_ns::TZXFormat_ns
