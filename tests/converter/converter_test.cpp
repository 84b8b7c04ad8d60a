// The converter's command line, the WAV layouts it reads, what it refuses,
// and the CSW file it writes for clean square waves.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <numeric>
#include <sstream>

#include "converter_fixture.h"
#include "test_signals.h"

namespace ConverterTest_ns {
namespace {

using TestSupport_ns::WavLayout;

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// Past the reader's first block of frames.
std::vector<float> LateInfinity() {
  std::vector<float> samples(20001, 0.25f);
  samples.back() = infinity;
  return samples;
}

// A short tape-like pattern: pilot pulses, a sync pulse and data pulses of
// two lengths, then a long gap that needs the RLE's long form.
std::vector<double> const tapePattern = [] {
  std::vector<double> lengths(40, 12.0);
  lengths.insert(lengths.end(), {4.0, 5.0});
  for (int bit = 0; bit < 48; ++bit) lengths.insert(lengths.end(), 2, bit % 3 == 0 ? 22.0 : 11.0);
  lengths.push_back(700.0);
  lengths.insert(lengths.end(), 10, 12.0);
  return lengths;
}();

TEST(CswOutputPath, ReplacesTheLastThreeCharacters) {
  struct Case {
    std::string wav, csw;
  };
  // Through the program, so these are the names it really writes.
  for (auto const& [wav, csw] :
       std::vector<Case>{{"tape.WAV", "tape.csw"}, {"bänd.wav", "bänd.csw"}, {"x.wåv", "x.csw"}}) {
    TapeGenerator_ns::TemporaryDirectory const folder;
    TestSupport_ns::WriteWav(folder.File(wav), TestSupport_ns::SquareWave({10, 10, 10}));
    auto const run = TestSupport_ns::RunProgram(CSW_PROGRAM, {"-FL0", "-FH30000", folder.File(wav)});
    EXPECT_EQ(run.exitCode, 0) << wav << ": " << run.standardError;
    struct stat status {};
    EXPECT_EQ(stat(folder.File(csw).c_str(), &status), 0) << wav << " should give " << csw;
  }
}

using CommandLineTest = ConverterFixture;

TEST_F(CommandLineTest, HelpAndVersionAnswerOnStandardOutput) {
  auto const help = RunCsw({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.standardOutput.find("Usage: csw -FL<low> -FH<high> <wav path>"), std::string::npos);
  auto const version = RunCsw({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.standardOutput, "csw (Taprolux) 44.0\n");
  EXPECT_NE(help.standardOutput.find("csw --force -FL<low> -FH<high> <wav path>"), std::string::npos);
}

TEST_F(CommandLineTest, LeavesAnExistingOutputAloneUnlessForced) {
  TestSupport_ns::WriteWav(PathOf("tape.wav"), TestSupport_ns::SquareWave(tapePattern));
  std::vector<std::uint8_t> const older{'o', 'l', 'd'};
  TapeGenerator_ns::WriteFile(PathOf("other.bin"), older);
  struct Case {
    char const* name;
    std::function<void()> plant;
  };
  for (auto const& [name, plant] : std::vector<Case>{
           {"file", [&] { TapeGenerator_ns::WriteFile(PathOf("tape.csw"), older); }},
           {"link", [&] { std::filesystem::create_symlink(PathOf("other.bin"), PathOf("tape.csw")); }},
           {"dangling link", [&] { std::filesystem::create_symlink(PathOf("missing.bin"), PathOf("tape.csw")); }}}) {
    plant();
    auto const refused = RunCsw({"-FL600", "-FH4000", PathOf("tape.wav")});
    EXPECT_EQ(refused.exitCode, 1) << name;
    EXPECT_NE(refused.standardError.find("The output file " + PathOf("tape.csw") +
                                         " exists already; give --force to replace it"),
              std::string::npos)
        << name << ": " << refused.standardError;
    EXPECT_TRUE(std::filesystem::is_symlink(PathOf("tape.csw")) == (std::string(name) != "file")) << name;
    EXPECT_EQ(TapeGenerator_ns::ReadFile(PathOf("other.bin")), older) << name;
    EXPECT_EQ(FolderEntries(), (std::set<std::string>{"other.bin", "tape.csw", "tape.wav"})) << name;
    std::filesystem::remove(PathOf("tape.csw"));
  }

  TapeGenerator_ns::WriteFile(PathOf("tape.csw"), older);
  auto const forced = RunCsw({"--force", "-FL600", "-FH4000", PathOf("tape.wav")});
  ASSERT_EQ(forced.exitCode, 0) << forced.standardError;
  EXPECT_EQ(TestSupport_ns::ReadCswFile(PathOf("tape.csw")).pulses.size(), tapePattern.size());
}

TEST_F(CommandLineTest, RefusesAnythingButTheExactForm) {
  TestSupport_ns::WriteWav(PathOf("tape.wav"), TestSupport_ns::SquareWave(tapePattern));
  std::string const wav = PathOf("tape.wav");
  std::vector<std::vector<std::string>> const wrongLines{
      {},
      {"--help", "--version"},
      {"-FL600", "-FH4000"},
      {"-FH4000", "-FL600", wav},
      {"-FL600", "-FH4000", wav, "extra"},
      {"-FL", "-FH4000", wav},
      {"-FL6O0", "-FH4000", wav},
      {"-FL600", "-FH4000x", wav},
      {"-FL99999999999", "-FH4000", wav},
      {"-fl600", "-fh4000", wav},
      {"-FL600", "-FH4000", ""},
  };
  for (auto const& arguments : wrongLines) {
    auto const run = RunCsw(arguments);
    EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(arguments);
    EXPECT_NE(run.standardError.find("Usage: csw"), std::string::npos) << ::testing::PrintToString(arguments);
  }
  EXPECT_EQ(FolderEntries(), std::set<std::string>{"tape.wav"});
}

// Either filter may be left out, the low-pass also given as -FHauto; what
// is given keeps the order of the full form. A corner csw picks itself is
// said on standard output.
TEST_F(CommandLineTest, LeavesOutFiltersAndPicksTheLowPassFromTheRecording) {
  TestSupport_ns::WriteWav(PathOf("tape.wav"), TestSupport_ns::SquareWave(tapePattern));
  std::string const wav = PathOf("tape.wav");
  std::string const picked = "Hz, picked from the recording";
  struct Case {
    std::vector<std::string> arguments;
    bool picksTheCorner;
  };
  for (auto const& [arguments, picksTheCorner] : std::vector<Case>{{{wav}, true},
                                                                   {{"-FL600", wav}, true},
                                                                   {{"-FHauto", wav}, true},
                                                                   {{"-FL300", "-FHauto", wav}, true},
                                                                   {{"-FH4000", wav}, false},
                                                                   {{"-FL600", "-FH4000", wav}, false}}) {
    // Each converts into the same folder: --force before every form.
    std::vector<std::string> forced{"--force"};
    forced.insert(forced.end(), arguments.begin(), arguments.end());
    auto const run = RunCsw(forced);
    EXPECT_EQ(run.exitCode, 0) << ::testing::PrintToString(arguments) << run.standardError;
    EXPECT_EQ(run.standardOutput.find(picked) != std::string::npos, picksTheCorner)
        << ::testing::PrintToString(arguments) << run.standardOutput;
  }
  for (auto const& arguments : std::vector<std::vector<std::string>>{{"-FHauto", "-FL600", wav},
                                                                     {"-FH4000", "-FL600"},
                                                                     {"-FL600"},
                                                                     {"-FHautomatic", wav},
                                                                     {"-FL600", "-FHAUTO", wav}}) {
    auto const run = RunCsw(arguments);
    EXPECT_EQ(run.exitCode, 2) << ::testing::PrintToString(arguments);
    EXPECT_NE(run.standardError.find("Usage: csw"), std::string::npos) << ::testing::PrintToString(arguments);
  }
}

TEST_F(CommandLineTest, AcceptsNegativeAndEngineBoundaryFilterValues) {
  TestSupport_ns::WriteWav(PathOf("tape.wav"), TestSupport_ns::SquareWave(tapePattern));
  for (auto const& [low, high] : std::vector<std::pair<std::string, std::string>>{
           {"-FL-5", "-FH2650"}, {"-FL1000", "-FH2650"}, {"-FL0", "-FH22050"}}) {
    auto const run = RunCsw({"--force", low, high, PathOf("tape.wav")});
    EXPECT_EQ(run.exitCode, 0) << low << " " << high << ": " << run.standardError;
  }
}

struct LayoutCase {
  char const* name;
  WavLayout layout;
};

class LayoutTest : public ConverterFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, CleanSquareWaveGivesItsPulsesExactly) {
  for (bool const startHigh : {true, false}) {
    auto const csw = Convert(TestSupport_ns::SquareWave(tapePattern, 0.5, startHigh), GetParam().layout);
    auto const expected = ExpectedPulses(tapePattern);
    ASSERT_EQ(csw.pulses.size(), expected.size());
    auto const [differs, _] = std::mismatch(csw.pulses.begin(), csw.pulses.end(), expected.begin());
    EXPECT_EQ(differs, csw.pulses.end()) << "pulse " << differs - csw.pulses.begin() << " is " << *differs;
    EXPECT_EQ(csw.flags & 1, startHigh ? 1 : 0);
    EXPECT_EQ(csw.samplingRate, GetParam().layout.samplingRate);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, LayoutTest,
                         ::testing::Values(LayoutCase{"pcm8", {44100, 1, 8, false, false}},
                                           LayoutCase{"pcm16", {44100, 1, 16, false, false}},
                                           LayoutCase{"pcm24", {48000, 1, 24, false, false}},
                                           LayoutCase{"pcm32", {22050, 1, 32, false, false}},
                                           LayoutCase{"float32", {44100, 1, 32, true, false}},
                                           LayoutCase{"stereo16", {44100, 2, 16, false, false}},
                                           LayoutCase{"stereo8", {96000, 2, 8, false, false}},
                                           LayoutCase{"extensible24", {44100, 2, 24, false, true}},
                                           LayoutCase{"extensibleFloat", {44100, 1, 32, true, true}}),
                         [](auto const& info) { return std::string(info.param.name); });

using CswHeaderTest = ConverterFixture;

TEST_F(CswHeaderTest, IsVersionTwoZrleWithoutExtensionAndCountsItsPulses) {
  auto const csw = Convert(TestSupport_ns::SquareWave(tapePattern));
  EXPECT_EQ(csw.majorVersion, 2);
  EXPECT_EQ(csw.minorVersion, 0);
  EXPECT_EQ(csw.compression, 2);
  EXPECT_EQ(csw.header[0x23], 0);
  EXPECT_EQ(csw.totalPulses, csw.pulses.size());
  EXPECT_EQ(csw.encodingApplication, "Taprolux csw");
  for (std::size_t i = 0x24 + csw.encodingApplication.size(); i < 0x34; ++i) EXPECT_EQ(csw.header[i], 0);
}

TEST_F(CswHeaderTest, PulsesCoverEverySampleAndCarryFractions) {
  // 10.4-sample pulses: rounding each one alone would give 10s and drift
  // by 0.4 samples a pulse; carried, the edges stay on the nearest sample.
  std::vector<double> const lengths(500, 10.4);
  auto const csw = Convert(TestSupport_ns::SquareWave(lengths));
  EXPECT_EQ(csw.pulses, ExpectedPulses(lengths));
  EXPECT_EQ(std::accumulate(csw.pulses.begin(), csw.pulses.end(), 0u), 5200u);
}

TEST_F(CswHeaderTest, ReplacesAnOlderOutputOnlyWhenComplete) {
  TapeGenerator_ns::WriteFile(PathOf("tape.csw"), {'o', 'l', 'd'});
  TapeGenerator_ns::WriteFile(PathOf("tape.wav"), {'R', 'I', 'F', 'F'});
  EXPECT_EQ(RunCsw({"-FL600", "-FH4000", PathOf("tape.wav")}).exitCode, 1);
  EXPECT_EQ(TapeGenerator_ns::ReadFile(PathOf("tape.csw")), (std::vector<std::uint8_t>{'o', 'l', 'd'}));

  auto const csw = Convert(TestSupport_ns::SquareWave(tapePattern));
  EXPECT_EQ(csw.pulses, ExpectedPulses(tapePattern));
  EXPECT_EQ(FolderEntries(), (std::set<std::string>{"tape.csw", "tape.wav"}));
}

// Malformed files and values: each refused with a message naming the
// problem, exit status 1, and no file left beside the input.
struct RefusalCase {
  char const* name;
  std::vector<std::uint8_t> bytes;
  std::string filters;
  std::string message;
};

std::vector<std::uint8_t> WithFormatField(WavLayout const& layout, std::size_t offset, std::uint16_t value) {
  auto format = TestSupport_ns::FormatChunk(layout);
  format[8 + offset] = static_cast<std::uint8_t>(value);
  format[9 + offset] = static_cast<std::uint8_t>(value >> 8);
  return TestSupport_ns::RiffWave({format, TestSupport_ns::Chunk("data", std::vector<std::uint8_t>(64, 0x40))});
}

// A float WAV of the samples as given, infinities and NaNs too.
std::vector<std::uint8_t> RawFloatWav(std::vector<float> const& samples, int channels) {
  std::vector<std::uint8_t> data(samples.size() * sizeof(float));
  std::memcpy(data.data(), samples.data(), data.size());
  return TestSupport_ns::RiffWave(
      {TestSupport_ns::FormatChunk({44100, channels, 32, true, false}), TestSupport_ns::Chunk("data", data)});
}

std::vector<RefusalCase> RefusalCases() {
  using namespace TestSupport_ns;
  WavLayout const plain;
  auto const data = Chunk("data", EncodeSamples(SquareWave({10, 10, 10}), plain));
  auto truncated = WavBytes(SquareWave({10, 10}), plain);
  truncated.resize(30);
  return {
      {"notRiff", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "-FL600 -FH4000", "not a RIFF WAVE file"},
      {"empty", {}, "-FL600 -FH4000", "not a RIFF WAVE file"},
      {"noFormat", RiffWave({data}), "-FL600 -FH4000", "no format chunk"},
      {"noData", RiffWave({FormatChunk(plain)}), "-FL600 -FH4000", "no data chunk"},
      {"noSamples", RiffWave({FormatChunk(plain), Chunk("data", {0x12})}), "-FL600 -FH4000", "no samples"},
      {"endsInFormat", truncated, "-FL600 -FH4000", "ends inside its format chunk"},
      {"twoDataChunks", RiffWave({FormatChunk(plain), data, data}), "-FL600 -FH4000", "more than one data chunk"},
      {"adpcm", WithFormatField(plain, 0, 2), "-FL600 -FH4000", "sample format 2 is not supported"},
      {"twelveBit", WithFormatField(plain, 14, 12), "-FL600 -FH4000", "12-bit PCM samples are not supported"},
      {"float16", WithFormatField({44100, 1, 16, true, false}, 14, 16), "-FL600 -FH4000", "16-bit float"},
      {"threeChannels", WithFormatField(plain, 2, 3), "-FL600 -FH4000", "3 channels"},
      {"blockAlign", WithFormatField(plain, 12, 4), "-FL600 -FH4000", "block alignment"},
      {"rate50", WithFormatField(plain, 4, 50), "-FL0 -FH20", "sampling rate 50"},
      {"highNotAboveLow", WavBytes(SquareWave({10, 10})), "-FL600 -FH600", "above the low filter value"},
      {"highNotPositive", WavBytes(SquareWave({10, 10})), "-FL-50 -FH0", "above 0 Hz"},
      {"lowAtNyquist", WavBytes(SquareWave({10, 10})), "-FL22050 -FH30000", "below half the sampling rate"},
      {"minusInfinity", RawFloatWav({0.5f, -infinity, 0.25f}, 1), "-FL500 -FH600",
       "has a sample that is not a finite number, in frame 1"},
      {"nanInSecondChannel", RawFloatWav({0.5f, 0.5f, 0.1f, 0.2f, -0.5f, nan}, 2), "-FL0 -FH4000",
       "has a sample that is not a finite number, in frame 2"},
      {"infinityLate", RawFloatWav(LateInfinity(), 1), "-FL0 -FH4000",
       "has a sample that is not a finite number, in frame 20000"},
  };
}

class RefusalTest : public ConverterFixture, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, SaysWhyAndLeavesNoOutput) {
  TapeGenerator_ns::WriteFile(PathOf("tape.wav"), GetParam().bytes);
  std::istringstream split(GetParam().filters);
  std::string low, high;
  split >> low >> high;
  auto const run = RunCsw({low, high, PathOf("tape.wav")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.standardError.find(GetParam().message), std::string::npos) << run.standardError;
  EXPECT_EQ(run.standardError.rfind("csw: ", 0), 0u);
  EXPECT_EQ(FolderEntries(), std::set<std::string>{"tape.wav"});
  if (GetParam().message.find("finite") != std::string::npos) {
    EXPECT_NE(run.standardError.find(PathOf("tape.wav")), std::string::npos) << "the message names the file";
  }
}

INSTANTIATE_TEST_SUITE_P(Malformed, RefusalTest, ::testing::ValuesIn(RefusalCases()),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(RefusalTest, RefusesAMissingFileAndAnOutputThatIsTheInput) {
  auto const missing = RunCsw({"-FL600", "-FH4000", PathOf("missing.wav")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.standardError.find("Could not open"), std::string::npos);

  // A WAV file named .csw would be its own output.
  auto const bytes = TestSupport_ns::WavBytes(TestSupport_ns::SquareWave(tapePattern));
  TapeGenerator_ns::WriteFile(PathOf("tape.csw"), bytes);
  auto const same = RunCsw({"-FL600", "-FH4000", PathOf("tape.csw")});
  EXPECT_EQ(same.exitCode, 1);
  EXPECT_NE(same.standardError.find("would replace the input"), std::string::npos);
  EXPECT_EQ(TapeGenerator_ns::ReadFile(PathOf("tape.csw")), bytes);
  EXPECT_EQ(FolderEntries(), std::set<std::string>{"tape.csw"});
}

TEST_F(RefusalTest, ATruncatedDataChunkIsReadAsFarAsItGoes) {
  // A recorder stopped early leaves a data length larger than the file.
  auto bytes = TestSupport_ns::WavBytes(TestSupport_ns::SquareWave(tapePattern));
  bytes[4] = bytes[40] = 0xFF;
  bytes[5] = bytes[41] = 0xFF;
  TapeGenerator_ns::WriteFile(PathOf("tape.wav"), bytes);
  auto const run = RunCsw({"-FL0", "-FH30000", PathOf("tape.wav")});
  ASSERT_EQ(run.exitCode, 0) << run.standardError;
  EXPECT_EQ(TestSupport_ns::ReadCswFile(PathOf("tape.csw")).pulses, ExpectedPulses(tapePattern));
}

}  // namespace
}  // namespace ConverterTest_ns
