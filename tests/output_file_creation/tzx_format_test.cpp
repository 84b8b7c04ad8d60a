// The TZX file layer: the header it creates, the bytes of each block it
// writes, which existing files it reopens, and what it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "output_file_creation/tzx_format/tzx_format.h"
#include "tape_generator.h"
#include "tzx_test_bytes.h"
#include "tzxlist.h"

namespace {

using namespace OutputFileCreation_ns::TZXFormat_ns;
using Private_ns::TZXBlock0x11Param;
using Private_ns::TZXBlock0x14Param;
using TapeGenerator_ns::Bytes;
using TZXFiles_ns::Concatenated;
using TZXFiles_ns::Header;
using TZXFiles_ns::UTF16;

// The message of the std::exception of type Failure that work raises.
template <class Failure>
std::string FailureOf(std::function<void()> const& work) {
  try {
    work();
  } catch (Failure const& failure) {
    return failure.what();
  } catch (std::exception const& other) {
    return std::string("wrong exception kind: ") + other.what();
  }
  return "nothing raised";
}

class TZXFormatFile : public testing::Test {
 protected:
  TapeGenerator_ns::TemporaryDirectory directory;
  std::string const path = directory.File("out.tzx");
  TZXFormat tzx;

  void Open() const { tzx.Open(UTF16(path).c_str()); }
  Bytes FileBytes() const { return TapeGenerator_ns::ReadFile(path); }
};

TEST_F(TZXFormatFile, CreatesANewFileWithThe120Header) {
  Open();
  EXPECT_EQ(tzx.MajorVersion(), 1);
  EXPECT_EQ(tzx.MinorVersion(), 20);
  EXPECT_FALSE(tzx.Close()) << "a close that wrote everything reports no failure";
  EXPECT_EQ(FileBytes(), Header);
  EXPECT_EQ(tzx.MajorVersion(), 0);
  EXPECT_EQ(tzx.MinorVersion(), 0);
}

TEST_F(TZXFormatFile, GivesAnExistingEmptyFileTheHeader) {
  TapeGenerator_ns::WriteFile(path, {});
  Open();
  tzx.Close();
  EXPECT_EQ(FileBytes(), Header);
}

struct BlockCase {
  char const* name;
  std::function<void(TZXFormat const&)> write;
  Bytes expected;
  friend void PrintTo(BlockCase const& c, std::ostream* out) { *out << c.name; }
};

class BlockBytes : public TZXFormatFile, public testing::WithParamInterface<BlockCase> {};

TEST_P(BlockBytes, FollowTheHeaderExactly) {
  Open();
  GetParam().write(tzx);
  EXPECT_FALSE(tzx.Close());
  EXPECT_EQ(FileBytes(), Concatenated(Header, GetParam().expected));
}

std::string const Text255(255, 'x');

Bytes TextBlock255() { return Concatenated({0x30, 0xFF}, Bytes(Text255.begin(), Text255.end())); }

INSTANTIATE_TEST_SUITE_P(
    TZXFormat, BlockBytes,
    testing::Values(
        BlockCase{"StopTheTape", [](TZXFormat const& t) { t.WriteSimpleBlock(0x20); }, {0x20, 0x00, 0x00}},
        BlockCase{
            "StopTheTapeIf48K", [](TZXFormat const& t) { t.WriteSimpleBlock(0x2A); }, {0x2A, 0x00, 0x00, 0x00, 0x00}},
        BlockCase{"HighSignalLevel",
                  [](TZXFormat const& t) { t.WriteChunk0x2B(SignalLevel::High); },
                  {0x2B, 0x01, 0x00, 0x00, 0x00, 0x01}},
        BlockCase{"LowSignalLevel",
                  [](TZXFormat const& t) { t.WriteChunk0x2B(SignalLevel::Low); },
                  {0x2B, 0x01, 0x00, 0x00, 0x00, 0x00}},
        BlockCase{"Pause", [](TZXFormat const& t) { t.WriteChunk0x20(65000); }, {0x20, 0xE8, 0xFD}},
        BlockCase{"PureTone", [](TZXFormat const& t) { t.WriteChunk0x12(794, 3223); }, {0x12, 0x1A, 0x03, 0x97, 0x0C}},
        BlockCase{"PulseSequence",
                  [](TZXFormat const& t) {
                    t.WriteChunk0x13({794, 793, 794});
                  },
                  {0x13, 0x03, 0x1A, 0x03, 0x19, 0x03, 0x1A, 0x03}},
        BlockCase{"EmptyText", [](TZXFormat const& t) { t.WriteChunk0x30(""); }, {0x30, 0x00}},
        BlockCase{"Text255", [](TZXFormat const& t) { t.WriteChunk0x30(Text255); }, TextBlock255()},
        BlockCase{"PureData",
                  [](TZXFormat const& t) {
                    t.WriteChunk0x14(TZXBlock0x14Param({.fileBytes = {0xFF, 0x00, 0xA4},
                                                        .bitsInLastByte = 6,
                                                        .zeroMeanTStates = 855,
                                                        .oneMeanTStates = 1710,
                                                        .milliseconds = 1000}));
                  },
                  {0x14, 0x57, 0x03, 0xAE, 0x06, 0x06, 0xE8, 0x03, 0x03, 0x00, 0x00, 0xFF, 0x00, 0xA4}},
        BlockCase{"StandardSpeedData",
                  [](TZXFormat const& t) {
                    t.WriteChunk0x10(1000, {0x00, 0x12, 0x12});
                  },
                  {0x10, 0xE8, 0x03, 0x03, 0x00, 0x00, 0x12, 0x12}},
        BlockCase{"TurboSpeedData",
                  [](TZXFormat const& t) {
                    t.WriteChunk0x11(TZXBlock0x11Param({.fileBytes = {0x12, 0x34},
                                                        .bitsInLastByte = 8,
                                                        .zeroMeanTStates = 855,
                                                        .oneMeanTStates = 1710,
                                                        .milliseconds = 0},
                                                       {.lengthOfCarrierToneInPulses = 8063,
                                                        .meanCarrierTonePulseTStates = 2168,
                                                        .meanSyncPulseTStates1 = 667,
                                                        .meanSyncPulseTStates2 = 735}));
                  },
                  {0x11, 0x78, 0x08, 0x9B, 0x02, 0xDF, 0x02, 0x57, 0x03, 0xAE, 0x06,
                   0x7F, 0x1F, 0x08, 0x00, 0x00, 0x02, 0x00, 0x00, 0x12, 0x34}}),
    [](testing::TestParamInfo<BlockCase> const& testCase) { return std::string(testCase.param.name); });

struct OversizedDataCase {
  char const* name;
  std::function<void(TZXFormat const&, std::vector<unsigned char>)> write;
  friend void PrintTo(OversizedDataCase const& c, std::ostream* out) { *out << c.name; }
};

class OversizedData : public TZXFormatFile, public testing::WithParamInterface<OversizedDataCase> {};

TEST_P(OversizedData, IsRefusedBeforeAnyByteIsWritten) {
  Open();
  std::vector<unsigned char> const tooMany(0x1000000, 0x55);  // one more than a 3-byte length holds
  EXPECT_EQ(FailureOf<std::length_error>([&] { GetParam().write(tzx, tooMany); }),
            "The number of data bytes is greater than allowed for block 0x11 and 0x14 of the TZX file format");
  tzx.Close();
  EXPECT_EQ(FileBytes(), Header);
}

INSTANTIATE_TEST_SUITE_P(
    TZXFormat, OversizedData,
    testing::Values(OversizedDataCase{"PureData",
                                      [](TZXFormat const& t, std::vector<unsigned char> bytes) {
                                        t.WriteChunk0x14(TZXBlock0x14Param({.fileBytes = std::move(bytes),
                                                                            .bitsInLastByte = 8,
                                                                            .zeroMeanTStates = 855,
                                                                            .oneMeanTStates = 1710,
                                                                            .milliseconds = 0}));
                                      }},
                    OversizedDataCase{"TurboSpeedData",
                                      [](TZXFormat const& t, std::vector<unsigned char> bytes) {
                                        t.WriteChunk0x11(TZXBlock0x11Param({.fileBytes = std::move(bytes),
                                                                            .bitsInLastByte = 8,
                                                                            .zeroMeanTStates = 855,
                                                                            .oneMeanTStates = 1710,
                                                                            .milliseconds = 0},
                                                                           {.lengthOfCarrierToneInPulses = 10,
                                                                            .meanCarrierTonePulseTStates = 2168,
                                                                            .meanSyncPulseTStates1 = 667,
                                                                            .meanSyncPulseTStates2 = 735}));
                                      }}),
    [](testing::TestParamInfo<OversizedDataCase> const& testCase) { return std::string(testCase.param.name); });

struct ReopenCase {
  char const* name;
  Bytes file;
  char const* refusal;  // null when the file is accepted
  unsigned char major, minor;
  friend void PrintTo(ReopenCase const& c, std::ostream* out) { *out << c.name; }
};

class Reopening : public TZXFormatFile, public testing::WithParamInterface<ReopenCase> {};

TEST_P(Reopening, AppendsToAcceptedFilesAndNeverToRefusedOnes) {
  auto const& param = GetParam();
  TapeGenerator_ns::WriteFile(path, param.file);
  if (param.refusal) {
    EXPECT_EQ(FailureOf<std::runtime_error>([&] { Open(); }), param.refusal);
    EXPECT_EQ(tzx.MajorVersion(), 0);
    EXPECT_FALSE(tzx.Close()) << "the refused file is already closed";
    EXPECT_EQ(FailureOf<std::runtime_error>([&] { tzx.WriteSimpleBlock(0x20); }), "File writing error");
    EXPECT_EQ(FileBytes(), param.file);
    return;
  }
  Open();
  EXPECT_EQ(tzx.MajorVersion(), param.major);
  EXPECT_EQ(tzx.MinorVersion(), param.minor);
  tzx.WriteChunk0x20(1000);
  tzx.Close();
  EXPECT_EQ(FileBytes(), Concatenated(param.file, {0x20, 0xE8, 0x03}));
}

Bytes WithVersion(unsigned char major, unsigned char minor, Bytes const& blocks = {}) {
  Bytes header(Header.begin(), Header.begin() + 8);
  header.push_back(major);
  header.push_back(minor);
  return Concatenated(header, blocks);
}

INSTANTIATE_TEST_SUITE_P(
    TZXFormat, Reopening,
    testing::Values(ReopenCase{"Version110", WithVersion(1, 10, {0x12, 0x1A, 0x03, 0x97, 0x0C}), nullptr, 1, 10},
                    ReopenCase{"Version113", WithVersion(1, 13, {0x30, 0x02, 'h', 'i'}), nullptr, 1, 13},
                    ReopenCase{"Version120", WithVersion(1, 20, {0x20, 0x00, 0x00}), nullptr, 1, 20},
                    ReopenCase{"HeaderWithoutBlocks", WithVersion(1, 20), nullptr, 1, 20},
                    ReopenCase{"CutShortLastBlock", WithVersion(1, 20, {0x30, 0x0A, 'c', 'u', 't'}), nullptr, 1, 20},
                    ReopenCase{"CutShortInsideTheLengthField", WithVersion(1, 20, {0x18, 0x06, 0x00}), nullptr, 1, 20},
                    ReopenCase{"Version200", WithVersion(2, 0), "Not a supported version of the TZX file format", 0, 0},
                    ReopenCase{"EndsAfterTheSignature", Bytes(Header.begin(), Header.begin() + 8),
                               "Not a supported version of the TZX file format", 0, 0},
                    ReopenCase{
                        "FiveBytes", {0x5A, 0x58, 0x54, 0x61, 0x70}, "Doesn't appear to be a valid TZX file", 0, 0},
                    ReopenCase{"WrongSignature",
                               {'Z', 'X', 'T', 'a', 'p', 'e', '?', 0x1A, 1, 20},
                               "Doesn't appear to be a valid TZX file",
                               0,
                               0},
                    ReopenCase{"SignatureWithoutItsEndMark",
                               {'Z', 'X', 'T', 'a', 'p', 'e', '!', 0x00, 1, 20},
                               "Doesn't appear to be a valid TZX file",
                               0,
                               0}),
    [](testing::TestParamInfo<ReopenCase> const& testCase) { return std::string(testCase.param.name); });

TEST_F(TZXFormatFile, RefusesASecondOpeningAndKeepsTheFirstFile) {
  Open();
  std::string const other = directory.File("other.tzx");
  EXPECT_EQ(FailureOf<std::runtime_error>([&] { tzx.Open(UTF16(other).c_str()); }), "A TZX file is already open");
  EXPECT_FALSE(std::filesystem::exists(other));
  tzx.WriteSimpleBlock(0x2A);
  tzx.Close();
  EXPECT_EQ(FileBytes(), Concatenated(Header, {0x2A, 0, 0, 0, 0}));
}

TEST_F(TZXFormatFile, ReportsAPathItCannotOpenInUTF8) {
  std::u16string const missingFolder = UTF16(directory.File("missing")) + u"/t\u00E0pe\u20AC.tzx";
  EXPECT_EQ(FailureOf<std::runtime_error>([&] { tzx.Open(missingFolder.c_str()); }),
            "Could not open " + directory.File("missing") + "/t\xC3\xA0pe\xE2\x82\xAC.tzx");
  EXPECT_FALSE(tzx.Close());
}

TEST_F(TZXFormatFile, OpensAUTF16PathByItsUTF8Name) {
  // U+00E0, U+20AC and U+1F4FC (a surrogate pair in UTF-16).
  std::u16string const name = UTF16(directory.Path()) + u"/t\u00E0pe\u20AC\U0001F4FC.tzx";
  tzx.Open(name.c_str());
  tzx.Close();
  EXPECT_EQ(TapeGenerator_ns::ReadFile(directory.Path() + "/t\xC3\xA0pe\xE2\x82\xAC\xF0\x9F\x93\xBC.tzx"), Header);
}

TEST_F(TZXFormatFile, WritingWithoutAnOpenFileIsAWritingError) {
  EXPECT_EQ(FailureOf<std::runtime_error>([&] { tzx.WriteChunk0x12(794, 10); }), "File writing error");
  Open();
  tzx.Close();
  EXPECT_EQ(FailureOf<std::runtime_error>([&] { tzx.WriteChunk0x30("late"); }), "File writing error");
  EXPECT_EQ(FileBytes(), Header);
}

// A block that does not fit (a full disk) is not left half written: the
// file keeps the blocks before it, is closed, and opens again.
TEST_F(TZXFormatFile, ABlockThatCannotBeWrittenWhollyLeavesTheBlocksBeforeIt) {
  Open();
  tzx.WriteChunk0x20(1000);
  Bytes const before = FileBytes();
  {
    TestSupport_ns::FileSizeLimit const limit(before.size() + 5);
    EXPECT_EQ(FailureOf<std::runtime_error>([&] { tzx.WriteChunk0x30(std::string(200, 'x')); }), "File writing error");
    EXPECT_FALSE(tzx.Close()) << "closed with the failure";
  }
  EXPECT_EQ(FileBytes(), before);
  Open();
  tzx.WriteChunk0x20(2000);
  EXPECT_FALSE(tzx.Close());
  EXPECT_EQ(FileBytes(), Concatenated(before, {0x20, 0xD0, 0x07}));
}

TEST(TZXFormatDevice, AHeaderThatCannotBeWrittenIsAWritingErrorAndClosesTheFile) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  TZXFormat tzx;
  EXPECT_EQ(FailureOf<std::runtime_error>([&] { tzx.Open(u"/dev/full"); }), "File writing error");
  EXPECT_FALSE(tzx.Close()) << "closed before the message";
}

TEST_F(TZXFormatFile, WritesBlocksThatTzxlistReads) {
  Open();
  tzx.WriteChunk0x30("Side A");
  tzx.WriteChunk0x12(2168, 8063);
  tzx.WriteChunk0x13({667, 735});
  tzx.WriteChunk0x14(TZXBlock0x14Param({.fileBytes = {0x00, 0xFF, 0x80},
                                        .bitsInLastByte = 1,
                                        .zeroMeanTStates = 855,
                                        .oneMeanTStates = 1710,
                                        .milliseconds = 1000}));
  tzx.WriteChunk0x20(2000);
  tzx.WriteChunk0x11(TZXBlock0x11Param({.fileBytes = {0xAA, 0x55},
                                        .bitsInLastByte = 8,
                                        .zeroMeanTStates = 855,
                                        .oneMeanTStates = 1710,
                                        .milliseconds = 500},
                                       {.lengthOfCarrierToneInPulses = 3223,
                                        .meanCarrierTonePulseTStates = 2168,
                                        .meanSyncPulseTStates1 = 667,
                                        .meanSyncPulseTStates2 = 735}));
  tzx.WriteSimpleBlock(0x2A);
  tzx.WriteChunk0x2B(SignalLevel::High);
  tzx.WriteSimpleBlock(0x20);
  tzx.Close();

  auto const listing = TZXPeer_ns::ListTZX(path);
  ASSERT_EQ(listing.exitCode, 0) << listing.output;
  ASSERT_EQ(listing.Types(), (std::vector<int>{0x30, 0x12, 0x13, 0x14, 0x20, 0x11, 0x2A, 0x2B, 0x20}))
      << listing.output;
  auto const& blocks = listing.blocks;
  EXPECT_TRUE(blocks[0].Has("Comment: Side A")) << listing.output;
  EXPECT_TRUE(blocks[1].Has("8063 pulses of 2168 tstates")) << listing.output;
  EXPECT_TRUE(blocks[2].Has("Pulse   0: length 667 tstates")) << listing.output;
  EXPECT_TRUE(blocks[2].Has("Pulse   1: length 735 tstates")) << listing.output;
  EXPECT_TRUE(blocks[4].Has("Length: 2000 ms")) << listing.output;
  EXPECT_TRUE(blocks[7].Has("Polarity: high")) << listing.output;
  EXPECT_TRUE(blocks[8].Has("Length: 0 ms")) << listing.output;
}

}  // namespace
