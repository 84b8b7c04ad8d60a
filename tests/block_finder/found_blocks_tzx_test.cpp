// The block finder on recordings made by another tool: a TZX file of
// standard, turbo and pure data blocks (the last byte of the pure data has
// 5 bits; no silence before the first block or after the last) is played by
// Debian's tape2wav, converted by csw and scanned. Every data block comes
// back byte-exact, and the TZX file the finder writes is read by tzxlist and
// tapeconv with every data block equal to the original.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_blocks.h"
#include "run_program.h"
#include "tape_generator.h"
#include "test_host.h"
#include "tzx_source.h"
#include "tzxlist.h"

namespace {

using TapeGenerator_ns::Bytes;
using TestHost_ns::TheEngine;

using TZXSource_ns::MakeSource;
using TZXSource_ns::TZXSource;

std::string Message(char const* message) { return message == nullptr ? "" : message; }

class Tape2wavRecording : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(TAPE2WAV_PROGRAM)) GTEST_SKIP() << "tape2wav (fuse-emulator-utils) is not installed";
    TestHost_ns::Host().Reset();
  }

  // Plays the source at the rate, converts it by csw and opens it.
  void Record(TZXSource const& source) {
    TapeGenerator_ns::WriteFile(folder.File("source.tzx"), source.file);
    auto const played = TestSupport_ns::RunProgram(
        TAPE2WAV_PROGRAM, {"-r", std::to_string(GetParam()), folder.File("source.tzx"), folder.File("tape.wav")});
    ASSERT_EQ(played.exitCode, 0) << played.standardError;
    auto const converted = TestSupport_ns::RunProgram(CSW_PROGRAM, {"-FL600", "-FH4000", folder.File("tape.wav")});
    ASSERT_EQ(converted.exitCode, 0) << converted.standardError;
    FileOpeningResult const opened = TestHost_ns::OpenTape(folder.File("tape.csw"));
    ASSERT_EQ(Message(opened.errorMessage), "");
    pulses = static_cast<std::int64_t>(TestHost_ns::Host().colours.size());
  }

  std::vector<FoundBlock> FindAll() const {
    PulseRange const range{0, pulses};
    BlockFinderResult const result = TheEngine().BlockFinderFindBlocks(&range);
    EXPECT_EQ(Message(result.errorMessage), "");
    return {result.blocks, result.blocks + result.count};
  }

  // What tapeconv reads from the TZX file into a .tap file, block by block.
  std::vector<Bytes> ReadBackByTapeconv(std::string const& tzx) const {
    std::string const tap = folder.File("back.tap");
    auto const run = TestSupport_ns::RunProgram(TAPECONV_PROGRAM, {tzx, tap});
    EXPECT_EQ(run.exitCode, 0) << run.standardError;
    return TZXPeer_ns::TAPBlocks(TapeGenerator_ns::ReadFile(tap));
  }

  TapeGenerator_ns::TemporaryDirectory folder;
  std::int64_t pulses = 0;
};

std::vector<Bytes> DecodedData(std::vector<FoundBlock> const& found) {
  std::vector<Bytes> blocks;
  for (FoundBlock const& block : found) {
    if (block.encoding != NoBlockEncoding) blocks.emplace_back(block.bytes, block.bytes + block.byteCount);
  }
  return blocks;
}

TEST_P(Tape2wavRecording, EveryDataBlockComesBackByteExact) {
  TZXSource const source = MakeSource();
  Record(source);
  std::vector<FoundBlock> const found = FindAll();
  EXPECT_EQ(DecodedData(found), source.dataBlocks);
  for (FoundBlock const& block : found) {
    if (block.kind == DataBlockKind) {
      EXPECT_EQ(block.checksum, ChecksumGood);
    }
    if (block.kind == PureDataBlockKind) {
      EXPECT_EQ(block.bitsInLastByte, 5);
    }
  }
  EXPECT_STREQ(found.at(0).name, "found");
}

TEST_P(Tape2wavRecording, TheWrittenTZXIsReadByThePeersWithEveryDataBlockEqual) {
  TZXSource const source = MakeSource();
  Record(source);
  std::vector<FoundBlock> const found = FindAll();
  std::string const written = folder.File("found.tzx");
  std::u16string const path(written.begin(), written.end());
  ASSERT_EQ(Message(TheEngine().TZXFileCreatorProcessFileOpening(path.c_str())), "");
  EXPECT_EQ(Message(TheEngine().TZXFileCreatorWriteFoundBlocks()), "");
  ASSERT_EQ(Message(TheEngine().TZXFileCreatorCloseFile()), "");

  TZXPeer_ns::Listing const listing = TZXPeer_ns::ListTZX(written);
  ASSERT_EQ(listing.exitCode, 0) << listing.output;
  std::vector<int> dataTypes;
  for (int type : listing.Types()) {
    if (type == 0x10 || type == 0x11 || type == 0x14) dataTypes.push_back(type);
  }
  EXPECT_EQ(dataTypes, (std::vector<int>{0x10, 0x10, 0x11, 0x14, 0x10})) << listing.output;
  EXPECT_EQ(ReadBackByTapeconv(written), source.dataBlocks);
}

INSTANTIATE_TEST_SUITE_P(Rates, Tape2wavRecording, testing::Values(22050, 44100, 48000),
                         [](auto const& info) { return std::to_string(info.param) + "Hz"; });

}  // namespace
