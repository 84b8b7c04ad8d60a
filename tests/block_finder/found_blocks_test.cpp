// The block finder on whole tapes made by the family encoders: every block
// found with its exact parts, its bytes, its checksum, its name and its
// timings, at every sampling rate, clean and with jitter; damage shows as a
// bad checksum with suspect pulses where it lies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "family_encoders.h"
#include "file_blocks.h"
#include "opened_tape.h"
#include "tape_generator.h"
#include "test_host.h"

namespace {

using namespace FamilyEncoders_ns;
using TestHost_ns::Host;
using TestHost_ns::TheEngine;

using FileBlocks_ns::Counting;
using FileBlocks_ns::HeaderOf;
using FileBlocks_ns::WithChecksum;

struct ExpectedBlock {
  FoundBlockKind kind;
  BlockEncoding encoding;
  Segment pilot, sync, data, gap;
  Bytes bytes;
  std::uint8_t bitsInLastByte;
  ChecksumVerdict checksum;
  std::string name;
};

Segment Shifted(Segment segment, std::int64_t offset) { return {segment.start + offset, segment.end + offset}; }

// Blocks laid one after another, each part where the encoder put it.
struct WholeTape {
  Pulses pulses;
  std::vector<ExpectedBlock> blocks;

  void AddBlock(EncodedTape const& encoded, Bytes const& bytes, std::string const& name = "") {
    std::int64_t const at = static_cast<std::int64_t>(pulses.size());
    pulses.insert(pulses.end(), encoded.pulses.begin(), encoded.pulses.end());
    blocks.push_back({DataBlockKind, SpectrumEncoding, Shifted(encoded.pilot, at), Shifted(encoded.sync, at),
                      Shifted(encoded.data, at), Shifted(encoded.pause, at), bytes, 8, ChecksumGood, name});
  }
  // The data waves alone, less their last cutWaves waves, then the pause.
  void AddPureData(EncodedTape const& encoded, Bytes bytes, int cutWaves) {
    std::int64_t const at = static_cast<std::int64_t>(pulses.size());
    std::int64_t const dataEnd = encoded.data.end - 2 * cutWaves;
    pulses.insert(pulses.end(), encoded.pulses.begin() + encoded.data.start, encoded.pulses.begin() + dataEnd);
    std::int64_t const gapStart = static_cast<std::int64_t>(pulses.size());
    pulses.insert(pulses.end(), encoded.pulses.begin() + encoded.pause.start, encoded.pulses.end());
    std::int64_t const end = static_cast<std::int64_t>(pulses.size());
    bytes.back() = static_cast<std::uint8_t>(bytes.back() & (0xFF << cutWaves));
    blocks.push_back({PureDataBlockKind,
                      SpectrumEncoding,
                      {at, at},
                      {at, at},
                      {at, gapStart},
                      {gapStart, end},
                      bytes,
                      static_cast<std::uint8_t>(8 - cutWaves),
                      NoChecksum,
                      ""});
  }
};

std::vector<FoundBlock> Find(std::int64_t start, std::int64_t end, std::string* message = nullptr) {
  PulseRange const range{start, end};
  BlockFinderResult const result = TheEngine().BlockFinderFindBlocks(&range);
  if (message != nullptr) *message = result.errorMessage == nullptr ? "" : result.errorMessage;
  return {result.blocks, result.blocks + result.count};
}

Bytes BytesOf(FoundBlock const& block) { return {block.bytes, block.bytes + block.byteCount}; }

void ExpectPart(PulseRange const& found, Segment const& expected, char const* part, std::size_t block) {
  EXPECT_EQ(found.Start, expected.start) << part << " of block " << block;
  EXPECT_EQ(found.End, expected.end) << part << " of block " << block;
}

void ExpectBlocks(std::vector<FoundBlock> const& found, WholeTape const& tape) {
  ASSERT_EQ(found.size(), tape.blocks.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    ExpectedBlock const& expected = tape.blocks[i];
    EXPECT_EQ(found[i].kind, expected.kind) << "block " << i;
    EXPECT_EQ(found[i].encoding, expected.encoding) << "block " << i;
    ExpectPart(found[i].pilot, expected.pilot, "pilot", i);
    ExpectPart(found[i].sync, expected.sync, "sync", i);
    ExpectPart(found[i].data, expected.data, "data", i);
    ExpectPart(found[i].gap, expected.gap, "gap", i);
    EXPECT_EQ(BytesOf(found[i]), expected.bytes) << "block " << i;
    EXPECT_EQ(found[i].bitsInLastByte, expected.bitsInLastByte) << "block " << i;
    EXPECT_EQ(found[i].checksum, expected.checksum) << "block " << i;
    EXPECT_EQ(std::string(found[i].name), expected.name) << "block " << i;
    EXPECT_EQ(found[i].suspectCount, 0) << "block " << i;
  }
}

// A program as the ROM saves it, a turbo block, data with no pilot whose
// last byte has 5 bits, and two blocks with no silence between them.
WholeTape MixedTape(double rate, Jitter jitter, double pause = 1000.0) {
  SpectrumBlockOptions rom;
  rom.jitter = jitter;
  rom.pauseMilliseconds = pause;
  SpectrumBlockOptions turbo = rom;
  turbo.timings = {3500000.0, 1800, 2000, 2000, 500, 600, 600, 1200};
  SpectrumBlockOptions touching = rom;
  touching.pauseMilliseconds = 0.0;

  WholeTape tape;
  Bytes const header = HeaderOf("Taprolux");
  Bytes const program = WithChecksum(0xFF, Counting(300));
  tape.AddBlock(EncodeSpectrumBlock(header, rate, rom), header, "Taprolux");
  tape.AddBlock(EncodeSpectrumBlock(program, rate, rom), program);
  Bytes const fast = WithChecksum(0xFF, Counting(200));
  tape.AddBlock(EncodeSpectrumBlock(fast, rate, turbo), fast);
  tape.AddPureData(EncodeSpectrumBlock(Counting(40), rate, rom), Counting(40), 3);
  Bytes const second = HeaderOf("second");
  tape.AddBlock(EncodeSpectrumBlock(second, rate, touching), second, "second");
  tape.AddBlock(EncodeSpectrumBlock(program, rate, touching), program);
  return tape;
}

struct Recording {
  double rate;
  Jitter jitter;
};

class WholeSpectrumTape : public testing::TestWithParam<Recording> {
 protected:
  void SetUp() override { Host().Reset(); }
  TapeGenerator_ns::TemporaryDirectory folder;
};

TEST_P(WholeSpectrumTape, FindsEveryBlockWithItsPartsBytesAndChecksum) {
  WholeTape const tape = MixedTape(GetParam().rate, GetParam().jitter);
  TestSupport_ns::OpenPulsesAsCSW(folder, "tape.csw", tape.pulses, static_cast<std::uint32_t>(GetParam().rate));
  std::string message;
  std::vector<FoundBlock> const found = Find(0, static_cast<std::int64_t>(tape.pulses.size()), &message);
  EXPECT_EQ(message, "");
  ExpectBlocks(found, tape);
}

TEST_P(WholeSpectrumTape, MeasuresTheTimingsOfEachBlock) {
  WholeTape const tape = MixedTape(GetParam().rate, GetParam().jitter);
  TestSupport_ns::OpenPulsesAsCSW(folder, "tape.csw", tape.pulses, static_cast<std::uint32_t>(GetParam().rate));
  std::vector<FoundBlock> const found = Find(0, static_cast<std::int64_t>(tape.pulses.size()));
  ASSERT_EQ(found.size(), tape.blocks.size());
  struct Timings {
    int pilot, pilotPulses, sync1, sync2, zero, one;
  };
  // The header and program at the ROM's timings, then the turbo block.
  Timings const expected[] = {
      {2168, 8063, 667, 735, 855, 1710}, {2168, 3223, 667, 735, 855, 1710}, {1800, 2000, 500, 600, 600, 1200}};
  // One sample of rounding (up to 160 T-states at 22050 Hz) and the jitter.
  double const slack = 3500000.0 / GetParam().rate + 0.04 * 2168;
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(found[i].pilotPulseTStates, expected[i].pilot, 0.04 * expected[i].pilot) << "block " << i;
    EXPECT_EQ(found[i].pilotPulses, expected[i].pilotPulses) << "block " << i;
    EXPECT_NEAR(found[i].sync1TStates, expected[i].sync1, slack) << "block " << i;
    EXPECT_NEAR(found[i].sync2TStates, expected[i].sync2, slack) << "block " << i;
    EXPECT_NEAR(found[i].zeroPulseTStates, expected[i].zero, 0.05 * expected[i].zero) << "block " << i;
    EXPECT_NEAR(found[i].onePulseTStates, expected[i].one, 0.05 * expected[i].one) << "block " << i;
    EXPECT_EQ(found[i].baudRate, 0.0) << "single wave encoding has no baud rate";
  }
  for (std::size_t i = 0; i < found.size(); ++i) {
    auto const before = tape.pulses.begin() + tape.blocks[i].pilot.start;
    double const samples = static_cast<double>(std::accumulate(tape.pulses.begin(), before, std::int64_t{0}));
    EXPECT_DOUBLE_EQ(found[i].startSeconds, samples / GetParam().rate) << "block " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Rates, WholeSpectrumTape,
                         testing::Values(Recording{22050, {}}, Recording{44100, {}}, Recording{48000, {}},
                                         Recording{22050, {0.03, 7}}, Recording{44100, {0.03, 8}},
                                         Recording{48000, {0.03, 9}}),
                         [](auto const& info) {
                           return std::to_string(static_cast<int>(info.param.rate)) +
                                  (info.param.jitter.fraction > 0 ? "Jittered" : "Clean");
                         });

class FoundBlocks : public testing::Test {
 protected:
  void SetUp() override { Host().Reset(); }
  void Open(Pulses const& pulses) { TestSupport_ns::OpenPulsesAsCSW(folder, "tape.csw", pulses); }
  TapeGenerator_ns::TemporaryDirectory folder;
};

// A 1 wave cut so short that it reads as 0: the checksum fails and its two
// pulses, and only those, are suspect.
TEST_F(FoundBlocks, ADamagedBitGivesABadChecksumAndSuspectPulsesWhereItLies) {
  Bytes const block = WithChecksum(0xFF, {0xFF, 0x12, 0x34, 0x56});
  EncodedTape encoded = EncodeSpectrumBlock(block, 44100);
  std::int64_t const damaged = encoded.data.start + 2 * 8;  // bit 7 of the second byte, a 1
  encoded.pulses[static_cast<std::size_t>(damaged)] = 21;
  encoded.pulses[static_cast<std::size_t>(damaged + 1)] = 5;
  Open(encoded.pulses);
  std::vector<FoundBlock> const found = Find(0, static_cast<std::int64_t>(encoded.pulses.size()));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].checksum, ChecksumBad);
  Bytes flipped = block;
  flipped[1] = 0x7F;
  EXPECT_EQ(BytesOf(found[0]), flipped);
  std::vector<std::int64_t> const suspects(found[0].suspectPulses, found[0].suspectPulses + found[0].suspectCount);
  EXPECT_EQ(suspects, (std::vector<std::int64_t>{damaged, damaged + 1}));
}

// Bit 0 first data are read bit 7 first: each byte comes back reversed, and
// the checksum still holds, since reversing every byte keeps their XOR.
TEST_F(FoundBlocks, ReadsBit0FirstDataBit7FirstWithTheChecksumHolding) {
  Bytes const block = WithChecksum(0xFF, Counting(50));
  Bytes reversed = block;
  for (std::uint8_t& byte : reversed) {
    unsigned mirrored = 0;
    for (unsigned bit = 0; bit < 8; ++bit) mirrored |= ((static_cast<unsigned>(byte) >> bit) & 1u) << (7u - bit);
    byte = static_cast<std::uint8_t>(mirrored);
  }
  WholeTape tape;
  tape.AddBlock(EncodeLeastSignificantFirstBlock(block, 44100), reversed);
  tape.AddBlock(EncodeSpectrumBlock(block, 44100), block);
  Open(tape.pulses);
  ExpectBlocks(Find(0, static_cast<std::int64_t>(tape.pulses.size())), tape);
}

TEST_F(FoundBlocks, EveryPointOfATapeOfToneSequenceAndSilenceBelongsToOneBlock) {
  Pulses pulses{200000};                            // leading silence
  pulses.insert(pulses.end(), 1000, 27);            // a lone tone
  pulses.push_back(50000);                          // its gap
  pulses.insert(pulses.end(), {5, 40, 9, 70, 13});  // a few stray pulses
  pulses.push_back(80000);
  Open(pulses);
  std::vector<FoundBlock> const found = Find(0, static_cast<std::int64_t>(pulses.size()));
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].kind, GapBlockKind);
  EXPECT_EQ(found[0].gap.Start, 0);
  EXPECT_EQ(found[0].gap.End, 1);
  EXPECT_EQ(found[1].kind, PureToneBlockKind);
  EXPECT_EQ(found[1].pilot.Start, 1);
  EXPECT_EQ(found[1].pilot.End, 1001);
  EXPECT_EQ(found[1].pilotPulses, 1000);
  EXPECT_NEAR(found[1].pilotPulseTStates, 27 * 3500000.0 / 44100, 1);
  EXPECT_EQ(found[1].gap.End, 1002);
  EXPECT_EQ(found[2].kind, PulseSequenceBlockKind);
  EXPECT_EQ(found[2].encoding, NoBlockEncoding);
  EXPECT_EQ(found[2].data.Start, 1002);
  EXPECT_EQ(found[2].data.End, 1007);
  EXPECT_EQ(found[2].gap.End, 1008);
}

// Two pulses each just short of a gap make one wave too long for the wave
// statistics: the stretch they start is no single wave data, and the
// search goes on instead of failing.
TEST_F(FoundBlocks, AWaveTooLongToAnalyseLeavesItsStretchAPulseSequence) {
  Pulses pulses{100000, 105, 100};  // 2.4 and 2.3 ms: a wave of 205 samples, beyond 118 (375 Hz)
  for (int bit = 0; bit < 8; ++bit) pulses.insert(pulses.end(), {11, 11, 22, 22});
  pulses.push_back(100000);
  Open(pulses);
  std::string message;
  std::vector<FoundBlock> const found = Find(0, static_cast<std::int64_t>(pulses.size()), &message);
  EXPECT_EQ(message, "");
  ASSERT_GE(found.size(), 2u);
  EXPECT_EQ(found[1].kind, PulseSequenceBlockKind);
  EXPECT_EQ(found[1].data.Start, 1);
  EXPECT_EQ(found.back().gap.End, static_cast<std::int64_t>(pulses.size()));
}

TEST_F(FoundBlocks, StepsTheProgressBarAtMostAHundredTimes) {
  WholeTape const tape = MixedTape(44100, {});
  Open(tape.pulses);
  Host().progressSteps = 0;
  Find(0, static_cast<std::int64_t>(tape.pulses.size()));
  EXPECT_EQ(Host().progressSteps, 100);
}

TEST_F(FoundBlocks, ARangeFindsOnlyTheBlocksInIt) {
  WholeTape const tape = MixedTape(44100, {});
  Open(tape.pulses);
  std::vector<FoundBlock> const found = Find(tape.blocks[1].pilot.start, tape.blocks[1].gap.end);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(BytesOf(found[0]), tape.blocks[1].bytes);
}

TEST_F(FoundBlocks, ARangeOutsideTheTapeIsRefusedAndAnEmptyOneHasNoBlocks) {
  Open({27, 27, 27, 27});
  std::string message;
  EXPECT_TRUE(Find(0, 5, &message).empty());
  EXPECT_NE(message, "");
  EXPECT_TRUE(Find(2, 2, &message).empty());
  EXPECT_EQ(message, "");
}

// The colours a user would give the found parts by hand, through the same
// exports, are the colours the finder gives them.
TEST_F(FoundBlocks, ColoursTheBlocksAsAUserWouldByHand) {
  WholeTape const tape = MixedTape(44100, {});
  Open(tape.pulses);
  std::vector<FoundBlock> const found = Find(0, static_cast<std::int64_t>(tape.pulses.size()));
  ASSERT_EQ(found.size(), tape.blocks.size());
  auto const& engine = TheEngine();
  for (FoundBlock const& block : found) {
    engine.PulseColourSetterColourPulsesCarrierTone(&block.pilot);
    engine.PulseColourSetterColourPulsesDataStartMark(&block.sync);
    ASSERT_EQ(engine.PulseColourSetterCouplePulsesSpectrum(&block.data), nullptr);
    engine.PulseColourSetterColourPulsesGap(&block.gap);
  }
  std::vector<std::int32_t> const byHand = Host().colours;
  std::fill(Host().colours.begin(), Host().colours.end(), 0x123456);
  EXPECT_EQ(engine.BlockFinderColourFoundBlocks(), nullptr);
  EXPECT_EQ(Host().colours, byHand);
}

TEST_F(FoundBlocks, AreForgottenWhenATapeIsOpened) {
  WholeTape const tape = MixedTape(44100, {});
  Open(tape.pulses);
  Find(0, static_cast<std::int64_t>(tape.pulses.size()));
  Open({27, 27, 27, 27});
  Host().colourToPointsRanges.clear();
  Host().colourSequenceCalls.clear();
  EXPECT_EQ(TheEngine().BlockFinderColourFoundBlocks(), nullptr);
  EXPECT_TRUE(Host().colourToPointsRanges.empty());
  EXPECT_TRUE(Host().colourSequenceCalls.empty());
}

}  // namespace
