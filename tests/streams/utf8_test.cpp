// Conversions between UTF-8, UTF-16 and UTF-32, and UTF-8 named files.
#include <gtest/gtest.h>

#include "streams/utf8.h"
#include "tape_generator.h"

namespace {

TEST(Utf8, RoundTripsEveryEncodingLength) {
  std::string const text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB5";  // a, e-acute, euro, a musical note
  EXPECT_EQ(utf8::runes(text), (std::u32string{U'a', 0xE9, 0x20AC, 0x1F3B5}));
  EXPECT_EQ(utf8::widen(text), (std::u16string{u'a', 0xE9, 0x20AC, 0xD83C, 0xDFB5}));
  EXPECT_EQ(utf8::narrow(utf8::runes(text)), text);
  EXPECT_EQ(utf8::narrow(utf8::widen(text)), text);
}

TEST(Utf8, MalformedBytesBecomeOneReplacementEach) {
  struct Case {
    std::string text;
    std::u32string runes;
  };
  Case const cases[] = {{"\xFF"
                         "a",
                         U"\uFFFDa"},
                        {"\xC3", U"\uFFFD"},                      // cut short
                        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
                        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
                        {"\xE2\x82"
                         "A",
                         U"\uFFFD\uFFFDA"}};
  for (Case const& c : cases) EXPECT_EQ(utf8::runes(c.text), c.runes);
}

TEST(Utf8, ToLowerChangesOnlyCapitals) {
  EXPECT_EQ(utf8::tolower("TAPE.CsW \xC3\x89"
                          "1"),
            "tape.csw \xC3\xA9"
            "1");
  std::string inPlace = "TAP";
  utf8::tolower(inPlace);
  EXPECT_EQ(inPlace, "tap");
}

TEST(Utf8, FileStreamsOpenByUtf8Name) {
  TapeGenerator_ns::TemporaryDirectory dir;
  std::string const name = dir.File("b\xC3\xA4nd.csw");
  utf8::ofstream out(name, std::ios_base::binary);
  out << "xyz";
  out.close();
  utf8::ifstream in(name, std::ios_base::binary);
  std::string read;
  in >> read;
  EXPECT_EQ(read, "xyz");
}

}  // namespace
