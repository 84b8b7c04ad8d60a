#include "output_file_creation/tzx_format/tzx_block_walk.h"

#include <optional>

#include "streams/stream_convenience.h"

namespace OutputFileCreation_ns::TZXFormat_ns::Private_ns {

namespace {

using StreamConvenience_ns::Private_ns::ReadErrorNR;

// After a read that met the end of the file: any other failure as well is
// a reading error.
void CheckOnlyTheEndWasMet(std::istream const& stream) {
  if (stream.bad() || !stream.eof()) ReadErrorNR();
}

bool IsEnd(int byte) { return byte == std::istream::traits_type::eof(); }

std::optional<unsigned long long> ReadLengthField(std::istream& stream, int fieldBytes) {
  unsigned long long value = 0;
  for (int index = 0; index < fieldBytes; ++index) {
    int const byte = stream.get();
    if (IsEnd(byte)) {
      CheckOnlyTheEndWasMet(stream);
      return std::nullopt;
    }
    value |= static_cast<unsigned long long>(byte) << (8 * index);
  }
  return value;
}

// The body length of the block whose ID was just read, or nothing when the
// file ends first.
std::optional<unsigned long long> ReadBodyLength(std::istream& stream, unsigned char blockID) {
  BodyLengthRule const rule = BodyLengthRules[blockID];
  if (!stream.ignore(rule.skip) || stream.eof()) {
    CheckOnlyTheEndWasMet(stream);
    return std::nullopt;
  }
  auto const field = ReadLengthField(stream, rule.fieldBytes);
  if (!field) return std::nullopt;
  return rule.multiplier * *field + rule.addend;
}

std::streamoff EndPosition(std::istream& stream) {
  std::streampos const here = stream.tellg();
  std::streamoff const end = stream.seekg(0, std::ios::end).tellg();
  if (!stream.seekg(here)) ReadErrorNR();
  return end;
}

}  // namespace

TZXBlockWalk::TZXBlockWalk(std::istream& stream) : stream(stream), end(EndPosition(stream)) {}

std::optional<std::streamoff> TZXBlockWalk::NextBlock() {
  if (finished) return std::nullopt;
  int const blockID = stream.get();
  if (IsEnd(blockID)) {
    CheckOnlyTheEndWasMet(stream);
    Finish();
    return std::nullopt;
  }
  std::streamoff const bodyStart = stream.tellg();
  auto const bodyLength = ReadBodyLength(stream, static_cast<unsigned char>(blockID));
  // A block that ends at or past the end of the file is the last one.
  if (!bodyLength || *bodyLength >= static_cast<unsigned long long>(end - bodyStart)) Finish();
  else if (!stream.seekg(bodyStart + static_cast<std::streamoff>(*bodyLength))) ReadErrorNR();
  return bodyStart - 1;
}

void TZXBlockWalk::Finish() {
  finished = true;
  stream.clear();
}

void WalkBlocksToTheEnd(std::istream& stream) {
  for (TZXBlockWalk walk(stream); walk.NextBlock();) {
  }
}

}  // namespace OutputFileCreation_ns::TZXFormat_ns::Private_ns
