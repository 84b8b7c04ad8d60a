#include "pulse_colour/point_colours_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include "colour_basics/colour_runs.h"
#include "file_beside.h"
#include "streams/gz_stream.h"
#include "streams/stream_convenience.h"
#include "streams/type_conversion.h"

namespace PulseColour_ns::Private_ns {

namespace {

using TapeInformation_ns::TapeInformation;

[[noreturn]] void CouldNotBeOpenedNR() { throw std::runtime_error("The colours file could not be opened"); }
[[noreturn]] void WritingErrorNR() { throw std::runtime_error("Point colours file writing error"); }
[[noreturn]] void NotFullyWrittenNR() { throw std::runtime_error("The colours file is not fully written"); }
[[noreturn]] void ReadingErrorNR() { throw std::runtime_error("Point colours file reading error"); }
[[noreturn]] void IncorrectHeaderNR() {
  throw std::runtime_error("File header has an incorrect number of point colours");
}
[[noreturn]] void IncorrectQuantityNR() {
  throw std::runtime_error("Incorrect number of point colours read from file");
}

// Ends the host's indication of the file operation exactly once: when the
// work says so, or on the way out of a failure, before it is reported.
class FinishWithUsingPointColours {
 public:
  explicit FinishWithUsingPointColours(HostInterface_ns::HostInterface& host) noexcept : host(host) {}
  FinishWithUsingPointColours(FinishWithUsingPointColours const&) = delete;
  FinishWithUsingPointColours& operator=(FinishWithUsingPointColours const&) = delete;
  ~FinishWithUsingPointColours() { Now(); }
  void Now() noexcept {
    if (finished) return;
    finished = true;
    host.UIFinishWithUsingPointColours();
  }

 private:
  HostInterface_ns::HostInterface& host;
  bool finished = false;
};

// The new file while it is written: made beside the colours file under a
// name of its own, never through a name someone else could have planted (a
// link to another file); removed unless it replaced the colours file.
class TemporaryColoursFile {
 public:
  explicit TemporaryColoursFile(std::string colours)
      : colours(std::move(colours)), file(FileBeside_ns::CreateFileBeside(this->colours, ".saving-")) {
    if (file.descriptor < 0) CouldNotBeOpenedNR();
  }
  TemporaryColoursFile(TemporaryColoursFile const&) = delete;
  TemporaryColoursFile& operator=(TemporaryColoursFile const&) = delete;
  ~TemporaryColoursFile() {
    if (!replaced) std::remove(file.path.c_str());
  }
  // The stream takes the file over, and closes it.
  int TakeDescriptor() noexcept { return std::exchange(file.descriptor, -1); }
  void ReplaceColoursFile() {
    if (!FileBeside_ns::PutInPlace(file.path, colours, FileBeside_ns::Placing::ReplaceAnyFile)) CouldNotBeOpenedNR();
    replaced = true;
  }

 private:
  std::string colours;
  FileBeside_ns::NewFile file;
  bool replaced = false;
};

void CheckATapeIsOpen(TapeInformation const& tape) {
  if (tape.FileKind() == NoFile) TapeInformation_ns::Private_ns::NoTapeFileIsOpenNR();
}

// The colours are gathered into blocks, one host call per point, and each
// block written at once.
void WriteColours(GZStream_ns::ogzstream& stream, TapeInformation const& tape) {
  StreamConvenience_ns::OutputU32<char> writeU32(stream, &WritingErrorNR);
  writeU32(static_cast<std::uint32_t>(tape.NumberOfPulses()));
  std::array<std::uint8_t, 16384> block{};
  std::size_t filled = 0;
  auto const writeBlock = [&] {
    stream.write(reinterpret_cast<char const*>(block.data()), static_cast<std::streamsize>(filled));
    if (stream.fail()) WritingErrorNR();
    filled = 0;
  };
  for (auto colour = tape.DataStartColourIter(); colour != tape.DataEndColourIter(); ++colour) {
    auto const bytes = TypeConversion_ns::S32ToArrayOf4UnsignedCharLittleEndianHoldingS32(*colour);
    std::copy(bytes.begin(), bytes.end(), block.begin() + static_cast<std::ptrdiff_t>(filled));
    filled += bytes.size();
    if (filled == block.size()) writeBlock();
  }
  if (filled > 0) writeBlock();
}

// Reads the file's 4-byte fields a block at a time. A final fragment of
// fewer than 4 bytes is no field; a failed read raises.
class FieldReader {
 public:
  explicit FieldReader(GZStream_ns::igzstream& stream) noexcept : stream(stream) {}

  // False at the end of the file.
  bool Next(std::array<std::uint8_t, 4>& field) {
    if (filled - position < field.size() && !Refill()) return false;
    std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(position), field.size(), field.begin());
    position += field.size();
    return true;
  }

 private:
  bool Refill() {
    std::size_t const kept = filled - position;
    std::copy(block.begin() + static_cast<std::ptrdiff_t>(position),
              block.begin() + static_cast<std::ptrdiff_t>(filled), block.begin());
    stream.read(reinterpret_cast<char*>(block.data() + kept), static_cast<std::streamsize>(block.size() - kept));
    if (stream.bad()) ReadingErrorNR();
    filled = kept + static_cast<std::size_t>(stream.gcount());
    position = 0;
    return filled >= 4;
  }

  GZStream_ns::igzstream& stream;
  std::array<std::uint8_t, 16384> block{};
  std::size_t position = 0, filled = 0;
};

// Reads the colours to the end of the file, merging equal neighbours into
// runs; returns how many colours were read. Stops once there are more than
// the tape has, which is already a mismatch.
long long ReadColourRuns(FieldReader& reader, long long pulses, ColourRunContainer& runs) {
  std::array<std::uint8_t, 4> field{};
  if (!reader.Next(field)) return 0;
  std::int32_t colour = TypeConversion_ns::ArrayOf4Unsigned8BitLittleEndianHoldingS32ToS32(field);
  long long quantity = 1, count = 1;
  while (count <= pulses && reader.Next(field)) {
    ++count;
    std::int32_t const next = TypeConversion_ns::ArrayOf4Unsigned8BitLittleEndianHoldingS32ToS32(field);
    if (next == colour) {
      ++quantity;
      continue;
    }
    runs.PushBack({colour, quantity});
    colour = next;
    quantity = 1;
  }
  runs.PushBack({colour, quantity});
  return count;
}

}  // namespace

void SavePointColours(TapeInformation const& tape, HostInterface_ns::HostInterface& host) {
  host.UIStartSavingPointColours();
  FinishWithUsingPointColours finish(host);
  CheckATapeIsOpen(tape);
  TemporaryColoursFile file(tape.PathAndNameWithColoursFileExtention());
  GZStream_ns::ogzstream stream;
  stream.open(file.TakeDescriptor());
  if (!stream.is_open()) CouldNotBeOpenedNR();
  WriteColours(stream, tape);
  stream.flush();
  finish.Now();
  if (stream.fail()) NotFullyWrittenNR();
  stream.close();
  if (stream.fail()) NotFullyWrittenNR();
  file.ReplaceColoursFile();
}

void LoadPointColours(TapeInformation const& tape, HostInterface_ns::HostInterface& host) {
  FinishWithUsingPointColours finish(host);
  CheckATapeIsOpen(tape);
  GZStream_ns::igzstream stream(tape.PathAndNameWithColoursFileExtention());
  if (!stream.is_open()) CouldNotBeOpenedNR();
  host.UIStartLoadingPointColours();

  // A file that ends inside its header is as unreadable as a damaged one.
  FieldReader reader(stream);
  std::array<std::uint8_t, 4> header{};
  if (!reader.Next(header)) ReadingErrorNR();
  long long const pulses = tape.NumberOfPulses();
  if (TypeConversion_ns::ArrayOf4Unsigned8BitLittleEndianHoldingU32ToU32(header) != pulses) IncorrectHeaderNR();

  ColourRunContainer runs;
  long long const read = ReadColourRuns(reader, pulses, runs);
  stream.close();
  if (read != pulses) IncorrectQuantityNR();
  runs.SendToGUI(host);
  finish.Now();
}

}  // namespace PulseColour_ns::Private_ns
