// Appending chosen found blocks to the open TZX file: only those blocks, in
// the order chosen, as the peers read them; every refusal leaves the file and
// the colours as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "family_encoders.h"
#include "file_blocks.h"
#include "opened_tape.h"
#include "tape_generator.h"
#include "test_host.h"
#include "tzxlist.h"

namespace {

using FamilyEncoders_ns::Bytes;
using TestHost_ns::Host;
using TestHost_ns::TheEngine;

std::string Message(char const* message) { return message == nullptr ? "" : message; }

class ChosenFoundBlocks : public testing::Test {
 protected:
  void SetUp() override {
    Host().Reset();
    blocks = {FileBlocks_ns::HeaderOf("chosen"), FileBlocks_ns::WithChecksum(0xFF, FileBlocks_ns::Counting(40)),
              FileBlocks_ns::WithChecksum(0xFF, FileBlocks_ns::Counting(25, 11, 3))};
    FamilyEncoders_ns::Pulses pulses;
    for (Bytes const& block : blocks) {
      auto const encoded = FamilyEncoders_ns::EncodeSpectrumBlock(block, 44100);
      pulses.insert(pulses.end(), encoded.pulses.begin(), encoded.pulses.end());
    }
    TestSupport_ns::OpenPulsesAsCSW(folder, "tape.csw", pulses);
    tapePulses = static_cast<std::int64_t>(pulses.size());
  }

  std::int64_t FindAll() const {
    PulseRange const range{0, tapePulses};
    BlockFinderResult const found = TheEngine().BlockFinderFindBlocks(&range);
    EXPECT_EQ(Message(found.errorMessage), "");
    return found.count;
  }

  void OpenTZX() const {
    std::u16string const path(tzx.begin(), tzx.end());
    ASSERT_EQ(Message(TheEngine().TZXFileCreatorProcessFileOpening(path.c_str())), "");
  }

  std::string Write(std::vector<std::int64_t> const& indices) const {
    return Message(TheEngine().TZXFileCreatorWriteChosenFoundBlocks(indices.empty() ? nullptr : indices.data(),
                                                                    static_cast<std::int64_t>(indices.size())));
  }

  TapeGenerator_ns::TemporaryDirectory folder;
  std::string const tzx = folder.File("chosen.tzx");
  std::vector<Bytes> blocks;
  std::int64_t tapePulses = 0;
};

// Where each block's bytes lie in the file, in the file's order.
std::vector<std::ptrdiff_t> PlacesOf(Bytes const& file, std::vector<Bytes> const& blocks) {
  std::vector<std::ptrdiff_t> places;
  for (Bytes const& block : blocks) {
    auto const at = std::search(file.begin(), file.end(), block.begin(), block.end());
    places.push_back(at == file.end() ? -1 : at - file.begin());
  }
  return places;
}

TEST_F(ChosenFoundBlocks, OnlyTheChosenBlocksAreWrittenInTheOrderChosen) {
  ASSERT_EQ(FindAll(), 3);
  OpenTZX();
  EXPECT_EQ(Write({2, 0}), "");
  ASSERT_EQ(Message(TheEngine().TZXFileCreatorCloseFile()), "");

  Bytes const written = TapeGenerator_ns::ReadFile(tzx);
  std::vector<std::ptrdiff_t> const places = PlacesOf(written, blocks);
  EXPECT_GT(places[2], 0);
  EXPECT_GT(places[0], places[2]) << "block 0 follows block 2, as chosen";
  EXPECT_EQ(places[1], -1) << "block 1 was not chosen";

  if (!std::filesystem::exists(TZXLIST_PROGRAM)) GTEST_SKIP() << "tzxlist (fuse-emulator-utils) is not installed";
  TZXPeer_ns::Listing const listing = TZXPeer_ns::ListTZX(tzx);
  ASSERT_EQ(listing.exitCode, 0) << listing.output;
  EXPECT_EQ(listing.Types(), (std::vector<int>{0x10, 0x10})) << listing.output;
}

struct Refusal {
  char const* name;
  bool searched;
  bool tzxOpen;
  std::vector<std::int64_t> indices;
  char const* message;
};

class RefusedChoice : public ChosenFoundBlocks, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedChoice, IsAMessageAndChangesNothing) {
  Refusal const& refusal = GetParam();
  if (refusal.searched) {
    ASSERT_EQ(FindAll(), 3);
  }
  if (refusal.tzxOpen) OpenTZX();
  std::vector<std::int32_t> const coloursBefore = Host().colours;
  auto const sizeBefore = refusal.tzxOpen ? std::filesystem::file_size(tzx) : 0;

  EXPECT_EQ(Write(refusal.indices), refusal.message);
  EXPECT_EQ(Host().colours, coloursBefore) << "a refused choice colours nothing";
  if (refusal.tzxOpen) {
    EXPECT_EQ(std::filesystem::file_size(tzx), sizeBefore) << "a refused choice writes nothing";
    EXPECT_EQ(Message(TheEngine().TZXFileCreatorCloseFile()), "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, RefusedChoice,
    testing::Values(Refusal{"NoSearch", false, true, {0}, "No blocks have been found"},
                    Refusal{"NothingChosen", true, true, {}, "No found blocks were chosen"},
                    Refusal{"NegativeIndex", true, true, {0, -1}, "Block -1 is not one of the 3 blocks found"},
                    Refusal{"IndexPastTheLast", true, true, {1, 3}, "Block 3 is not one of the 3 blocks found"},
                    Refusal{"NoTZXFileOpen", true, false, {0}, "No TZX file is open"}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(ChosenFoundBlocks, ANegativeCountIsNoChoice) {
  ASSERT_EQ(FindAll(), 3);
  std::int64_t const index = 0;
  EXPECT_EQ(Message(TheEngine().TZXFileCreatorWriteChosenFoundBlocks(&index, -1)), "No found blocks were chosen");
}

}  // namespace
