// The block finder over arbitrary pulses: the input's pulses are opened as
// a CSW file, then the blocks of the whole tape are found, coloured and
// written to a TZX file, and those of a sub-range the input chooses are
// found and coloured. A search must not fail (any signal is some blocks, if
// only pulses and gaps); its blocks must cover the searched range in order,
// each part inside its block, and their records must agree with
// themselves; a colour must land on the tape; a TZX file written and closed
// must reopen.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iterator>
#include <string>

#include "block_finder/block_finder.h"
#include "block_finder/found_blocks_colourer.h"
#include "exports/found_block_records.h"
#include "output_file_creation/tzx_format/tzx_file_creator.h"
#include "streams/utf8.h"
#include "support/pulse_input.h"
#include "support/quiet_host.h"
#include "support/scratch_folder.h"
#include "tape_generator.h"

namespace {

using ExportsFromMP_ns::Private_ns::FoundBlockRecords;
using OutputFileCreation_ns::TZXFormat_ns::TZXFileCreator;
using TapeInformation_ns::PulseRange;
using TapeInformation_ns::TapeInformation;

[[noreturn]] void Fault() { __builtin_trap(); }

bool IsOrdered(::PulseRange const& part) noexcept { return part.Start <= part.End; }

// The parts follow each other with no point between them, the data's
// suspect pulses lie in the data, in order, and there are bits in the last
// byte exactly when there are bytes.
void CheckBlock(::FoundBlock const& block) {
  ::PulseRange const parts[] = {block.pilot, block.sync, block.data, block.gap};
  for (std::size_t part = 0; part < std::size(parts); ++part) {
    if (!IsOrdered(parts[part]) || (part > 0 && parts[part].Start != parts[part - 1].End)) Fault();
  }
  if (block.gap.End <= block.pilot.Start) Fault();  // a block of no point would never end the search
  if ((block.byteCount == 0) != (block.bitsInLastByte == 0) || block.bitsInLastByte > 8) Fault();
  long long previous = block.data.Start - 1;
  for (std::int64_t suspect = 0; suspect < block.suspectCount; ++suspect) {
    long long const point = block.suspectPulses[suspect];
    if (point <= previous || point >= block.data.End) Fault();
    previous = point;
  }
}

// Every point of the range in exactly one block, the blocks in order.
void CheckBlocks(BlockFinderResult const& found, PulseRange const& range) {
  long long reached = range.Start;
  for (std::int64_t index = 0; index < found.count; ++index) {
    ::FoundBlock const& block = found.blocks[index];
    if (block.pilot.Start != reached) Fault();
    CheckBlock(block);
    reached = block.gap.End;
  }
  if (reached != range.End) Fault();
}

// As the finder's export: the range checked, the blocks found and kept.
bool FindAndCheck(TapeInformation const& tape, FuzzSupport_ns::QuietHost& host, PulseRange const& asked,
                  FoundBlockRecords& records) {
  PulseRange range{0, 0};
  try {
    range = TapeInformation_ns::MakeIndexRangeFromIters(
        tape, TapeInformation_ns::MakeCheckedIterRangeFromIndexes(tape, asked));
  } catch (std::exception const&) {
    return false;
  }
  CheckBlocks(records.Keep(BlockFinder_ns::BlockFinder(tape, host).FindBlocks(range)), range);
  return true;
}

void Colour(TapeInformation const& tape, FuzzSupport_ns::QuietHost& host, FoundBlockRecords const& records) {
  try {
    BlockFinder_ns::ColourFoundBlocks(tape, host, records.Blocks());
  } catch (std::exception const&) {
  }
  if (host.colouredOutside) Fault();
}

// Written to a new file; a file the writer closed must open again.
void WriteAndReopen(TapeInformation const& tape, FuzzSupport_ns::QuietHost& host, FoundBlockRecords const& records) {
  std::string const path = FuzzSupport_ns::Scratch().File("found.tzx");
  std::filesystem::remove(path);
  std::u16string const widePath = utf8::widen(path);
  TZXFileCreator const creator(tape, host);
  try {
    creator.ProcessFileOpening(widePath.c_str());
    creator.WriteFoundBlocks(records.Blocks());
  } catch (std::exception const&) {
  }
  try {
    creator.CloseFile();
  } catch (std::exception const&) {
    return;
  }
  TZXFileCreator const again(tape, host);
  try {
    again.ProcessFileOpening(widePath.c_str());
    again.CloseFile();
  } catch (std::exception const&) {
    std::abort();
  }
}

long long Fraction(long long pulses, std::uint16_t fraction) noexcept { return pulses * fraction / 0xFFFF; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  FuzzSupport_ns::PulseInput const input = FuzzSupport_ns::ReadPulseInput(data, size);
  if (input.pulses.empty()) return 0;
  TapeGenerator_ns::CSWOptions options;
  options.samplingRate = input.samplingRate;
  options.compression = TapeGenerator_ns::CSWCompression::RLE;  // no deflating on every run
  auto const bytes = TapeGenerator_ns::MakeCSW(input.pulses, options);
  std::string const path = FuzzSupport_ns::Scratch().Write("tape.csw", bytes.data(), bytes.size());
  FuzzSupport_ns::QuietHost host;
  TapeInformation tape(host);
  try {
    tape.ProcessFileOpening(path.c_str());
  } catch (std::exception const&) {
    return 0;
  }
  long long const pulses = tape.NumberOfPulses();
  host.colours.assign(static_cast<std::size_t>(pulses), 0x00FFFF);
  host.keepColours = true;
  FoundBlockRecords records;
  if (FindAndCheck(tape, host, {0, pulses}, records)) {
    Colour(tape, host, records);
    WriteAndReopen(tape, host, records);
  }
  if (FindAndCheck(tape, host, {Fraction(pulses, input.rangeStart), Fraction(pulses, input.rangeEnd)}, records)) {
    Colour(tape, host, records);
  }
  return 0;
}
