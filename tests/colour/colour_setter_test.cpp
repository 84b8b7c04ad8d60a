// The fixed-colour colourers through the exports: one host call each, the
// exact palette value on exactly the range's points.
#include <gtest/gtest.h>

#include <string>

#include "opened_tape.h"
#include "test_host.h"

namespace {

using TestHost_ns::Host;
using TestHost_ns::TheEngine;

constexpr std::int32_t EnteredColour = 0x00FFFF;

class ColourSetter : public testing::Test {
 protected:
  void SetUp() override {
    TheEngine();
    Host().Reset();
    TestSupport_ns::OpenPulsesAsCSW(folder, "tape.csw", TapeGenerator_ns::Pulses(10, 20));
    Host().calls.clear();
  }

  void ExpectRangeColoured(::PulseRange range, std::int32_t colour) {
    ASSERT_EQ(Host().calls, std::vector<std::string>{"UISetColourToPoints"});
    ASSERT_EQ(Host().colourToPointsRanges.size(), 1u);
    EXPECT_EQ(Host().colourToPointsRanges[0].Start, range.Start);
    EXPECT_EQ(Host().colourToPointsRanges[0].End, range.End);
    for (std::int64_t point = 0; point < 10; ++point) {
      bool const inside = range.Start <= point && point < range.End;
      EXPECT_EQ(Host().colours[static_cast<std::size_t>(point)], inside ? colour : EnteredColour) << "point " << point;
    }
  }

  TapeGenerator_ns::TemporaryDirectory folder;
};

struct FixedColourCase {
  char const* name;
  void (*TestHost_ns::Engine::*colourer)(const PulseRange*) noexcept;
  std::int32_t colour;
};

class FixedColour : public ColourSetter, public testing::WithParamInterface<FixedColourCase> {};

TEST_P(FixedColour, SetsItsPaletteValueOnTheRangeInOneCall) {
  ::PulseRange const range{3, 7};
  (TheEngine().*GetParam().colourer)(&range);
  ExpectRangeColoured(range, GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(
    Palette, FixedColour,
    testing::Values(
        FixedColourCase{"CarrierTone", &TestHost_ns::Engine::PulseColourSetterColourPulsesCarrierTone, 0x808080},
        FixedColourCase{"Gap", &TestHost_ns::Engine::PulseColourSetterColourPulsesGap, 0x00FFFF},
        FixedColourCase{"DataStartMark", &TestHost_ns::Engine::PulseColourSetterColourPulsesDataStartMark, 0x808000},
        FixedColourCase{"DataEndMark", &TestHost_ns::Engine::PulseColourSetterColourPulsesDataEndMark, 0xF0CAA6},
        FixedColourCase{"RowOfPulses", &TestHost_ns::Engine::PulseColourSetterColourPulsesRowOfPulses, 0x000080}),
    [](auto const& info) { return std::string(info.param.name); });

class SpecialColour : public ColourSetter, public testing::WithParamInterface<std::int32_t> {};

TEST_P(SpecialColour, IsPassedThroughUnchanged) {
  ::PulseRange const range{0, 10};
  TheEngine().PulseColourSetterColourPulsesSpecialColour(&range, GetParam());
  ExpectRangeColoured(range, GetParam());
}

INSTANTIATE_TEST_SUITE_P(AnyValue, SpecialColour,
                         testing::Values(0x123456, 0x000000, 0x7FFFFFFF, -1, std::int32_t(0x80000000), 0xFFFFFF));

TEST_F(ColourSetter, AnEmptyRangeColoursNothing) {
  ::PulseRange const range{4, 4};
  TheEngine().PulseColourSetterColourPulsesCarrierTone(&range);
  ExpectRangeColoured(range, 0x808080);
}

}  // namespace
