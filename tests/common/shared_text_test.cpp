// The texts the engine, the window and the converter share: every case here
// is a text one of them shows or a file name one of them makes.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "shared_text.h"

namespace {

using namespace SharedText_ns;

TEST(Decimal, WritesSignedIntegers) {
  struct Case {
    long long value;
    char const* text;
  };
  for (Case const c : {Case{0, "0"}, Case{7, "7"}, Case{-3, "-3"}, Case{4294967295LL, "4294967295"},
                       Case{LLONG_MIN, "-9223372036854775808"}, Case{LLONG_MAX, "9223372036854775807"}}) {
    EXPECT_EQ(Decimal(c.value), c.text) << c.value;
  }
}

TEST(SecondsViewingText, ZeroFillsAndCarriesTheRounding) {
  struct Case {
    double seconds;
    char const* text;
  };
  for (Case const c : {
           Case{0.0, "00 : 00.00000000"},
           Case{9.999, "00 : 09.99900000"},
           Case{10.0, "00 : 10.00000000"},
           Case{65.25, "01 : 05.25000000"},
           Case{3725.5, "62 : 05.50000000"},
           Case{6000.0, "100 : 00.00000000"},
           Case{0.000000004, "00 : 00.00000000"},  // below half a step: rounds down
           Case{0.000000006, "00 : 00.00000001"},
           Case{9.999999994, "00 : 09.99999999"},
           // Rounding up to the next whole second, minute or hour carries.
           Case{9.999999999, "00 : 10.00000000"},
           Case{59.999999999, "01 : 00.00000000"},
           Case{119.999999996, "02 : 00.00000000"},
           Case{3599.999999999, "60 : 00.00000000"},
           Case{3599.9999999, "59 : 59.99999990"},
           Case{59.99999999, "00 : 59.99999999"},
       }) {
    EXPECT_EQ(SecondsViewingText(c.seconds), c.text) << c.seconds;
  }
}

TEST(SecondsViewingText, SplitsAsTheTextShows) {
  struct Case {
    double seconds;
    long long minutes;
    double rest;
  };
  for (Case const c : {Case{65.25, 1, 5.25}, Case{59.999999999, 1, 0.0}, Case{59.5, 0, 59.5}, Case{120.0, 2, 0.0}}) {
    MinutesAndSeconds const split = SplitForViewing(c.seconds);
    EXPECT_EQ(split.minutes, c.minutes) << c.seconds;
    EXPECT_DOUBLE_EQ(split.seconds, c.rest) << c.seconds;
  }
}

TEST(WithLastThreeCharactersReplaced, CountsCodePointsNotBytes) {
  struct Case {
    char const* path;
    char const* replacement;
    std::optional<std::string> result;
  };
  for (Case const& c : {
           Case{"game.csw", "col", "game.col"},
           Case{"/tapes/game.tap", "col", "/tapes/game.col"},
           Case{"/tapes/game.wav", "csw", "/tapes/game.csw"},
           Case{"/cintas/canción.wav", "csw", "/cintas/canción.csw"},
           Case{"/tapes/game.wäv", "csw", "/tapes/game.csw"},                       // a 2-byte character
           Case{"/tapes/game.w\u20ACv", "csw", "/tapes/game.csw"},                  // a 3-byte character
           Case{"/tapes/x.\U0001F4FC\U0001F4FC\U0001F4FC", "csw", "/tapes/x.csw"},  // 4-byte characters
           Case{"wav", "csw", "csw"},
           Case{"av", "csw", std::nullopt},
           Case{"\u00E4\u00F6", "csw", std::nullopt},  // 4 bytes but 2 characters
           Case{"", "col", std::nullopt},
       }) {
    EXPECT_EQ(WithLastThreeCharactersReplaced(c.path, c.replacement), c.result) << c.path;
  }
}

}  // namespace
