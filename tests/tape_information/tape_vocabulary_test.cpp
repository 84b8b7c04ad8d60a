// The tape vocabulary that no export reaches yet: range checks, the wave
// iterator, the seconds format, and the frame's non-standard exception text.
#include <gtest/gtest.h>

#include <stdexcept>

#include "exports/main_program_proxy.h"
#include "fake_host.h"
#include "tape_information/seconds_viewing_format.h"
#include "tape_information/tape_information.h"

namespace {

using namespace TapeInformation_ns;

std::string MessageOfCheck(void (*check)(PulseIterRange const&), std::size_t pulses) {
  PulseStore const store(pulses, 5);
  try {
    check({store.cbegin(), store.cend()});
  } catch (std::logic_error const& failure) {
    return failure.what();
  }
  return "";
}

TEST(RangeChecks, EvennessIsCheckedBeforeTheMinimum) {
  struct Case {
    void (*check)(PulseIterRange const&);
    std::size_t pulses;
    char const* message;
  };
  Case const cases[] = {
      {CheckRangeIsAnEvenQuantityAndNotZero, 0, "No pulses in range"},
      {CheckRangeIsAnEvenQuantityAndNotZero, 1, "Not an even quantity of pulses"},
      {CheckRangeIsAnEvenQuantityAndNotZero, 2, ""},
      {CheckRangeIsAnEvenQuantityAndAtLeast4Pulses, 0, "Range of pulses must be at least 4"},
      {CheckRangeIsAnEvenQuantityAndAtLeast4Pulses, 2, "Range of pulses must be at least 4"},
      {CheckRangeIsAnEvenQuantityAndAtLeast4Pulses, 3, "Not an even quantity of pulses"},
      {CheckRangeIsAnEvenQuantityAndAtLeast4Pulses, 4, ""},
      {CheckRangeIsAnEvenQuantityAndAtLeast6Pulses, 4, "Range of pulses must be at least 6"},
      {CheckRangeIsAnEvenQuantityAndAtLeast6Pulses, 5, "Not an even quantity of pulses"},
      {CheckRangeIsAnEvenQuantityAndAtLeast6Pulses, 6, ""},
  };
  for (Case const& c : cases) EXPECT_EQ(MessageOfCheck(c.check, c.pulses), c.message) << c.pulses << " pulses";
}

TEST(RangeChecks, PointRangeOfAnEmptyTapeHoldsNoPoint) {
  FakeHost_ns::FakeHost host;
  TapeInformation const tape(host);
  EXPECT_THROW(CheckPointIsInTheFileRange(tape, 0), std::out_of_range);
  EXPECT_THROW(CheckPointIsInTheFileRange(tape, -1), std::out_of_range);
  EXPECT_EQ(tape.SamplingRate(), 1);
  EXPECT_EQ(tape.FileKind(), NoFile);
}

TEST(WaveIterator, SumsPairsAndCountsWaves) {
  PulseStore const pulses{10, 20, 30, 40, 50};
  WaveIterRange const waves = MakeWaveIterRange({pulses.cbegin(), pulses.cend()});
  EXPECT_EQ(LengthOfWaveIterRange(waves), 2) << "the odd last pulse is left out";
  EXPECT_EQ(*waves.first, 30);
  EXPECT_EQ(waves.first[1], 70);
  EXPECT_EQ(*(waves.first + 1), 70);
  EXPECT_EQ(std::vector<std::int64_t>(waves.first, waves.second), (std::vector<std::int64_t>{30, 70}));
}

TEST(WaveIterator, TheLongestPulsesMakeAWaveBeyond32Bits) {
  PulseStore const pulses{0xFFFFFFFF, 0xFFFFFFFF};
  EXPECT_EQ(*MakeWaveIterRange({pulses.cbegin(), pulses.cend()}).first, std::int64_t{0x1FFFFFFFE});
}

TEST(SecondsViewingFormat, MinutesAndZeroFilledSeconds) {
  struct Case {
    double seconds;
    char const* text;
  };
  for (Case c : {Case{0.0, "00 : 00.00000000"}, Case{9.999, "00 : 09.99900000"}, Case{10.0, "00 : 10.00000000"},
                 Case{65.25, "01 : 05.25000000"}, Case{3725.5, "62 : 05.50000000"}, Case{59.5, "00 : 59.50000000"},
                 Case{6000.0, "100 : 00.00000000"}}) {
    EXPECT_EQ(UserInterface_ns::SecondsViewingFormat(c.seconds).Result(), c.text) << c.seconds;
  }
}

TEST(SecondsViewingFormat, PartsAgreeWithTheTextWhenRoundingCarries) {
  struct Case {
    double seconds;
    long long minutes;
    double secondsWithoutMinutes;
    char const* leadingZero;
    char const* text;
  };
  for (Case c : {Case{59.999999999, 1, 0.0, "0", "01 : 00.00000000"},
                 Case{9.999999999, 0, 10.0, "", "00 : 10.00000000"}, Case{125.5, 2, 5.5, "0", "02 : 05.50000000"}}) {
    UserInterface_ns::SecondsViewingFormat const format(c.seconds);
    EXPECT_EQ(format.Minutes(), c.minutes) << c.seconds;
    EXPECT_DOUBLE_EQ(format.SecondsWithoutMinutes(), c.secondsWithoutMinutes) << c.seconds;
    EXPECT_STREQ(format.LeadingZeroOrNothing(), c.leadingZero) << c.seconds;
    EXPECT_EQ(format.Result(), c.text) << c.seconds;
  }
}

TEST(ExportFrame, NonStandardExceptionGivesTheFixedText) {
  auto& proxy = ExportsFromMP_ns::Private_ns::AccessMainProgramProxy();
  char const* message = proxy.MessageFrom([] { throw 42; });
  ASSERT_NE(message, nullptr);
  EXPECT_STREQ(message, "A non-C++ standard library exception");
  EXPECT_EQ(proxy.MessageFrom([] {}), nullptr);
}

}  // namespace
