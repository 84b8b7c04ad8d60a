// The time questions, through the exports, on small tapes whose answers are
// easy to work out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tape_generator.h"
#include "tape_opening.h"

namespace {

using namespace TapeGenerator_ns;
using TestHost_ns::TheEngine;
using TestSupport_ns::TapeOpening;

// Three pulses of 100 samples at 100 samples a second: one second each.
class ThreeOneSecondPulses : public testing::Test {
 protected:
  void SetUp() override {
    CSWOptions options;
    options.samplingRate = 100;
    ASSERT_EQ(TapeOpening::MessageOf(opening.Open("t.csw", MakeCSW({100, 100, 100}, options))), "");
  }
  TapeOpening opening;
};

TEST_F(ThreeOneSecondPulses, FindPointAtTimeGivesThePointStartingAtOrAfterIt) {
  struct Case {
    double seconds;
    std::int64_t point;
  };
  for (Case c : {Case{0.0, 0}, Case{0.5, 1}, Case{1.0, 1}, Case{1.01, 2}, Case{2.5, 3}, Case{3.0, 3}}) {
    EXPECT_EQ(TheEngine().TimeQuerierFindPointAtTime(c.seconds), c.point) << c.seconds;
  }
}

TEST_F(ThreeOneSecondPulses, FindPointAtSampleCountsSamples) {
  struct Case {
    std::int64_t sample;
    std::int64_t point;
  };
  for (Case c : {Case{0, 0}, Case{1, 1}, Case{100, 1}, Case{101, 2}, Case{299, 3}, Case{300, 3}}) {
    EXPECT_EQ(TheEngine().TimeQuerierFindPointAtSample(c.sample), c.point) << c.sample;
  }
}

TEST_F(ThreeOneSecondPulses, CheckTimeIsInRangeCoversZeroToTheTotal) {
  EXPECT_TRUE(TheEngine().TimeQuerierCheckTimeIsInRange(0.0));
  EXPECT_TRUE(TheEngine().TimeQuerierCheckTimeIsInRange(3.0));
  EXPECT_FALSE(TheEngine().TimeQuerierCheckTimeIsInRange(3.01));
  EXPECT_FALSE(TheEngine().TimeQuerierCheckTimeIsInRange(-0.01));
}

TEST_F(ThreeOneSecondPulses, DurationsSumThePulses) {
  EXPECT_EQ(TheEngine().TimeQuerierDurationBeforePoint(0), 0.0);
  EXPECT_EQ(TheEngine().TimeQuerierDurationBeforePoint(2), 2.0);
  EXPECT_EQ(TheEngine().TimeQuerierDurationBeforePoint(3), 3.0);
  PulseRange const range{1, 3};
  SecondsAndSamples const duration = TheEngine().TimeQuerierDurationInSecondsAndSamples(&range);
  EXPECT_EQ(duration.seconds, 2.0);
  EXPECT_EQ(duration.samples, 200);
  PulseRange const empty{2, 2};
  EXPECT_EQ(TheEngine().TimeQuerierDurationInSecondsAndSamples(&empty).samples, 0);
}

TEST(TimeQuerier, EmptyTapeHoldsOnlyTimeZero) {
  TapeOpening opening;
  EXPECT_EQ(TapeOpening::MessageOf(opening.Open("x.tz", {})), "Not a valid filename and extention");
  EXPECT_TRUE(TheEngine().TimeQuerierCheckTimeIsInRange(0.0));
  EXPECT_FALSE(TheEngine().TimeQuerierCheckTimeIsInRange(0.001));
  EXPECT_EQ(TheEngine().TimeQuerierFindPointAtTime(0.0), 0);
}

// A TAP file counts clock cycles: past about 36 minutes the sample number no
// longer fits 32 bits, and the search must still find the point.
TEST(TimeQuerier, FindsSamplesBeyond32BitsInALongTAPFile) {
  constexpr int LongWaves = 140;  // 0xFFFFFF cycles each: 2348810100 in all
  Bytes data;
  for (int i = 0; i < LongWaves; ++i) data.insert(data.end(), {0x00, 0xFF, 0xFF, 0xFF});
  TapeOpening opening;
  ASSERT_EQ(TapeOpening::MessageOf(opening.Open("long.tap", MakeTAPFromDataBytes(data))), "");
  std::int64_t const total = std::int64_t{LongWaves} * 0xFFFFFF;
  EXPECT_EQ(TestHost_ns::Host().fileInfo.at(2), std::to_string(total));
  EXPECT_EQ(TheEngine().TimeQuerierFindPointAtSample(total), 2 * LongWaves);
  EXPECT_EQ(TheEngine().TimeQuerierFindPointAtSample(total - 8388608), 2 * LongWaves - 1);
  EXPECT_EQ(TheEngine().TimeQuerierFindPointAtSample(std::int64_t{1} << 31), 257);
  double const seconds = static_cast<double>(total) / 985248.0;
  EXPECT_GT(seconds, 36 * 60.0);
  EXPECT_EQ(TheEngine().TimeQuerierFindPointAtTime(seconds), 2 * LongWaves);
}

// Past a few thousand pulses the queries start from the sums kept while the
// tape was stored: every answer must still be the plain sum from the start,
// around each kept sum, at the end of a tape that ends on one, and past 32
// bits when some pulses are the longest a CSW file holds.
TEST(TimeQuerier, LongTapesGiveThePlainSumsFromTheStart) {
  struct Case {
    char const* name;
    std::size_t pulses;
  };
  for (Case const c : {Case{"ends past a kept sum", 3 * 4096 + 7}, Case{"ends on a kept sum", 2 * 4096}}) {
    SCOPED_TRACE(c.name);
    Pulses pulses(c.pulses);
    for (std::size_t i = 0; i < pulses.size(); ++i)
      pulses[i] = static_cast<std::int64_t>(i % 1000 == 999 ? 0xFFFFFFFF : 1 + i % 250);
    std::vector<std::int64_t> before(pulses.size() + 1, 0);
    for (std::size_t i = 0; i < pulses.size(); ++i) before[i + 1] = before[i] + pulses[i];
    ASSERT_GT(before.back(), std::int64_t{1} << 33);
    TapeOpening opening;
    ASSERT_EQ(TapeOpening::MessageOf(opening.Open("long.csw", MakeCSW(pulses))), "");
    auto const n = static_cast<std::int64_t>(pulses.size());
    for (std::int64_t point : {std::int64_t{1}, std::int64_t{4095}, std::int64_t{4096}, std::int64_t{4097},
                               std::int64_t{5000}, std::int64_t{8191}, std::int64_t{8192}, n - 1, n}) {
      auto const sum = before[static_cast<std::size_t>(point)];
      EXPECT_EQ(TheEngine().TimeQuerierDurationBeforePoint(point), static_cast<double>(sum) / 44100) << point;
      EXPECT_EQ(TheEngine().TimeQuerierFindPointAtSample(sum), point) << point;
      if (point < n) {
        EXPECT_EQ(TheEngine().TimeQuerierFindPointAtSample(sum + 1), point + 1) << point;
      }
      EXPECT_EQ(TheEngine().TimeQuerierFindPointAtTime(static_cast<double>(sum) / 44100), point) << point;
    }
    for (PulseRange const range : {PulseRange{0, n}, PulseRange{4095, std::min<std::int64_t>(8193, n)},
                                   PulseRange{4097, 4100}, PulseRange{n - 1, n}, PulseRange{5000, 5000}}) {
      SecondsAndSamples const duration = TheEngine().TimeQuerierDurationInSecondsAndSamples(&range);
      auto const samples = before[static_cast<std::size_t>(range.End)] - before[static_cast<std::size_t>(range.Start)];
      EXPECT_EQ(duration.samples, samples) << range.Start << " to " << range.End;
      EXPECT_EQ(duration.seconds, static_cast<double>(samples) / 44100) << range.Start << " to " << range.End;
    }
  }
  // A shorter tape opened after them starts its sums afresh.
  TapeOpening opening;
  ASSERT_EQ(TapeOpening::MessageOf(opening.Open("short.csw", MakeCSW({10, 20, 30}))), "");
  EXPECT_EQ(TheEngine().TimeQuerierDurationBeforePoint(3), 60.0 / 44100);
  EXPECT_EQ(TheEngine().TimeQuerierFindPointAtSample(31), 3);
}

}  // namespace
