// The TZX exports without a tape: opening and closing, the text, stop and
// signal-level blocks, and the messages the host gets back.
#include <gtest/gtest.h>

#include <string>

#include "tape_generator.h"
#include "test_host.h"
#include "tzx_files.h"
#include "tzx_test_bytes.h"

namespace {

using TapeGenerator_ns::Bytes;
using TestHost_ns::TheEngine;
using TZXFiles_ns::Concatenated;
using TZXFiles_ns::Header;
using TZXFiles_ns::Message;
using TZXFiles_ns::TZXFileTest;

TEST_F(TZXFileTest, CreatesTheFileAndClosesItWithoutAMessage) {
  EXPECT_EQ(Message(TheEngine().TZXFileCreatorProcessFileOpening(UTF16Path().c_str())), "");
  EXPECT_EQ(Message(TheEngine().TZXFileCreatorCloseFile()), "");
  EXPECT_EQ(FileBytes(), Header);
  EXPECT_EQ(Message(TheEngine().TZXFileCreatorCloseFile()), "") << "closing again reports nothing";
}

TEST_F(TZXFileTest, RefusesASecondOpening) {
  OpenTZX();
  std::u16string const other = TZXFiles_ns::UTF16(directory.File("other.tzx"));
  EXPECT_EQ(Message(TheEngine().TZXFileCreatorProcessFileOpening(other.c_str())), "A TZX file is already open");
  EXPECT_EQ(Message(TheEngine().TZXFileCreatorWriteStop48K()), "");
  CloseTZX();
  EXPECT_EQ(FileBytes(), Concatenated(Header, {0x2A, 0x00, 0x00, 0x00, 0x00}));
}

TEST_F(TZXFileTest, ReportsAFileItRefusesAndWritesNothingToIt) {
  Bytes const version2{'Z', 'X', 'T', 'a', 'p', 'e', '!', 0x1A, 2, 0};
  TapeGenerator_ns::WriteFile(path, version2);
  EXPECT_EQ(Message(TheEngine().TZXFileCreatorProcessFileOpening(UTF16Path().c_str())),
            "Not a supported version of the TZX file format");
  EXPECT_EQ(Message(TheEngine().TZXFileCreatorWriteStopTheTape()), "File writing error");
  EXPECT_EQ(Message(TheEngine().TZXFileCreatorCloseFile()), "");
  EXPECT_EQ(FileBytes(), version2);
}

TEST_F(TZXFileTest, OpensTheUTF16PathByItsUTF8Name) {
  std::u16string const name = TZXFiles_ns::UTF16(directory.Path()) + u"/\u00C9cran\u20AC.tzx";
  EXPECT_EQ(Message(TheEngine().TZXFileCreatorProcessFileOpening(name.c_str())), "");
  CloseTZX();
  EXPECT_EQ(TapeGenerator_ns::ReadFile(directory.Path() + "/\xC3\x89"
                                                          "cran\xE2\x82\xAC.tzx"),
            Header);
}

TEST_F(TZXFileTest, WritingWithoutAnOpenFileIsAWritingError) {
  EXPECT_EQ(Message(TheEngine().TZXFileCreatorWriteHighSignalLevel()), "File writing error");
  EXPECT_EQ(Message(TheEngine().TZXFileCreatorWriteTextDescription("text")), "File writing error");
}

struct SimpleBlockCase {
  char const* name;
  char const* (*write)();
  Bytes expected;
  friend void PrintTo(SimpleBlockCase const& c, std::ostream* out) { *out << c.name; }
};

class SimpleBlockExport : public TZXFileTest, public testing::WithParamInterface<SimpleBlockCase> {};

TEST_P(SimpleBlockExport, AppendsExactlyItsBytes) {
  OpenTZX();
  EXPECT_EQ(Message(GetParam().write()), "");
  CloseTZX();
  EXPECT_EQ(FileBytes(), Concatenated(Header, GetParam().expected));
}

std::string const Text255(255, 'T');

Bytes TextBlock(std::string const& text) {
  return Concatenated({0x30, static_cast<std::uint8_t>(text.size())}, Bytes(text.begin(), text.end()));
}

INSTANTIATE_TEST_SUITE_P(
    TZXExports, SimpleBlockExport,
    testing::Values(
        SimpleBlockCase{"StopTheTape", [] { return TheEngine().TZXFileCreatorWriteStopTheTape(); }, {0x20, 0x00, 0x00}},
        SimpleBlockCase{
            "Stop48K", [] { return TheEngine().TZXFileCreatorWriteStop48K(); }, {0x2A, 0x00, 0x00, 0x00, 0x00}},
        SimpleBlockCase{"HighSignalLevel",
                        [] { return TheEngine().TZXFileCreatorWriteHighSignalLevel(); },
                        {0x2B, 0x01, 0x00, 0x00, 0x00, 0x01}},
        SimpleBlockCase{"LowSignalLevel",
                        [] { return TheEngine().TZXFileCreatorWriteLowSignalLevel(); },
                        {0x2B, 0x01, 0x00, 0x00, 0x00, 0x00}},
        SimpleBlockCase{"EmptyText", [] { return TheEngine().TZXFileCreatorWriteTextDescription(""); }, {0x30, 0x00}},
        SimpleBlockCase{"Text255", [] { return TheEngine().TZXFileCreatorWriteTextDescription(Text255.c_str()); },
                        TextBlock(Text255)},
        SimpleBlockCase{"TextBytesUnchanged",
                        [] {
                          return TheEngine().TZXFileCreatorWriteTextDescription(
                              "Fa\xC3\xA7"
                              "ade \x80");
                        },
                        TextBlock("Fa\xC3\xA7"
                                  "ade \x80")}),
    [](testing::TestParamInfo<SimpleBlockCase> const& testCase) { return std::string(testCase.param.name); });

TEST_F(TZXFileTest, RefusesATextOf256CharactersAndWritesNothing) {
  OpenTZX();
  std::string const text(256, 'T');
  EXPECT_EQ(Message(TheEngine().TZXFileCreatorWriteTextDescription(text.c_str())),
            "Text description is longer than 255 characters");
  CloseTZX();
  EXPECT_EQ(FileBytes(), Header);
}

}  // namespace
