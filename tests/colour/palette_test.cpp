// The bit colour order: the whole table, both directions.
#include <gtest/gtest.h>

#include "colour_basics/pulse_colours.h"

namespace {

using namespace PulseColour_ns;

struct NextColourCase {
  std::int32_t input, next0To7, next7To0;
};

class NextColour : public testing::TestWithParam<NextColourCase> {};

TEST_P(NextColour, FollowsTheBitOrderAndSendsEveryOtherValueToTheFirstBitAfterBit0) {
  auto const& param = GetParam();
  EXPECT_EQ(NextColour0To7(BitColour(param.input)), param.next0To7);
  EXPECT_EQ(NextColour7To0(BitColour(param.input)), param.next7To0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NextColour,
    testing::Values(NextColourCase{0x0000FF, 0xFF0000, 0x800080}, NextColourCase{0x008080, 0x00FF00, 0x800000},
                    NextColourCase{0x00FF00, 0xFF00FF, 0x008080}, NextColourCase{0x800000, 0x008080, 0xFFFF00},
                    NextColourCase{0x800080, 0x0000FF, 0xFF00FF}, NextColourCase{0xFF00FF, 0x800080, 0x00FF00},
                    NextColourCase{0xFFFF00, 0x800000, 0xFF0000}, NextColourCase{0xFF0000, 0xFFFF00, 0x0000FF},
                    NextColourCase{0x808080, 0xFFFF00, 0x0000FF}, NextColourCase{0x000000, 0xFFFF00, 0x0000FF},
                    NextColourCase{-1, 0xFFFF00, 0x0000FF}));

TEST(NextColour, EightStepsReturnToTheStartingColour) {
  for (BitColour start : BitColoursInBitOrder) {
    BitColour up = start, down = start;
    for (int step = 0; step < 8; ++step) {
      up = NextColour0To7(up);
      down = NextColour7To0(down);
      if (step < 7) {
        EXPECT_NE(up, start);
        EXPECT_NE(down, start);
      }
    }
    EXPECT_EQ(up, start);
    EXPECT_EQ(down, start);
  }
}

}  // namespace
