// The point colours file through the exports: its bytes, the round trip,
// the all-or-nothing load, and a save that fails without costing the
// colours already saved.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <string>

#include "file_size_limit.h"
#include "opened_tape.h"
#include "tape_generator.h"
#include "test_host.h"

namespace {

using TapeGenerator_ns::Bytes;
using TestHost_ns::Host;
using TestHost_ns::TheEngine;

// The uncompressed content of a gzip file (or what could be read of it).
Bytes Gunzip(std::string const& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) return {};
  Bytes content;
  std::uint8_t chunk[4096];
  int read;
  while ((read = gzread(file, chunk, sizeof chunk)) > 0) content.insert(content.end(), chunk, chunk + read);
  gzclose(file);
  return content;
}

void Gzip(std::string const& path, Bytes const& content) {
  gzFile file = gzopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(gzwrite(file, content.data(), static_cast<unsigned>(content.size())), int(content.size()));
  ASSERT_EQ(gzclose(file), Z_OK);
}

// A colours file's content: the header, then the colours.
Bytes ColoursContent(std::uint32_t header, std::vector<std::int32_t> const& colours) {
  Bytes content;
  TapeGenerator_ns::AppendLittleEndian(content, header, 4);
  for (std::int32_t colour : colours) TapeGenerator_ns::AppendLittleEndian(content, std::uint32_t(colour), 4);
  return content;
}

// The files a save writes on the way, under the colours file's name and a
// suffix of its own, left in the folder.
std::vector<std::string> TemporaryFilesBeside(std::string const& colours) {
  std::vector<std::string> left;
  std::filesystem::path const path(colours);
  for (auto const& entry : std::filesystem::directory_iterator(path.parent_path())) {
    std::string const name = entry.path().filename().string();
    if (name.starts_with(path.filename().string() + ".saving-")) left.push_back(name);
  }
  return left;
}

constexpr int Pulses = 12;

class PointColoursFile : public testing::Test {
 protected:
  void SetUp() override {
    TheEngine();
    Host().Reset();
    tape = TestSupport_ns::OpenPulsesAsCSW(folder, "game.csw", TapeGenerator_ns::Pulses(Pulses, 15));
    colours = folder.File("game.col");
  }

  // Some colours of the palette and beyond, in runs.
  void PaintTape() {
    ::PulseRange const tone{0, 4}, mark{4, 5}, special{5, 9};
    TheEngine().PulseColourSetterColourPulsesCarrierTone(&tone);
    TheEngine().PulseColourSetterColourPulsesDataStartMark(&mark);
    TheEngine().PulseColourSetterColourPulsesSpecialColour(&special, -123456);
    Host().calls.clear();
  }

  void ExpectFailureLeavesColours(char const* message, char const* (*TestHost_ns::Engine::*operation)()) {
    std::vector<std::int32_t> const before = Host().colours;
    Host().calls.clear();
    char const* result = (TheEngine().*operation)();
    ASSERT_NE(result, nullptr);
    EXPECT_STREQ(result, message);
    EXPECT_EQ(Host().colours, before);
    EXPECT_EQ(Host().CountOf("UISetColourSequenceToPoints"), 0);
    EXPECT_EQ(Host().CountOf("UIFinishWithUsingPointColours"), 1);
    ASSERT_FALSE(Host().calls.empty());
    EXPECT_EQ(Host().calls.back(), "UIFinishWithUsingPointColours");
  }

  TapeGenerator_ns::TemporaryDirectory folder;
  std::string tape, colours;
};

TEST_F(PointColoursFile, SaveWritesTheCountThenEveryColourAskingTheHostInPointOrder) {
  PaintTape();
  ASSERT_EQ(TheEngine().PulseColourSetterSavePointColours(), nullptr);
  EXPECT_EQ(Gunzip(colours), ColoursContent(Pulses, Host().colours));
  std::vector<std::string> expected{"UIStartSavingPointColours"};
  expected.insert(expected.end(), Pulses, "UIPointColour");
  expected.push_back("UIFinishWithUsingPointColours");
  EXPECT_EQ(Host().calls, expected);
  std::vector<std::int64_t> order(Pulses);
  for (int i = 0; i < Pulses; ++i) order[static_cast<std::size_t>(i)] = i;
  EXPECT_EQ(Host().pointColourReads, order);
  EXPECT_TRUE(TemporaryFilesBeside(colours).empty()) << "no temporary file is left";
}

TEST_F(PointColoursFile, LoadRestoresEveryColourInOneCallOfMergedRuns) {
  PaintTape();
  std::vector<std::int32_t> const saved = Host().colours;
  ASSERT_EQ(TheEngine().PulseColourSetterSavePointColours(), nullptr);
  ::PulseRange const all{0, Pulses};
  TheEngine().PulseColourSetterColourPulsesRowOfPulses(&all);
  Host().calls.clear();

  ASSERT_EQ(TheEngine().PulseColourSetterLoadPointColours(), nullptr);
  EXPECT_EQ(Host().colours, saved);
  EXPECT_EQ(Host().calls, (std::vector<std::string>{"UIStartLoadingPointColours", "UISetColourSequenceToPoints",
                                                    "UIFinishWithUsingPointColours"}));
  auto const& call = Host().colourSequenceCalls.back();
  EXPECT_EQ(call.firstPoint, 0);
  // tone 4, mark 1, special 4, the entered gap colour 3
  ASSERT_EQ(call.runs.size(), 4u);
  EXPECT_EQ(call.runs[0].quantity, 4);
  EXPECT_EQ(call.runs[2].colour, -123456);
  EXPECT_EQ(call.runs[3].quantity, 3);
}

TEST_F(PointColoursFile, AFileOfOneColourArrivesAsOneRun) {
  Gzip(colours, ColoursContent(Pulses, std::vector<std::int32_t>(Pulses, 0x808080)));
  ASSERT_EQ(TheEngine().PulseColourSetterLoadPointColours(), nullptr);
  auto const& runs = Host().colourSequenceCalls.back().runs;
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].colour, 0x808080);
  EXPECT_EQ(runs[0].quantity, Pulses);
}

TEST_F(PointColoursFile, ATapeOfAnotherExtensionFindsTheSameFile) {
  PaintTape();
  std::vector<std::int32_t> const saved = Host().colours;
  ASSERT_EQ(TheEngine().PulseColourSetterSavePointColours(), nullptr);
  TestSupport_ns::OpenTapeFile(folder, "game.tap", TapeGenerator_ns::MakeTAP(TapeGenerator_ns::Pulses(Pulses, 16)));
  ASSERT_EQ(TheEngine().PulseColourSetterLoadPointColours(), nullptr);
  EXPECT_EQ(Host().colours, saved);
}

TEST_F(PointColoursFile, LoadAfterOpeningATapeWithAnotherPulseCountFails) {
  ASSERT_EQ(TheEngine().PulseColourSetterSavePointColours(), nullptr);
  TestSupport_ns::OpenPulsesAsCSW(folder, "game.csw", TapeGenerator_ns::Pulses(Pulses + 2, 15));
  ExpectFailureLeavesColours("File header has an incorrect number of point colours",
                             &TestHost_ns::Engine::PulseColourSetterLoadPointColours);
}

struct DamagedFileCase {
  char const* name;
  Bytes content;
  char const* message;  // null: loads
};

class DamagedColoursFile : public PointColoursFile, public testing::WithParamInterface<DamagedFileCase> {};

TEST_P(DamagedColoursFile, LoadsAllOrNothing) {
  Gzip(colours, GetParam().content);
  if (GetParam().message == nullptr) {
    EXPECT_EQ(TheEngine().PulseColourSetterLoadPointColours(), nullptr);
    EXPECT_EQ(Host().colours, std::vector<std::int32_t>(Pulses, 0x000080));
  } else {
    ExpectFailureLeavesColours(GetParam().message, &TestHost_ns::Engine::PulseColourSetterLoadPointColours);
  }
}

Bytes WithExtraBytes(Bytes content, int count) {
  content.insert(content.end(), static_cast<std::size_t>(count), 0x11);
  return content;
}

std::vector<std::int32_t> Colours(int count) {
  return std::vector<std::int32_t>(static_cast<std::size_t>(count), 0x000080);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, DamagedColoursFile,
    testing::Values(DamagedFileCase{"OneColourShort", ColoursContent(Pulses, Colours(Pulses - 1)),
                                    "Incorrect number of point colours read from file"},
                    DamagedFileCase{"OneColourOver", ColoursContent(Pulses, Colours(Pulses + 1)),
                                    "Incorrect number of point colours read from file"},
                    DamagedFileCase{"NoColours", ColoursContent(Pulses, {}),
                                    "Incorrect number of point colours read from file"},
                    DamagedFileCase{"WrongHeader", ColoursContent(Pulses - 1, Colours(Pulses)),
                                    "File header has an incorrect number of point colours"},
                    DamagedFileCase{"EmptyFile", {}, "Point colours file reading error"},
                    DamagedFileCase{"EndsInsideTheHeader", {12, 0, 0}, "Point colours file reading error"},
                    DamagedFileCase{"ATrailingFragmentIsNotCounted",
                                    WithExtraBytes(ColoursContent(Pulses, Colours(Pulses)), 3), nullptr}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(PointColoursFile, ACutCompressedStreamIsAReadingError) {
  Gzip(colours, ColoursContent(Pulses, Colours(Pulses)));
  std::filesystem::resize_file(colours, std::filesystem::file_size(colours) - 12);
  ExpectFailureLeavesColours("Point colours file reading error",
                             &TestHost_ns::Engine::PulseColourSetterLoadPointColours);
}

TEST_F(PointColoursFile, LoadWithoutAFileFailsAfterFinishingOnly) {
  Host().calls.clear();
  ExpectFailureLeavesColours("The colours file could not be opened",
                             &TestHost_ns::Engine::PulseColourSetterLoadPointColours);
  EXPECT_EQ(Host().calls, std::vector<std::string>{"UIFinishWithUsingPointColours"});
}

TEST_F(PointColoursFile, SavingOrLoadingWithNoTapeFailsAndTouchesNoFile) {
  Gzip(colours, ColoursContent(Pulses, Colours(Pulses)));
  Bytes const before = TapeGenerator_ns::ReadFile(colours);
  TestSupport_ns::CloseTape();
  ExpectFailureLeavesColours("No tape file is open", &TestHost_ns::Engine::PulseColourSetterSavePointColours);
  EXPECT_EQ(Host().calls, (std::vector<std::string>{"UIStartSavingPointColours", "UIFinishWithUsingPointColours"}));
  ExpectFailureLeavesColours("No tape file is open", &TestHost_ns::Engine::PulseColourSetterLoadPointColours);
  EXPECT_EQ(Host().calls, std::vector<std::string>{"UIFinishWithUsingPointColours"});
  EXPECT_EQ(TapeGenerator_ns::ReadFile(colours), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2)
      << "only the tape and its colours";
}

// In a folder others can write to, a link planted under the name a save
// would have used must not lead the save into another file.
TEST_F(PointColoursFile, SavingNeverFollowsALinkPlantedBesideTheColoursFile) {
  PaintTape();
  std::string const victim = folder.File("victim.txt");
  Bytes const victimBytes{'k', 'e', 'e', 'p'};
  TapeGenerator_ns::WriteFile(victim, victimBytes);
  std::filesystem::create_symlink(victim, colours + ".saving");
  std::filesystem::create_symlink(victim, colours + ".saving-XXXXXX");

  ASSERT_EQ(TheEngine().PulseColourSetterSavePointColours(), nullptr);
  EXPECT_EQ(TapeGenerator_ns::ReadFile(victim), victimBytes);
  EXPECT_EQ(Gunzip(colours), ColoursContent(Pulses, Host().colours));
  EXPECT_FALSE(std::filesystem::is_symlink(colours));
  EXPECT_TRUE(std::filesystem::is_symlink(colours + ".saving")) << "the planted link is left alone";
  EXPECT_EQ(TemporaryFilesBeside(colours), std::vector<std::string>{"game.col.saving-XXXXXX"});
}

TEST_F(PointColoursFile, SavingOverADirectoryFailsAndLeavesNoTemporaryFile) {
  std::filesystem::create_directory(colours);
  std::filesystem::create_directory(colours + "/inside");
  ExpectFailureLeavesColours("The colours file could not be opened",
                             &TestHost_ns::Engine::PulseColourSetterSavePointColours);
  EXPECT_TRUE(std::filesystem::is_directory(colours + "/inside"));
  EXPECT_TRUE(TemporaryFilesBeside(colours).empty());
}

using TestSupport_ns::FileSizeLimit;

TEST(PointColoursFileOnAFullDisk, AFailedSaveLeavesThePreviousFileByteForByte) {
  TheEngine();
  Host().Reset();
  TapeGenerator_ns::TemporaryDirectory folder;
  // Enough colours that do not compress to outgrow the limit.
  constexpr int pulses = 200000;
  TestSupport_ns::OpenPulsesAsCSW(folder, "big.csw", TapeGenerator_ns::Pulses(pulses, 9));
  std::uint32_t random = 12345;
  for (auto& colour : Host().colours) colour = std::int32_t(random = random * 1103515245u + 12345u);
  std::string const colours = folder.File("big.col");
  Bytes const previous = ColoursContent(pulses, std::vector<std::int32_t>(pulses, 0x808080));
  Gzip(colours, previous);
  Bytes const previousFile = TapeGenerator_ns::ReadFile(colours);

  char const* message;
  {
    FileSizeLimit const limit(64 * 1024);
    message = TheEngine().PulseColourSetterSavePointColours();
  }
  ASSERT_NE(message, nullptr);
  EXPECT_STREQ(message, "Point colours file writing error");
  EXPECT_EQ(TapeGenerator_ns::ReadFile(colours), previousFile);
  EXPECT_TRUE(TemporaryFilesBeside(colours).empty());
  EXPECT_EQ(Host().calls.back(), "UIFinishWithUsingPointColours");
}

}  // namespace
