// Input the window never sends, given through the C interface all the same:
// no path, an empty one, a folder for a file, a range that starts before the
// tape, and work asked of a tape or a TZX file that is not open. Exports
// with a failure channel answer with a message; the others with a harmless
// value; none of them crashes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "opened_tape.h"
#include "test_host.h"

namespace {

using TestHost_ns::Host;
using TestHost_ns::TheEngine;

struct MessageCase {
  char const* name;
  std::function<char const*(std::string const& folder)> call;
  std::string message;  // "" for any message naming the folder given
};

PulseRange const someRange{0, 2};

std::vector<MessageCase> NoTapeCases() {
  auto const& e = TheEngine();
  return {
      {"OpenNull", [&e](std::string const&) { return e.TapeInformationProcessFileOpening(nullptr).errorMessage; },
       "Not a valid filename and extention"},
      {"OpenEmpty", [&e](std::string const&) { return e.TapeInformationProcessFileOpening("").errorMessage; },
       "Not a valid filename and extention"},
      {"OpenCswFolder",
       [&e](std::string const& folder) {
         return e.TapeInformationProcessFileOpening((folder + "/folder.csw").c_str()).errorMessage;
       },
       ""},
      {"OpenTapFolder",
       [&e](std::string const& folder) {
         return e.TapeInformationProcessFileOpening((folder + "/folder.tap").c_str()).errorMessage;
       },
       ""},
      {"DecodeWithNoTape", [&e](std::string const&) { return e.PulseColourSetterCouplePulsesSpectrum(&someRange); },
       "No tape file is open"},
      {"DecodeEmptyRangeWithNoTape",
       [&e](std::string const&) {
         PulseRange const empty{0, 0};
         return e.PulseColourSetterCouplePulsesKCS(&empty);
       },
       "No tape file is open"},
      {"MeanValuesWithNoTape",
       [&e](std::string const&) { return e.MeanValuesFinderFindMeanBinaryWavelengths(&someRange).errorMessage; },
       "No tape file is open"},
      {"SaveWithNoTape", [&e](std::string const&) { return e.PulseColourSetterSavePointColours(); },
       "No tape file is open"},
      {"TzxRangeWithNoTape", [&e](std::string const&) { return e.TZXFileCreatorWritePureTone(&someRange); },
       "No tape file is open"},
      {"TzxOpenNull", [&e](std::string const&) { return e.TZXFileCreatorProcessFileOpening(nullptr); },
       "No TZX file was named"},
      {"TzxOpenEmpty", [&e](std::string const&) { return e.TZXFileCreatorProcessFileOpening(u""); },
       "No TZX file was named"},
      {"TzxOpenFolder",
       [&e](std::string const& folder) {
         std::u16string const path = std::filesystem::path(folder + "/folder.tzx").u16string();
         return e.TZXFileCreatorProcessFileOpening(path.c_str());
       },
       ""},
      {"TzxWriteWithNoTzx", [&e](std::string const&) { return e.TZXFileCreatorWriteStopTheTape(); },
       "File writing error"},
      {"TzxNullTextWithNoTzx", [&e](std::string const&) { return e.TZXFileCreatorWriteTextDescription(nullptr); },
       "File writing error"},
      {"ConvertNull",
       [&e](std::string const&) { return e.CSWFileCreatorCreateCSWFile(nullptr, 600, 4000, 0, nullptr); },
       "No WAV file was named"},
      {"ConvertFolder",
       [&e](std::string const& folder) {
         return e.CSWFileCreatorCreateCSWFile((folder + "/folder.wav").c_str(), 600, 4000, 0, "");
       },
       ""},
      {"ConvertAutomaticNull",
       [&e](std::string const&) { return e.CSWFileCreatorCreateCSWFileWithAutomaticLowPass(nullptr, 600, 0, nullptr); },
       "No WAV file was named"},
      {"ConvertAutomaticFolder",
       [&e](std::string const& folder) {
         return e.CSWFileCreatorCreateCSWFileWithAutomaticLowPass((folder + "/folder.wav").c_str(), 600, 0, "");
       },
       ""},
  };
}

class WithNoTapeOpen : public testing::TestWithParam<MessageCase> {
 protected:
  void SetUp() override {
    TestSupport_ns::CloseTape();
    for (char const* name : {"folder.csw", "folder.tap", "folder.tzx", "folder.wav"})
      std::filesystem::create_directory(folder.File(name));
    Host().calls.clear();
  }
  TapeGenerator_ns::TemporaryDirectory folder;
};

TEST_P(WithNoTapeOpen, BadInputGetsAMessage) {
  char const* message = GetParam().call(folder.Path());
  ASSERT_NE(message, nullptr);
  if (GetParam().message.empty()) {
    EXPECT_NE(std::string(message).find(folder.Path()), std::string::npos) << message;
  } else {
    EXPECT_EQ(std::string(message), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(Exports, WithNoTapeOpen, testing::ValuesIn(NoTapeCases()),
                         [](auto const& info) { return std::string(info.param.name); });

// The exports without a failure channel, given what the window would have
// refused, on an open tape of eight pulses of 10 samples.
TEST(ExportsWithoutAFailureChannel, AnswerHarmlesslyOutsideTheTape) {
  TapeGenerator_ns::TemporaryDirectory folder;
  TestSupport_ns::OpenPulsesAsCSW(folder, "tape.csw", std::vector<std::int64_t>(8, 10));
  auto const& e = TheEngine();
  Host().calls.clear();
  for (PulseRange const range : {PulseRange{-3, 2}, PulseRange{6, 9}, PulseRange{5, 1}}) {
    e.PulseColourSetterColourPulsesCarrierTone(&range);
    e.PulseColourSetterColourPulsesSpecialColour(&range, 0x123456);
    SecondsAndSamples const duration = e.TimeQuerierDurationInSecondsAndSamples(&range);
    EXPECT_EQ(duration.samples, 0) << range.Start << ".." << range.End;
    EXPECT_EQ(duration.seconds, 0.0);
  }
  EXPECT_TRUE(Host().calls.empty()) << "no colour may be set outside the tape";
  EXPECT_EQ(e.TimeQuerierFindPointAtTime(-1.0), -1);
  EXPECT_EQ(e.TimeQuerierFindPointAtTime(10.0), -1);
  EXPECT_EQ(e.TimeQuerierFindPointAtSample(-5), -1);
  EXPECT_EQ(e.TimeQuerierFindPointAtSample(81), -1);
  EXPECT_EQ(e.TimeQuerierFindPointAtSample(80), 8);
  EXPECT_EQ(e.TimeQuerierDurationBeforePoint(-1), 0.0);
  EXPECT_EQ(e.TimeQuerierDurationBeforePoint(9), 0.0);
  EXPECT_EQ(e.TimeQuerierDurationBeforePoint(8), 80.0 / 44100.0);
}

}  // namespace
