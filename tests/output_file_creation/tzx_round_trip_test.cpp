// End to end, as a user works: a Spectrum tape (a header block and a data
// block of random bytes at the ROM's timings) is opened as a CSW file, its
// parts are coloured and its data decoded through the exports, and each
// block is written to a TZX file. The fuse-emulator-utils peers then read
// the file: tzxlist lists the blocks and their figures, tapeconv gives the
// data bytes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "csw_file.h"
#include "decoding.h"
#include "family_encoders.h"
#include "random_bytes.h"
#include "run_program.h"
#include "tape_generator.h"
#include "test_host.h"
#include "tzx_files.h"
#include "tzxlist.h"

namespace {

using FamilyEncoders_ns::EncodedTape;
using FamilyEncoders_ns::Segment;
using TapeGenerator_ns::Bytes;
using TestHost_ns::TheEngine;
using TZXFiles_ns::Message;

constexpr double TStatesPerSecond = 3500000.0;

// flag, payload, then the XOR of all, as the ROM saves a block.
Bytes SpectrumBlock(std::uint8_t flag, Bytes const& payload) {
  Bytes block(payload.size() + 2);
  block.front() = flag;
  std::copy(payload.begin(), payload.end(), block.begin() + 1);
  std::uint8_t checksum = flag;
  for (std::uint8_t const byte : payload) checksum ^= byte;
  block.back() = checksum;
  return block;
}

struct RoundTripCase {
  double samplingRate;
  double jitter;  // fraction of each pulse, drawn at random
  friend void PrintTo(RoundTripCase const& c, std::ostream* out) { *out << c.samplingRate << " Hz"; }
};

// Two blocks, one after the other, with the points of each part.
struct SpectrumTape {
  std::vector<Bytes> blocks;
  std::vector<EncodedTape> parts;  // segments in points of the whole tape
  FamilyEncoders_ns::Pulses pulses;
};

Segment Shifted(Segment segment, std::int64_t by) { return {segment.start + by, segment.end + by}; }

SpectrumTape MakeSpectrumTape(RoundTripCase const& param) {
  Bytes const dataPayload = TestSupport_ns::RandomBytes(300, 7);
  // A CODE header: type, name, length 302, start 32768, unused.
  Bytes const headerPayload{0x03, 'R', 'O', 'U', 'N', 'D', 'T', 'R', 'I', 'P', ' ', 0x2E, 0x01, 0x00, 0x80, 0x00, 0x80};
  SpectrumTape tape;
  tape.blocks = {SpectrumBlock(0x00, headerPayload), SpectrumBlock(0xFF, dataPayload)};
  std::uint32_t seed = 1;
  for (Bytes const& block : tape.blocks) {
    FamilyEncoders_ns::SpectrumBlockOptions options;
    options.jitter = {param.jitter, seed++};
    EncodedTape encoded = FamilyEncoders_ns::EncodeSpectrumBlock(block, param.samplingRate, options);
    auto const offset = static_cast<std::int64_t>(tape.pulses.size());
    tape.pulses.insert(tape.pulses.end(), encoded.pulses.begin(), encoded.pulses.end());
    encoded.pilot = Shifted(encoded.pilot, offset);
    encoded.sync = Shifted(encoded.sync, offset);
    encoded.data = Shifted(encoded.data, offset);
    encoded.pause = Shifted(encoded.pause, offset);
    encoded.pulses.clear();
    tape.parts.push_back(encoded);
  }
  return tape;
}

::PulseRange Range(Segment segment) { return {segment.start, segment.end}; }
::PulseRange Range(std::int64_t start, std::int64_t end) { return {start, end}; }

class SpectrumRoundTrip : public TZXFiles_ns::TZXFileTest, public testing::WithParamInterface<RoundTripCase> {
 protected:
  SpectrumTape tape = MakeSpectrumTape(GetParam());

  void SetUp() override {
    TapeGenerator_ns::CSWOptions options;
    options.samplingRate = static_cast<std::uint32_t>(GetParam().samplingRate);
    auto const csw = TapeGenerator_ns::MakeCSW(tape.pulses, options);
    ASSERT_EQ(Message(TestHost_ns::OpenTape(TapeGenerator_ns::WriteTapeFile(directory, "tape.csw", csw)).errorMessage),
              "");
    for (EncodedTape const& part : tape.parts) ColourAndDecode(part);
  }

  // As the user does it: tone, sync pulses, the decoder over the data, gap.
  static void ColourAndDecode(EncodedTape const& part) {
    auto const pilot = Range(part.pilot), sync = Range(part.sync), data = Range(part.data), pause = Range(part.pause);
    TheEngine().PulseColourSetterColourPulsesCarrierTone(&pilot);
    TheEngine().PulseColourSetterColourPulsesDataStartMark(&sync);
    ASSERT_EQ(Message(TheEngine().PulseColourSetterCouplePulsesSpectrum(&data)), "");
    TheEngine().PulseColourSetterColourPulsesGap(&pause);
  }

  double Seconds(Segment segment) const {
    std::int64_t samples = 0;
    for (auto point = segment.start; point < segment.end; ++point)
      samples += tape.pulses[static_cast<std::size_t>(point)];
    return static_cast<double>(samples) / GetParam().samplingRate;
  }

  // Each part as one turbo block, into a new file.
  void WriteTurboBlocks() const {
    OpenTZX();
    for (EncodedTape const& part : tape.parts) {
      auto const whole = Range(part.pilot.start, part.pause.end);
      ASSERT_EQ(Message(TheEngine().TZXFileCreatorWriteBlock11(&whole)), "");
    }
    CloseTZX();
  }

  // The file as tapeconv converts it into a CSW file, which is then opened
  // through the export with a fresh host.
  TestSupport_ns::CswFile OpenedTapeconvCSW() const {
    auto const run = TestSupport_ns::RunProgram(TAPECONV_PROGRAM, {path, cswPath});
    EXPECT_EQ(run.exitCode, 0) << run.standardError;
    TestHost_ns::Host().Reset();
    EXPECT_EQ(Message(TestHost_ns::OpenTape(cswPath).errorMessage), "");
    return TestSupport_ns::ReadCswFile(cswPath);
  }

  std::string const cswPath = directory.File("tapeconv.csw");

  // The data bytes in the file, as tapeconv reads them into a .tap file.
  std::vector<Bytes> DataBytesReadBack() const {
    std::string const tap = directory.File("back.tap");
    auto const run = TestSupport_ns::RunProgram(TAPECONV_PROGRAM, {path, tap});
    EXPECT_EQ(run.exitCode, 0) << run.standardError;
    return TZXPeer_ns::TAPBlocks(TapeGenerator_ns::ReadFile(tap));
  }
};

int CountOfOneBits(Bytes const& bytes) {
  int ones = 0;
  for (std::uint8_t const byte : bytes) ones += std::popcount(byte);
  return ones;
}

// The playing time of a data block as tzxlist reads its figures: the bits
// of the bytes at the zero and one pulse lengths, then the pause.
double DataPlayingSeconds(TZXPeer_ns::ListedBlock const& block, Bytes const& bytes) {
  auto const bits = block.Numbers("Data bits are");
  auto const pause = block.Numbers("Pause length:");
  int const ones = CountOfOneBits(bytes);
  int const zeros = static_cast<int>(bytes.size()) * 8 - ones;
  return 2.0 * static_cast<double>(zeros * bits.at(0) + ones * bits.at(1)) / TStatesPerSecond +
         static_cast<double>(pause.at(0)) / 1000.0;
}

double TonePlayingSeconds(TZXPeer_ns::ListedBlock const& block, char const* line) {
  auto const tone = block.Numbers(line);
  return static_cast<double>(tone.at(0) * tone.at(1)) / TStatesPerSecond;
}

double SyncPlayingSeconds(TZXPeer_ns::ListedBlock const& block) {
  auto const sync = block.Numbers("Sync pulses of");
  return static_cast<double>(sync.at(0) + sync.at(1)) / TStatesPerSecond;
}

TEST_P(SpectrumRoundTrip, TurboBlocksPlayAsLongAsTheirRangesAndGiveTheBytesBack) {
  WriteTurboBlocks();

  auto const listing = TZXPeer_ns::ListTZX(path);
  ASSERT_EQ(listing.exitCode, 0) << listing.output;
  ASSERT_EQ(listing.Types(), (std::vector<int>{0x11, 0x11})) << listing.output;
  auto const readBack = DataBytesReadBack();
  ASSERT_EQ(readBack, tape.blocks);
  for (std::size_t index = 0; index < tape.parts.size(); ++index) {
    auto const& block = listing.blocks[index];
    auto const& part = tape.parts[index];
    EXPECT_EQ(block.Numbers("pilot pulses of").at(0), part.pilot.size()) << listing.output;
    EXPECT_EQ(block.Numbers("Data length:"),
              (std::vector<long long>{static_cast<long long>(tape.blocks[index].size()), 8}))
        << listing.output;
    double const playing = TonePlayingSeconds(block, "pilot pulses of") + SyncPlayingSeconds(block) +
                           DataPlayingSeconds(block, readBack[index]);
    EXPECT_NEAR(playing, Seconds({part.pilot.start, part.pause.end}), 0.0005) << listing.output;
  }
}

TEST_P(SpectrumRoundTrip, ToneSequenceAndPureDataBlocksAppendedToTheReopenedFile) {
  OpenTZX();
  auto const first = Range(tape.parts[0].pilot.start, tape.parts[0].pause.end);
  ASSERT_EQ(Message(TheEngine().TZXFileCreatorWriteBlock11(&first)), "");
  CloseTZX();
  Bytes const earlier = FileBytes();

  OpenTZX();
  for (EncodedTape const& part : tape.parts) {
    auto const pilot = Range(part.pilot), sync = Range(part.sync), dataAndGap = Range(part.data.start, part.pause.end);
    TheEngine().PulseColourSetterColourPulsesRowOfPulses(&sync);
    ASSERT_EQ(Message(TheEngine().TZXFileCreatorWritePureTone(&pilot)), "");
    ASSERT_EQ(Message(TheEngine().TZXFileCreatorWriteSequenceOfPulses(&sync)), "");
    ASSERT_EQ(Message(TheEngine().TZXFileCreatorWriteBigEndianPureData(&dataAndGap)), "");
  }
  CloseTZX();

  Bytes const now = FileBytes();
  ASSERT_GT(now.size(), earlier.size());
  EXPECT_EQ(Bytes(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(earlier.size())), earlier);
  auto const listing = TZXPeer_ns::ListTZX(path);
  ASSERT_EQ(listing.exitCode, 0) << listing.output;
  ASSERT_EQ(listing.Types(), (std::vector<int>{0x11, 0x12, 0x13, 0x14, 0x12, 0x13, 0x14})) << listing.output;
  auto const readBack = DataBytesReadBack();
  ASSERT_EQ(readBack, (std::vector<Bytes>{tape.blocks[0], tape.blocks[0], tape.blocks[1]}));
  for (std::size_t index = 0; index < tape.parts.size(); ++index) {
    auto const& part = tape.parts[index];
    auto const& tone = listing.blocks[1 + 3 * index];
    auto const& sequence = listing.blocks[2 + 3 * index];
    auto const& data = listing.blocks[3 + 3 * index];
    EXPECT_EQ(tone.Numbers("pulses of").at(0), part.pilot.size()) << listing.output;
    // The two sync pulses, their rounding carried: together within a T-state.
    auto const pulses = sequence.NumbersOfEach("Pulse ");
    ASSERT_EQ(pulses.size(), 2u) << listing.output;
    EXPECT_NEAR(static_cast<double>(pulses[0].at(1) + pulses[1].at(1)), Seconds(part.sync) * TStatesPerSecond, 1.0)
        << listing.output;
    // The pure data block carries its own rounding into its pause.
    EXPECT_NEAR(DataPlayingSeconds(data, readBack[1 + index]), Seconds({part.data.start, part.pause.end}), 0.0005)
        << listing.output;
  }
}

// The first point after the pilot tone and the two sync pulses that start
// at or after `from`: the pilot is a run of pulses near pilotLength, the
// first sync pulse the first one under half of it.
std::int64_t DataStartAfter(std::vector<std::uint32_t> const& pulses, std::size_t from, double pilotLength) {
  int pilotRun = 0;
  for (std::size_t point = from; point < pulses.size(); ++point) {
    if (std::abs(pulses[point] - pilotLength) < 0.2 * pilotLength) {
      ++pilotRun;
    } else {
      if (pilotRun > 100 && pulses[point] < 0.5 * pilotLength) return static_cast<std::int64_t>(point) + 2;
      pilotRun = 0;
    }
  }
  return -1;
}

// libspectrum (tapeconv, Fuse) counts the edges of every pause in the
// header's total but does not store them: the engine opens such a file with
// the pulses it holds, warns with the file and both counts, and the data
// blocks in it decode to the bytes we encoded.
TEST_P(SpectrumRoundTrip, TapeconvsCSWOfOurFileOpensWithAWarningAndDecodes) {
  WriteTurboBlocks();
  auto const written = OpenedTapeconvCSW();
  ASSERT_GT(written.totalPulses, written.pulses.size()) << "tapeconv stated what it stored";
  EXPECT_EQ(TestHost_ns::Host().messages,
            std::vector<std::string>{"The CSW file '" + cswPath + "' holds " + std::to_string(written.pulses.size()) +
                                     " pulses, but its header states " + std::to_string(written.totalPulses) +
                                     "; the pulses it holds are shown."});
  FamilyEncoders_ns::Pulses const held(written.pulses.begin(), written.pulses.end());
  ASSERT_EQ(TestHost_ns::Host().chartValues, held);

  double const pilotLength = FamilyEncoders_ns::SpectrumROMTimings.pilotPulse * written.samplingRate / TStatesPerSecond;
  std::size_t from = 0;
  for (Bytes const& block : tape.blocks) {
    std::int64_t const start = DataStartAfter(written.pulses, from, pilotLength);
    ASSERT_GE(start, 0) << "no pilot and sync after point " << from;
    Segment const data{start, start + 16 * static_cast<std::int64_t>(block.size())};
    ASSERT_LE(data.end, static_cast<std::int64_t>(held.size()));
    auto const decoded =
        DecoderTests_ns::DecodeOpened(&TestHost_ns::Engine::PulseColourSetterCouplePulsesSpectrum, data);
    ASSERT_EQ(decoded.message, "");
    EXPECT_EQ(DecoderTests_ns::ReadSingleWaveBytes(decoded, held), block);
    from = static_cast<std::size_t>(data.end);
  }
}

// Without a pause (a pure tone and a pulse sequence only) tapeconv states
// exactly what it stores, and the file opens without a warning.
TEST_P(SpectrumRoundTrip, TapeconvsCSWWithoutPausesOpensWithoutAWarning) {
  EncodedTape const& part = tape.parts[0];
  auto const pilot = Range(part.pilot), sync = Range(part.sync);
  OpenTZX();
  TheEngine().PulseColourSetterColourPulsesRowOfPulses(&sync);
  ASSERT_EQ(Message(TheEngine().TZXFileCreatorWritePureTone(&pilot)), "");
  ASSERT_EQ(Message(TheEngine().TZXFileCreatorWriteSequenceOfPulses(&sync)), "");
  CloseTZX();
  auto const written = OpenedTapeconvCSW();
  EXPECT_EQ(written.totalPulses, written.pulses.size());
  EXPECT_EQ(written.pulses.size(), static_cast<std::size_t>(part.pilot.size() + part.sync.size()));
  EXPECT_TRUE(TestHost_ns::Host().messages.empty());
  EXPECT_EQ(TestHost_ns::Host().chartValues.size(), written.pulses.size());
}

INSTANTIATE_TEST_SUITE_P(TZX, SpectrumRoundTrip,
                         testing::Values(RoundTripCase{44100, 0.0}, RoundTripCase{48000, 0.03},
                                         RoundTripCase{22050, 0.02}),
                         [](testing::TestParamInfo<RoundTripCase> const& testCase) {
                           return std::to_string(static_cast<int>(testCase.param.samplingRate)) + "Hz" +
                                  (testCase.param.jitter > 0 ? "WithJitter" : "");
                         });

}  // namespace
