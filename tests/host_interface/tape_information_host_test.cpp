// What the tape tells its host while a file opens, and what a refusal or a
// colour read does, with a fake host handed to the tape directly.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fake_host.h"
#include "tape_generator.h"
#include "tape_information/tape_information.h"

namespace {

using FakeHost_ns::FakeHost;
using TapeInformation_ns::TapeInformation;
using namespace TapeGenerator_ns;

class TapeHost : public testing::Test {
 protected:
  std::string WriteCSW(Pulses const& pulses, CSWOptions const& options = {}) {
    return WriteTapeFile(folder, "tape.csw", MakeCSW(pulses, options));
  }

  TemporaryDirectory folder;
  FakeHost host;
  TapeInformation tape{host};
};

TEST_F(TapeHost, OpeningSendsTheSummaryThenEveryPulseInOrder) {
  CSWOptions options;
  options.samplingRate = 22050;
  options.obsoleteInformation = true;
  std::string const path = WriteCSW({7, 300, 12, 9}, options);
  ASSERT_EQ(tape.ProcessFileOpening(path.c_str()), CSWFile);

  std::vector<std::string> const expectedCalls{"UISetNewFileInfo",    "UIStartDataLoading",  "UIEnterValueInChart",
                                               "UIEnterValueInChart", "UIEnterValueInChart", "UIEnterValueInChart"};
  EXPECT_EQ(host.calls, expectedCalls);
  ASSERT_EQ(host.fileInformation.size(), 12u);
  EXPECT_EQ(host.fileInformation[0], path);
  EXPECT_EQ(host.fileInformation[1], "22050");
  EXPECT_EQ(host.fileInformation[4], "4");
  EXPECT_TRUE(host.obsoleteInformation);
  EXPECT_EQ(host.chartValues, (std::vector<std::int64_t>{7, 300, 12, 9}));
}

TEST_F(TapeHost, ATAPWithAWrongLengthFieldWarnsThroughTheMessageBoxAndStillOpens) {
  TAPOptions options;
  options.dataLengthInHeader = 99;
  std::string const path = WriteTapeFile(folder, "tape.tap", MakeTAP({400, 400, 800, 800}, options));
  ASSERT_EQ(tape.ProcessFileOpening(path.c_str()), TAPFile);
  EXPECT_EQ(host.messages, std::vector<std::string>{"The TAP files 'file data size' field is incorrect"});
  EXPECT_EQ(host.chartValues.size(), static_cast<std::size_t>(tape.NumberOfPulses()));
}

// A callback that refuses raises its own text, and the tape is left empty.
struct RefusalCase {
  char const* name;
  void (*refuse)(FakeHost&);
  std::size_t pulsesEntered;
  bool dataLoadingStarted;
};

class HostRefusal : public TapeHost, public testing::WithParamInterface<RefusalCase> {};

TEST_P(HostRefusal, RaisesTheHostsTextAndEmptiesTheTape) {
  GetParam().refuse(host);
  host.refusalText = "The window has no room";
  std::string const path = WriteCSW({5, 6, 7, 8});
  try {
    tape.ProcessFileOpening(path.c_str());
    FAIL() << "a refused callback must fail the opening";
  } catch (std::runtime_error const& failure) {
    EXPECT_STREQ(failure.what(), "The window has no room");
  }
  EXPECT_EQ(host.chartValues.size(), GetParam().pulsesEntered);
  EXPECT_EQ(host.CountOf("UIStartDataLoading"), GetParam().dataLoadingStarted ? 1 : 0);
  EXPECT_EQ(tape.FileKind(), NoFile);
  EXPECT_EQ(tape.NumberOfPulses(), 0);
  EXPECT_EQ(tape.DataStartIter(), tape.DataEndIter());
}

INSTANTIATE_TEST_SUITE_P(
    Callbacks, HostRefusal,
    testing::Values(RefusalCase{"FileInformation", [](FakeHost& h) { h.refuseFileInformation = true; }, 0, false},
                    RefusalCase{"FirstChartValue", [](FakeHost& h) { h.refusedChartValueCall = 1; }, 0, true},
                    RefusalCase{"ThirdChartValue", [](FakeHost& h) { h.refusedChartValueCall = 3; }, 2, true}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(TapeHost, EachColourReadAsksTheHostForThatPoint) {
  std::string const path = WriteCSW({5, 6, 7, 8});
  ASSERT_EQ(tape.ProcessFileOpening(path.c_str()), CSWFile);
  host.colours = {0x808080, 0x00FFFF, 0xFF0000, 0x0000FF};
  EXPECT_EQ(tape.PointColour(2), 0xFF0000);
  std::vector<std::int32_t> const read(tape.DataStartColourIter() + 1, tape.DataEndColourIter());
  EXPECT_EQ(read, (std::vector<std::int32_t>{0x00FFFF, 0xFF0000, 0x0000FF}));
  EXPECT_EQ(host.pointColourReads, (std::vector<std::int64_t>{2, 1, 2, 3}));
}

// A file cut short or rewritten in place between the counting pass and the
// loading pass: the opening fails with a message, having given the host at
// most the pulses the summary announced, and leaves the tape empty.
struct ChangedFileCase {
  char const* name;
  char const* fileName;
  Bytes original, rewritten;
  std::string message;  // "" for "The file <path> changed while it was being read"
};

Bytes Cut(Bytes bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

std::vector<ChangedFileCase> ChangedFileCases() {
  Pulses const four{7, 300, 12, 9}, six{7, 300, 12, 9, 40, 41};
  CSWOptions rle;
  rle.compression = CSWCompression::RLE;
  Bytes const csw101 = MakeCSW(four, CSW101Options());
  Bytes const csw2 = MakeCSW(four, rle);
  Bytes const tap = MakeTAP({400, 400, 800, 800, 1200, 1200, 400, 400});
  return {
      {"Csw101Longer", "tape.csw", csw101, MakeCSW(six, CSW101Options()), ""},
      {"Csw101Cut", "tape.csw", csw101, Cut(csw101, csw101.size() - 6), ""},
      {"Csw2Longer", "tape.csw", csw2, MakeCSW(six, rle), ""},
      {"TapLonger", "tape.tap", tap, MakeTAP({400, 400, 800, 800, 1200, 1200, 400, 400, 96, 96}), ""},
      {"TapCut", "tape.tap", tap, Cut(tap, tap.size() - 2), "The TAP file is misformed"},
  };
}

class ChangedFile : public TapeHost, public testing::WithParamInterface<ChangedFileCase> {};

TEST_P(ChangedFile, IsRefusedAndNeverGivesTheHostOtherPulsesThanAnnounced) {
  std::string const path = WriteTapeFile(folder, GetParam().fileName, GetParam().original);
  long long announced = -1;
  host.onStartDataLoading = [&] {
    announced = tape.NumberOfPulses();
    WriteFile(path, GetParam().rewritten);
  };
  std::string message;
  try {
    tape.ProcessFileOpening(path.c_str());
  } catch (std::exception const& failure) {
    message = failure.what();
  }
  std::string const expected = GetParam().message;
  EXPECT_EQ(message, expected.empty() ? "The file " + path + " changed while it was being read" : expected);
  EXPECT_LE(static_cast<long long>(host.chartValues.size()), announced);
  EXPECT_EQ(tape.FileKind(), NoFile);
  EXPECT_EQ(tape.NumberOfPulses(), 0);
}

INSTANTIATE_TEST_SUITE_P(BetweenCountingAndLoading, ChangedFile, testing::ValuesIn(ChangedFileCases()),
                         [](auto const& info) { return std::string(info.param.name); });

}  // namespace
