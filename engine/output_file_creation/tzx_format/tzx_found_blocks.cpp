// Writing the blocks the block finder found, each with the range writer a
// user would pick for it, after colouring them as the user would.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "block_finder/block_finder.h"
#include "block_finder/found_blocks_colourer.h"
#include "block_finder/spectrum_rom_timings.h"
#include "output_file_creation/tzx_format/tzx_file_creator.h"
#include "output_file_creation/tzx_format/tzx_file_creator_impl.h"
#include "pulse_colour/pulse_colour_setter.h"

namespace OutputFileCreation_ns::TZXFormat_ns {

namespace {

using BlockFinder_ns::FoundBlock;
using TapeInformation_ns::PulseRange;

constexpr long long LargestPulseSequence = 255;
constexpr long long LargestPauseMilliseconds = 65535;

PulseRange Joined(PulseRange const& first, PulseRange const& last) noexcept { return {first.Start, last.End}; }

// Single wave data play back as TZX data blocks, which send bit 7 first:
// bit 0 first data are written as the signal reads bit 7 first.
bool IsSingleWave(BlockEncoding encoding) noexcept {
  return encoding == SpectrumEncoding || encoding == SingleWaveBit0First;
}

// The T-states a standard speed block plays before its pause: the ROM's
// pilot for its flag, the sync pulses, and two pulses a bit.
double StandardBlockTStates(std::vector<unsigned char> const& bytes) {
  using namespace BlockFinder_ns;
  std::int32_t const pilotPulses = bytes.front() < FirstDataFlag ? ROMHeaderPilotPulses : ROMDataPilotPulses;
  double tStates = static_cast<double>(pilotPulses) * ROMTimings.pilotPulse + ROMTimings.sync1 + ROMTimings.sync2;
  for (unsigned const byte : bytes) {
    for (int bit = 0; bit < 8; ++bit)
      tStates += 2.0 * ((byte >> bit) & 1u ? ROMTimings.onePulse : ROMTimings.zeroPulse);
  }
  return tStates;
}

// Writes each found block with the writer a user would pick for it.
class FoundBlockWriter {
 public:
  FoundBlockWriter(TZXFileCreator const& creator, TZXFormat const& format,
                   TapeInformation_ns::TapeInformation const& tape, HostInterface_ns::HostInterface& host)
      : creator(creator), format(format), tape(tape), time(tape), setter(tape, host) {}

  void Write(FoundBlock const& block) const {
    switch (block.kind) {
      case DataBlockKind: WriteToneBlock(block); break;
      case PureDataBlockKind: WritePureData(block); break;
      case PureToneBlockKind:
        creator.WritePureTone(Iters(block.pilot));
        WriteGap(block.gap);
        break;
      case PulseSequenceBlockKind:
        WriteSequences(block.data);
        WriteGap(block.gap);
        break;
      default: WriteGap(block.gap); break;
    }
  }

 private:
  TapeInformation_ns::PulseIterRange Iters(PulseRange const& range) const noexcept {
    return TapeInformation_ns::MakeIterRangeFromIndexes(tape, range);
  }
  double Seconds(PulseRange const& range) const noexcept { return time.Duration(Iters(range)); }

  void WriteToneBlock(FoundBlock const& block) const {
    if (BlockFinder_ns::HasROMTimings(block)) return WriteStandard(block);
    if (IsSingleWave(block.encoding)) {
      ColourBit7First(block);
      return creator.WriteBlock11(Iters(Joined(block.pilot, block.gap)));
    }
    // Other machines' data, and undecoded data, as the pulses they are.
    creator.WritePureTone(Iters(block.pilot));
    if (block.sync.size() > 0) {
      format.WriteChunk0x13(
          {static_cast<unsigned short>(block.timings.sync1), static_cast<unsigned short>(block.timings.sync2)});
    }
    WriteDataAsPulses(block.data);
    WriteGap(block.gap);
  }

  void WritePureData(FoundBlock const& block) const {
    if (IsSingleWave(block.encoding)) {
      ColourBit7First(block);
      return creator.WriteBigEndianPureData(Iters(Joined(block.data, block.gap)));
    }
    WriteDataAsPulses(block.data);
    WriteGap(block.gap);
  }

  // TZX data blocks play bit 7 first: bit 0 first data are coloured as the
  // same signal read bit 7 first, as a user would before writing them.
  void ColourBit7First(FoundBlock const& block) const {
    if (block.encoding == SingleWaveBit0First) setter.CouplePulsesSpectrum(Iters(block.data));
  }

  // A user writes data TZX has no block for as sequences of pulses, after
  // colouring them so.
  void WriteDataAsPulses(PulseRange const& data) const {
    if (data.size() > 0) setter.ColourPulsesRowOfPulses(Iters(data));
    WriteSequences(data);
  }

  // The pause takes up what the recording lasted beyond the ROM's timings,
  // as a turbo block's pause takes up its rounding.
  void WriteStandard(FoundBlock const& block) const {
    double const carried = Seconds(Joined(block.pilot, block.data)) -
                           StandardBlockTStates(block.bytes) / TStatesPerSecond + Seconds(block.gap);
    long long const milliseconds = std::clamp(std::llround(carried * 1000.0), 0LL, LargestPauseMilliseconds);
    format.WriteChunk0x10(static_cast<unsigned short>(milliseconds), block.bytes);
  }

  void WriteSequences(PulseRange const& range) const {
    for (long long start = range.Start; start < range.End; start += LargestPulseSequence) {
      creator.WriteSequenceOfPulses(Iters({start, std::min(range.End, start + LargestPulseSequence)}));
    }
  }

  // Gaps shorter than half a second are no pause of whole seconds.
  void WriteGap(PulseRange const& gap) const {
    if (std::llround(Seconds(gap)) >= 1) creator.WriteGap(Iters(gap));
  }

  TZXFileCreator const& creator;
  TZXFormat const& format;
  TapeInformation_ns::TapeInformation const& tape;
  PulsesAnalysis_ns::TimeQuerier time;
  PulseColour_ns::PulseColourSetter setter;
};

}  // namespace

void TZXFileCreator::WriteFoundBlocks(BlockFinder_ns::FoundBlocks const& blocks) const {
  BlockFinder_ns::ColourFoundBlocks(impl->tapeInformation, impl->host, blocks);
  FoundBlockWriter const writer(*this, impl->tZXFormat, impl->tapeInformation, impl->host);
  for (FoundBlock const& block : blocks) writer.Write(block);
}

}  // namespace OutputFileCreation_ns::TZXFormat_ns
