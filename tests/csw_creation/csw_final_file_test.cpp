// The rewrite of the converter's output into the final CSW file: the
// correction of the pulse total, which the reader counts from the pulses
// themselves, and the copy of a source header that may be cut short or
// claim more than the file holds.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "csw_file.h"
#include "output_file_creation/csw_format/csw_format_private_extras.h"
#include "output_file_creation/csw_format/pulse_counting_csw_sound.h"
#include "sound_devices/csw_sound.h"
#include "tape_generator.h"

namespace {

using namespace OutputFileCreation_ns::CSWFormat_ns::Private_ns;
using TapeGenerator_ns::Bytes;
using TapeGenerator_ns::CSWCompression;
using TapeGenerator_ns::CSWOptions;
using TapeGenerator_ns::Pulses;

Pulses SomePulses(std::size_t count) {
  Pulses pulses;
  for (std::size_t index = 0; index < count; ++index)
    pulses.push_back(index % 5 == 0 ? 300 : static_cast<std::int64_t>(10 + index % 7));
  return pulses;
}

CSWOptions WithTotal(CSWCompression compression, std::uint32_t total) {
  CSWOptions options;
  options.compression = compression;
  options.totalPulsesInHeader = total;
  return options;
}

std::string MessageOf(std::function<void()> const& work) {
  try {
    work();
  } catch (std::exception const& failure) {
    return failure.what();
  }
  return "no failure";
}

class ConverterOutput : public testing::Test {
 protected:
  std::string Write(Bytes const& bytes) {
    TapeGenerator_ns::WriteFile(sourcePath, bytes);
    return sourcePath;
  }

  TapeGenerator_ns::TemporaryDirectory const folder;
  std::string const sourcePath = folder.File("converted.csw");
  std::string const finalPath = folder.File("final.csw");
};

struct CorrectionCase {
  char const* name;
  std::size_t pulses;
  CSWOptions options;
  long long correction;
  friend void PrintTo(CorrectionCase const& c, std::ostream* out) { *out << c.name; }
};

class PulseCountCorrectionTest : public ConverterOutput, public testing::WithParamInterface<CorrectionCase> {};

TEST_P(PulseCountCorrectionTest, MakesTheTotalMatchThePulses) {
  auto const& c = GetParam();
  EXPECT_EQ(PulseCountCorrection(Write(TapeGenerator_ns::MakeCSW(SomePulses(c.pulses), c.options))), c.correction);
}

INSTANTIATE_TEST_SUITE_P(
    CSWCreation, PulseCountCorrectionTest,
    testing::Values(CorrectionCase{"TotalTooLowRLE", 1003, WithTotal(CSWCompression::RLE, 1000), 3},
                    CorrectionCase{"TotalTooLowZRLE", 1003, WithTotal(CSWCompression::ZRLE, 1000), 3},
                    // A negative correction wraps round modulo 2^32, as the field does.
                    CorrectionCase{"TotalTooHighZRLE", 997, WithTotal(CSWCompression::ZRLE, 1000), 4294967293LL},
                    CorrectionCase{"NoPulsesRLE", 0, WithTotal(CSWCompression::RLE, 5), 4294967291LL},
                    CorrectionCase{"NoPulsesZRLE", 0, WithTotal(CSWCompression::ZRLE, 5), 4294967291LL},
                    CorrectionCase{"TotalRight", 1000, WithTotal(CSWCompression::ZRLE, 1000), 0}),
    [](testing::TestParamInfo<CorrectionCase> const& testCase) { return std::string(testCase.param.name); });

// Both readers open a file whose header's total is wrong with the pulses it
// holds; the header's total stays known, which the correction is made from.
TEST_F(ConverterOutput, TheOrdinaryAndCountingReadersOpenTheHeldPulses) {
  Write(TapeGenerator_ns::MakeCSW(SomePulses(1003), WithTotal(CSWCompression::ZRLE, 1000)));
  SoundDevicesConcrete_ns::CSWSound ordinary;
  ASSERT_NO_THROW(ordinary.Open(sourcePath));
  EXPECT_EQ(ordinary.NumberOfPulses(), 1003);
  EXPECT_EQ(ordinary.PulsesInHeader(), 1000u);
  ordinary.Close();

  PulseCountingCSWSound counting;
  ASSERT_NO_THROW(counting.Open(sourcePath));
  EXPECT_EQ(counting.PulsesInData(), 1003);
  EXPECT_EQ(counting.PulsesInHeader(), 1000u) << "the header's total";
  counting.Close();
}

// Only the ordinary reader refuses a file that holds no pulse at all; only
// the counting reader refuses one whose last pulse is cut short.
TEST_F(ConverterOutput, TheReadersDifferOnEmptyAndCutShortData) {
  struct Case {
    char const* name;
    CSWOptions options;
    std::string ordinary, counting;
  };
  CSWOptions cutShort = WithTotal(CSWCompression::ZRLE, 2);
  cutShort.pulseData = TapeGenerator_ns::ZlibCompress({7, 0, 1, 2});
  std::vector<Case> const cases{
      {"noPulses", WithTotal(CSWCompression::ZRLE, 5), "Incorrect number of pulses read by -5", "no failure"},
      {"cutShort", cutShort, "no failure", "Unexpected end of CSW file"},
  };
  for (auto const& c : cases) {
    Write(TapeGenerator_ns::MakeCSW({}, c.options));
    SoundDevicesConcrete_ns::CSWSound ordinary;
    EXPECT_EQ(MessageOf([&] { ordinary.Open(sourcePath); }), c.ordinary) << c.name;
    ordinary.Close();
    PulseCountingCSWSound counting;
    EXPECT_EQ(MessageOf([&] { counting.Open(sourcePath); }), c.counting) << c.name;
    counting.Close();
  }
}

TEST_F(ConverterOutput, OtherFailuresOfTheReaderPassOn) {
  CSWOptions options;
  options.compressionTypeByte = 7;
  Write(TapeGenerator_ns::MakeCSW(SomePulses(10), options));
  EXPECT_EQ(MessageOf([&] { PulseCountCorrection(sourcePath); }),
            "Not a supported compression type of the CSW file format");
}

struct FinalCase {
  char const* name;
  CSWOptions options;
  long long correction;
  std::uint32_t total;  // in the final file
  friend void PrintTo(FinalCase const& c, std::ostream* out) { *out << c.name; }
};

class FinalFile : public ConverterOutput, public testing::WithParamInterface<FinalCase> {};

TEST_P(FinalFile, HoldsTheSourcesPulsesAndTheSignatureAlone) {
  auto const& c = GetParam();
  Pulses const pulses = SomePulses(50);
  Write(TapeGenerator_ns::MakeCSW(pulses, c.options));
  WriteFinalCSWFile(sourcePath, finalPath, "tester", c.correction);

  auto const csw = TestSupport_ns::ReadCswFile(finalPath);
  EXPECT_EQ(csw.majorVersion, 2);
  EXPECT_EQ(csw.minorVersion, 1);
  EXPECT_EQ(csw.totalPulses, c.total);
  EXPECT_EQ(csw.flags & 0x04, 0x04) << "creator's signature present";
  EXPECT_EQ(csw.extension, (std::vector<std::uint8_t>{1, 2, 6, 't', 'e', 's', 't', 'e', 'r'}));
  EXPECT_EQ(std::vector<std::int64_t>(csw.pulses.begin(), csw.pulses.end()), pulses);
}

CSWOptions WithObsoleteEntry() {
  CSWOptions options;
  options.obsoleteInformation = true;
  return options;
}

INSTANTIATE_TEST_SUITE_P(
    CSWCreation, FinalFile,
    testing::Values(FinalCase{"EmptyExtension", {}, 0, 50},
                    FinalCase{"CorrectedTotal", WithTotal(CSWCompression::ZRLE, 47), 3, 50},
                    FinalCase{"CorrectedRLE", WithTotal(CSWCompression::RLE, 52), 4294967294LL, 50},
                    // The source's own extension is left out, not taken for pulses.
                    FinalCase{"SourceWithAnExtension", WithObsoleteEntry(), 0, 50}),
    [](testing::TestParamInfo<FinalCase> const& testCase) { return std::string(testCase.param.name); });

struct BrokenSourceCase {
  char const* name;
  Bytes source;
  friend void PrintTo(BrokenSourceCase const& c, std::ostream* out) { *out << c.name; }
};

Bytes CutAt(Bytes bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

Bytes GoodSource() { return TapeGenerator_ns::MakeCSW(SomePulses(20), WithTotal(CSWCompression::RLE, 20)); }

// A header extension length beyond what the file holds.
Bytes LyingExtensionLength() {
  CSWOptions options = WithTotal(CSWCompression::RLE, 3);
  options.headerExtensionLength = 200;
  options.pulseData = Bytes(40, 0x0A);
  return TapeGenerator_ns::MakeCSW({}, options);
}

class BrokenSource : public ConverterOutput, public testing::WithParamInterface<BrokenSourceCase> {};

TEST_P(BrokenSource, IsAReadingError) {
  Write(GetParam().source);
  for (long long const correction : {0LL, 3LL}) {
    EXPECT_EQ(MessageOf([&] { WriteFinalCSWFile(sourcePath, finalPath, "tester", correction); }), "File reading error")
        << "correction " << correction;
  }
}

INSTANTIATE_TEST_SUITE_P(CSWCreation, BrokenSource,
                         testing::Values(BrokenSourceCase{"Empty", {}},
                                         BrokenSourceCase{"InTheSignature", CutAt(GoodSource(), 0x10)},
                                         BrokenSourceCase{"BeforeTheMinorVersion", CutAt(GoodSource(), 0x18)},
                                         BrokenSourceCase{"InTheSamplingRate", CutAt(GoodSource(), 0x1B)},
                                         BrokenSourceCase{"InTheTotal", CutAt(GoodSource(), 0x1F)},
                                         BrokenSourceCase{"BeforeTheFlags", CutAt(GoodSource(), 0x22)},
                                         BrokenSourceCase{"BeforeTheExtensionLength", CutAt(GoodSource(), 0x23)},
                                         BrokenSourceCase{"InTheEncodingApplication", CutAt(GoodSource(), 0x30)},
                                         BrokenSourceCase{"ExtensionLongerThanTheFile", LyingExtensionLength()}),
                         [](testing::TestParamInfo<BrokenSourceCase> const& testCase) {
                           return std::string(testCase.param.name);
                         });

}  // namespace
