// The TAP reader, through the opening export: each version's pulse rules,
// the clock by machine and video standard, and the header checks.
#include <gtest/gtest.h>

#include "tape_generator.h"
#include "tape_opening.h"

namespace {

using namespace TapeGenerator_ns;
using TestHost_ns::Host;
using TestSupport_ns::TapeOpening;

TAPOptions Version(std::uint8_t version) {
  TAPOptions options;
  options.version = version;
  return options;
}

struct PulseRuleCase {
  char const* name;
  std::uint8_t version;
  Bytes data;
  Pulses pulses;
};

class TAPPulseRules : public testing::TestWithParam<PulseRuleCase> {};

TEST_P(TAPPulseRules, TurnsDataBytesIntoClockCyclePulses) {
  TapeOpening opening;
  auto const result = opening.Open("tape.tap", MakeTAPFromDataBytes(GetParam().data, Version(GetParam().version)));
  ASSERT_EQ(TapeOpening::MessageOf(result), "");
  EXPECT_EQ(result.fileKind, TAPFile);
  EXPECT_EQ(Host().chartValues, GetParam().pulses);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, TAPPulseRules,
    testing::Values(PulseRuleCase{"Version1ShortAndEvenLong", 1, {0x30, 0x00, 0x20, 0x03, 0x00}, {192, 192, 400, 400}},
                    PulseRuleCase{"Version1OddLong", 1, {0x30, 0x00, 0x21, 0x03, 0x00}, {192, 192, 400, 401}},
                    PulseRuleCase{"Version0Zero", 0, {0x00}, {1500, 1500}},
                    PulseRuleCase{"Version0Short", 0, {0x30, 0xFF}, {192, 192, 1020, 1020}},
                    PulseRuleCase{"Version2HalfWave", 2, {0x30}, {384}},
                    PulseRuleCase{"Version2Long", 2, {0x01, 0x00, 0x20, 0x03, 0x00}, {8, 400, 400}},
                    PulseRuleCase{"Version1LongestLong", 1, {0x00, 0xFF, 0xFF, 0xFF}, {8388607, 8388608}},
                    PulseRuleCase{"NoData", 1, {}, {}}),
    [](auto const& info) { return std::string(info.param.name); });

struct ClockCase {
  char const* name;
  std::uint8_t machine;
  std::uint8_t video;
  char const* rate;  // "" when the opening must fail
  char const* machineText;
  char const* videoText;
};

class TAPClocks : public testing::TestWithParam<ClockCase> {};

TEST_P(TAPClocks, ReportTheMachinesClockAsSamplingRate) {
  TAPOptions options;
  options.machine = GetParam().machine;
  options.video = GetParam().video;
  TapeOpening opening;
  auto const result = opening.Open("clock.tap", MakeTAP({400, 400}, options));
  if (std::string(GetParam().rate).empty()) {
    EXPECT_EQ(TapeOpening::MessageOf(result), "Sampling rate is less than 100/s");
    return;
  }
  ASSERT_EQ(TapeOpening::MessageOf(result), "");
  EXPECT_EQ(Host().fileInfo.at(1), GetParam().rate);
  EXPECT_EQ(Host().fileInfo.at(10), GetParam().machineText);
  EXPECT_EQ(Host().fileInfo.at(11), GetParam().videoText);
}

INSTANTIATE_TEST_SUITE_P(Machines, TAPClocks,
                         testing::Values(ClockCase{"C64PAL", 0, 0, "985248", "Commodore 64", "PAL"},
                                         ClockCase{"C64PALN", 0, 3, "1023440", "Commodore 64", "PALN"},
                                         ClockCase{"VIC20NTSC", 1, 1, "1022727", "Commodore VIC 20", "NTSC"},
                                         ClockCase{"C16PAL", 2, 0, "886724", "Commodore 16 and +4", "PAL"},
                                         ClockCase{"C6x0NTSC", 5, 1, "2000000", "C6x0, C7x0", "NTSC"},
                                         ClockCase{"VIC20OldNTSCHasNoClock", 1, 2, "", "", ""},
                                         ClockCase{"MachineAbove6IsUnknown", 9, 0, "", "", ""},
                                         ClockCase{"VideoAbove4IsUnknown", 0, 7, "", "", ""}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(TAPReader, SummaryTextsDescribeTheFile) {
  TAPOptions options = Version(2);
  options.signature = "C16-TAPE-RAW";
  options.machine = 2;
  options.video = 1;
  TapeOpening opening;
  // 894886 cycles a second: 8 cycles and a long wave of 894878 make one second.
  auto const result = opening.Open("sum.TAP", MakeTAPFromDataBytes({0x01, 0x00, 0x9E, 0xA7, 0x0D}, options));
  ASSERT_EQ(TapeOpening::MessageOf(result), "");
  EXPECT_EQ(Host().chartValues, (Pulses{8, 447439, 447439}));
  std::vector<std::string> const expected{opening.Path("sum.TAP"),
                                          "894886",
                                          "894886",
                                          "00 : 01.00000000",
                                          "3",
                                          "Even points are negative pulses",
                                          "RLE",
                                          "",
                                          "",
                                          "2",
                                          "Commodore 16 and +4",
                                          "NTSC"};
  EXPECT_EQ(Host().fileInfo, expected);
  EXPECT_FALSE(Host().obsoleteInformation);
}

TEST(TAPReader, RefusesAnUnknownSignature) {
  TAPOptions options;
  options.signature = "C65-TAPE-RAW";
  TapeOpening opening;
  EXPECT_EQ(TapeOpening::MessageOf(opening.Open("x.tap", MakeTAP({400, 400}, options))),
            "The TAP file doesn't appear to be valid");
}

TEST(TAPReader, FileEndingInsideALongLengthIsMisformed) {
  TapeOpening opening;
  for (Bytes const& data : {Bytes{0x30, 0x00}, Bytes{0x30, 0x00, 0x20}, Bytes{0x30, 0x00, 0x20, 0x03}}) {
    EXPECT_EQ(TapeOpening::MessageOf(opening.Open("cut.tap", MakeTAPFromDataBytes(data))), "The TAP file is misformed");
  }
}

// A long length below 2 cannot make two pulses; read as 0 it would end the
// tape early and silently drop what follows.
TEST(TAPReader, LongLengthTooShortForTwoPulsesIsMisformed) {
  TapeOpening opening;
  for (std::uint8_t const length : {std::uint8_t{0}, std::uint8_t{1}}) {
    EXPECT_EQ(TapeOpening::MessageOf(opening.Open("zero.tap", MakeTAPFromDataBytes({0x00, length, 0x00, 0x00, 0x30}))),
              "The TAP file is misformed");
  }
}

TEST(TAPReader, WrongDataLengthFieldWarnsAndOpensAnyway) {
  for (std::uint32_t field : {0u, 3u, 5u}) {
    TAPOptions options;
    options.dataLengthInHeader = field;
    TapeOpening opening;
    auto const result = opening.Open("len.tap", MakeTAPFromDataBytes({0x30, 0x31, 0x32, 0x33}, options));
    ASSERT_EQ(TapeOpening::MessageOf(result), "") << field;
    EXPECT_EQ(Host().messages, std::vector<std::string>{"The TAP files 'file data size' field is incorrect"}) << field;
    EXPECT_EQ(Host().chartValues.size(), 8u) << field;
  }
  TapeOpening opening;
  opening.Open("right.tap", MakeTAPFromDataBytes({0x30, 0x31, 0x32, 0x33}));
  EXPECT_TRUE(Host().messages.empty());
}

}  // namespace
