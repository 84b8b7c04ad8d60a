// The walk over the blocks of an existing TZX file: where it finds each
// block, for the block kinds whose length is found differently.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "output_file_creation/tzx_format/tzx_block_walk.h"
#include "tape_generator.h"

namespace {

using OutputFileCreation_ns::TZXFormat_ns::Private_ns::TZXBlockWalk;
using OutputFileCreation_ns::TZXFormat_ns::Private_ns::WalkBlocksToTheEnd;
using TapeGenerator_ns::Bytes;

Bytes Filler(std::size_t count) { return Bytes(count, 0xEE); }

Bytes U32(std::uint32_t value) {
  return {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
          static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
}

// The position of every block the walk finds, in order.
std::vector<std::streamoff> BlockStarts(std::istream& stream) {
  std::vector<std::streamoff> starts;
  TZXBlockWalk walk(stream);
  while (auto const start = walk.NextBlock()) starts.push_back(*start);
  return starts;
}

Bytes Join(std::vector<Bytes> const& parts) {
  Bytes joined;
  for (auto const& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

Bytes const Pause{0x20, 0xE8, 0x03};  // a 3-byte block to follow each case

struct WalkCase {
  char const* name;
  Bytes block;  // the block under test, followed in the file by Pause
  friend void PrintTo(WalkCase const& c, std::ostream* out) { *out << c.name; }
};

class BlockWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(BlockWalk, FindsTheBlockAfterIt) {
  Bytes const file = Join({GetParam().block, Pause});
  std::istringstream stream(std::string(file.begin(), file.end()));
  auto const starts = BlockStarts(stream);
  EXPECT_EQ(starts, (std::vector<std::streamoff>{0, static_cast<std::streamoff>(GetParam().block.size())}));
  EXPECT_TRUE(stream.good()) << "the walk leaves the stream ready for appending";
}

// Each block's bytes as the TZX format lays them out, lengths spelled out.
INSTANTIATE_TEST_SUITE_P(
    TZXFormat, BlockWalk,
    testing::Values(
        WalkCase{"StandardSpeedData", Join({{0x10, 0xE8, 0x03, 0x05, 0x00}, Filler(5)})},
        WalkCase{"TurboSpeedData", Join({{0x11}, Filler(15), {0x02, 0x01, 0x00}, Filler(258)})},
        WalkCase{"PureTone", {0x12, 0x78, 0x08, 0x7F, 0x1F}},
        WalkCase{"PulseSequence", {0x13, 0x02, 0x9B, 0x02, 0xDF, 0x02}},
        WalkCase{"PureData", Join({{0x14}, Filler(7), {0x03, 0x00, 0x00}, Filler(3)})},
        WalkCase{"DirectRecording", Join({{0x15}, Filler(5), {0x04, 0x00, 0x00}, Filler(4)})},
        // Blocks 0x16 and 0x17 start with the length of the rest of the block;
        // their own data length field near the end of their fixed part does
        // not count, whatever it says.
        WalkCase{"C64RomData", Join({{0x16}, U32(36 + 1), Filler(33), {0x01, 0x00, 0x00}, Filler(1)})},
        WalkCase{"C64RomDataWithUnreadDataLength", Join({{0x16}, U32(40), Filler(40)})},
        WalkCase{"C64TurboData", Join({{0x17}, U32(18 + 2), Filler(15), {0x02, 0x00, 0x00}, Filler(2)})},
        WalkCase{"C64TurboDataWithUnreadDataLength", Join({{0x17}, U32(18), Filler(18)})},
        WalkCase{"CSWRecording", Join({{0x18, 0x0A, 0x00, 0x00, 0x00}, Filler(10)})},
        WalkCase{"GeneralizedData", Join({{0x19, 0x00, 0x01, 0x00, 0x00}, Filler(256)})},
        WalkCase{"Pause", {0x20, 0x00, 0x00}}, WalkCase{"GroupStart", {0x21, 0x03, 'a', 'b', 'c'}},
        WalkCase{"GroupEnd", {0x22}}, WalkCase{"JumpToBlock", {0x23, 0x02, 0x00}},
        WalkCase{"LoopStart", {0x24, 0x02, 0x00}}, WalkCase{"LoopEnd", {0x25}},
        WalkCase{"CallSequence", {0x26, 0x02, 0x00, 0x01, 0x00, 0x02, 0x00}}, WalkCase{"ReturnFromSequence", {0x27}},
        WalkCase{"SelectBlock", Join({{0x28, 0x03, 0x00}, Filler(3)})},
        WalkCase{"StopTheTapeIf48K", {0x2A, 0x00, 0x00, 0x00, 0x00}},
        WalkCase{"SetSignalLevel", {0x2B, 0x01, 0x00, 0x00, 0x00, 0x01}},
        WalkCase{"TextDescription", {0x30, 0x02, 'h', 'i'}}, WalkCase{"Message", {0x31, 0x05, 0x02, 'h', 'i'}},
        WalkCase{"ArchiveInfo", Join({{0x32, 0x04, 0x00}, Filler(4)})},
        WalkCase{"HardwareType", Join({{0x33, 0x02}, Filler(6)})}, WalkCase{"EmulationInfo", Join({{0x34}, Filler(8)})},
        WalkCase{"CustomInfo", Join({{0x35}, Filler(16), {0x03, 0x00, 0x00, 0x00}, Filler(3)})},
        WalkCase{"Snapshot", Join({{0x40, 0x00, 0x02, 0x00, 0x00}, Filler(2)})},
        WalkCase{"Glue", Join({{0x5A}, Filler(9)})},
        WalkCase{"UnknownIDByTheExtensionRule", Join({{0x4B, 0x05, 0x00, 0x00, 0x00}, Filler(5)})}),
    [](testing::TestParamInfo<WalkCase> const& testCase) { return std::string(testCase.param.name); });

struct CutShortCase {
  char const* name;
  Bytes file;
  std::vector<std::streamoff> starts;
  friend void PrintTo(CutShortCase const& c, std::ostream* out) { *out << c.name; }
};

class CutShortWalk : public testing::TestWithParam<CutShortCase> {};

TEST_P(CutShortWalk, EndsAtTheCutWithoutAnError) {
  Bytes const& file = GetParam().file;
  std::istringstream stream(std::string(file.begin(), file.end()));
  EXPECT_EQ(BlockStarts(stream), GetParam().starts);
  EXPECT_TRUE(stream.good());
}

INSTANTIATE_TEST_SUITE_P(
    TZXFormat, CutShortWalk,
    testing::Values(CutShortCase{"NoBlocks", {}, {}},
                    CutShortCase{"BodyShorterThanItsLength", Join({Pause, {0x30, 0x0A, 'c', 'u', 't'}}), {0, 3}},
                    CutShortCase{"InsideTheLengthField", Join({Pause, {0x18, 0x06, 0x00}}), {0, 3}},
                    CutShortCase{"BeforeTheLengthField", Join({Pause, {0x11}, Filler(9)}), {0, 3}},
                    CutShortCase{"InsideTheC64BlockLength", Join({Pause, {0x16, 0x25, 0x00}}), {0, 3}},
                    CutShortCase{"C64BlockLongerThanTheFile", Join({Pause, {0x17}, U32(18 + 9), Filler(20)}), {0, 3}},
                    CutShortCase{"HugeLengthClaimed", Join({{0x19, 0xFF, 0xFF, 0xFF, 0xFF}, Filler(2)}), {0}}),
    [](testing::TestParamInfo<CutShortCase> const& testCase) { return std::string(testCase.param.name); });

}  // namespace
