// Paths handed to the engine's TZX writer as UTF-16.
#include <gtest/gtest.h>

#include "tape_session.h"
#include "utf16_path.h"

namespace {

TEST(Utf16Path, ConvertsEveryLengthOfSequence) {
  EXPECT_EQ(Cli_ns::Utf16Path("tape.tzx"), u"tape.tzx");
  EXPECT_EQ(Cli_ns::Utf16Path("Coup\xC3\xA9/\xE2\x82\xAC.tzx"), u"Coup\u00E9/\u20AC.tzx");
  EXPECT_EQ(Cli_ns::Utf16Path("\xF0\x9F\x93\xBC"), u"\U0001F4FC");  // a surrogate pair
}

TEST(Utf16Path, RefusesWhatIsNotUTF8) {
  for (char const* bad : {"\xC3", "\xE2\x82", "a\x80z", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
    EXPECT_THROW(Cli_ns::Utf16Path(bad), Cli_ns::FileFailure) << testing::PrintToString(std::string(bad));
}

}  // namespace
