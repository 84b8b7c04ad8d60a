// The two searches behind the window's search buttons, through the exports.
#include <gtest/gtest.h>

#include <string>

#include "opened_tape.h"
#include "test_host.h"

namespace {

using TestHost_ns::Host;
using TestHost_ns::TheEngine;

class PulseFinder : public testing::Test {
 protected:
  void SetUp() override {
    TheEngine();
    Host().Reset();
    TestSupport_ns::OpenPulsesAsCSW(folder, "tape.csw", {10, 12, 30, 11});
    Host().calls.clear();
  }
  TapeGenerator_ns::TemporaryDirectory folder;
};

struct OutlierCase {
  char const* name;
  std::int64_t start, lower, upper;
  std::int64_t point;   // when found
  char const* message;  // else
};

class OutlierSearch : public PulseFinder, public testing::WithParamInterface<OutlierCase> {};

TEST_P(OutlierSearch, FindsTheFirstPulseOutsideTheBandOrSaysWhy) {
  auto const& param = GetParam();
  PointSearchResult const result = TheEngine().PulseFinderFindPulseFromPoint(param.start, param.lower, param.upper);
  if (param.message == nullptr) {
    EXPECT_EQ(result.errorMessage, nullptr);
    EXPECT_EQ(result.point, param.point);
  } else {
    ASSERT_NE(result.errorMessage, nullptr);
    EXPECT_STREQ(result.errorMessage, param.message);
    EXPECT_EQ(result.point, 0);
  }
  EXPECT_EQ(Host().CountOf("UIPointColour"), 0) << "pulse lengths need no colour";
}

constexpr char const* LowerBoundMessage = "Lower bound pulse length is not less than the upper bound pulse length";

INSTANTIATE_TEST_SUITE_P(
    Bands, OutlierSearch,
    testing::Values(OutlierCase{"AboveTheBand", 0, 10, 12, 2, nullptr},
                    OutlierCase{"BothEndsIncluded", 3, 10, 12, 0, "Pulse not found"},
                    OutlierCase{"BelowTheBand", 0, 11, 40, 0, nullptr},
                    OutlierCase{"StartPointIncluded", 2, 10, 12, 2, nullptr},
                    OutlierCase{"LowerEqualsUpper", 0, 12, 12, 0, LowerBoundMessage},
                    OutlierCase{"LowerAboveUpper", 0, 13, 12, 0, LowerBoundMessage},
                    OutlierCase{"StartAtTheEndOfTheTape", 4, 10, 12, 0, "A point is not in the files range"},
                    OutlierCase{"NegativeStart", -1, 10, 12, 0, "A point is not in the files range"}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(PulseFinder, GapSearchStartingOnAGapPointReturnsItAfterOneColourRead) {
  // Every entered pulse starts as a gap.
  PointSearchResult const result = TheEngine().PulseFinderFindGapColouredPulseFromPoint(1);
  EXPECT_EQ(result.errorMessage, nullptr);
  EXPECT_EQ(result.point, 1);
  EXPECT_EQ(Host().pointColourReads, std::vector<std::int64_t>{1});
}

TEST_F(PulseFinder, GapSearchReadsColoursOneAtATimeUpToTheFirstGap) {
  ::PulseRange const tone{0, 3};
  TheEngine().PulseColourSetterColourPulsesCarrierTone(&tone);
  PointSearchResult const result = TheEngine().PulseFinderFindGapColouredPulseFromPoint(1);
  EXPECT_EQ(result.errorMessage, nullptr);
  EXPECT_EQ(result.point, 3);
  EXPECT_EQ(Host().pointColourReads, (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(PulseFinder, GapSearchWithoutAGapSaysSo) {
  ::PulseRange const all{0, 4};
  TheEngine().PulseColourSetterColourPulsesDataEndMark(&all);
  PointSearchResult const result = TheEngine().PulseFinderFindGapColouredPulseFromPoint(0);
  ASSERT_NE(result.errorMessage, nullptr);
  EXPECT_STREQ(result.errorMessage, "Gap coloured pulse not found");
  EXPECT_EQ(result.point, 0);
}

TEST_F(PulseFinder, GapSearchFromOutsideTheTapeIsRefusedWithoutReadingColours) {
  PointSearchResult const result = TheEngine().PulseFinderFindGapColouredPulseFromPoint(4);
  ASSERT_NE(result.errorMessage, nullptr);
  EXPECT_STREQ(result.errorMessage, "A point is not in the files range");
  EXPECT_TRUE(Host().pointColourReads.empty());
}

}  // namespace
