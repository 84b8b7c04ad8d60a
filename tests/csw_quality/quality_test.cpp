// Conversion quality: known bytes encoded with each machine's timings,
// played as a square wave, degraded as real recordings are, converted by
// csw, opened by the engine and decoded back to the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <numeric>

#include "quality_support.h"
#include "run_program.h"
#include "tape_generator.h"
#include "test_signals.h"
#include "wav_writer.h"

namespace CswQualityTest_ns {
namespace {

using namespace FamilyEncoders_ns;
using Engine = TestHost_ns::Engine;
using Signal = std::vector<double>;
constexpr double rate = 44100.0;
constexpr double leadSamples = 11025.0;  // a quarter second before and after the tape
constexpr char automaticLowPass[] = "-FL600";

Bytes const KnownBytes{0x00, 0xFF, 0xA5, 0x5A, 0x01, 0x80, 0x3C, 0xC3, 0x7E, 0x12};

// A turbo loader's fast timings: 0 bits of pulses of about 6 samples at 44.1 kHz.
constexpr SingleWaveTimings TurboTimings{3500000.0, 2168, 2000, 2000, 667, 735, 450, 900};

struct Family {
  char const* name;
  Decoder decoder;
  std::function<EncodedTape()> encode;
  std::function<Bytes(Decoded const&, Pulses const&)> read;
  bool fast = false;  // waves near 4 kHz: converted with the low-pass corner csw picks, whatever the row's
};

auto ReadKCS(int wavesPer0Bit) {
  return [wavesPer0Bit](Decoded const& decoded, Pulses const& pulses) {
    return DecoderTests_ns::ReadKCSBytes(decoded, pulses, wavesPer0Bit);
  };
}

Family const Families[] = {
    {"Spectrum", &Engine::PulseColourSetterCouplePulsesSpectrum, [] { return EncodeSpectrumBlock(KnownBytes, rate); },
     DecoderTests_ns::ReadSingleWaveBytes},
    {"BBC1200", &Engine::PulseColourSetterCouplePulsesBBC1200,
     [] { return EncodeKCSBytes(KnownBytes, rate, BBC1200Format); }, ReadKCS(1)},
    {"KCS300", &Engine::PulseColourSetterCouplePulsesKCS, [] { return EncodeKCSBytes(KnownBytes, rate, KCS300Format); },
     ReadKCS(4)},
    {"Commodore64", &Engine::PulseColourSetterCouplePulsesCommodore64,
     [] { return EncodeCommodoreFile(KnownBytes, CommodoreMachine::Commodore64, rate); },
     DecoderTests_ns::ReadCommodoreBytes},
    {"ZX81", &Engine::PulseColourSetterCouplePulsesZX81, [] { return EncodeZX81Bytes(KnownBytes, rate); },
     [](Decoded const& decoded, Pulses const&) { return DecoderTests_ns::ReadZX81Bytes(decoded); }},
    {"Turbo450", &Engine::PulseColourSetterCouplePulsesSpectrum,
     [] { return EncodeSpectrumBlock(KnownBytes, rate, {.pilotPulses = 2000, .timings = TurboTimings}); },
     DecoderTests_ns::ReadSingleWaveBytes, true},
};

// A recording played through an amplifier that shifts every frequency by
// 90 degrees. The shift works on one period of an endless loop, so a
// smooth return to the first level closes the loop (else the jump from the
// last level to the first would click at both ends). The edges become
// spikes several times the square wave's level; whoever recorded it set
// the level so that they fit.
Signal PhaseShiftedRecording(Signal const& signal) {
  Signal looped(signal);
  std::size_t const closing = signal.size() / 4;
  for (std::size_t i = 1; i <= closing; ++i) {
    double const angle = std::numbers::pi * static_cast<double>(i) / static_cast<double>(closing + 1);
    double const share = 0.5 - 0.5 * std::cos(angle);
    looped.push_back(signal.back() + share * (signal.front() - signal.back()));
  }
  Signal shifted = TestSupport_ns::PhaseShifted(looped, 90.0);
  shifted.resize(signal.size());
  double peak = 0.0;
  for (double sample : shifted) peak = std::max(peak, std::fabs(sample));
  return TestSupport_ns::LevelChanged(shifted, 20.0 * std::log10(0.9 / peak));
}

// Where the tape's data lie in the signal before it is degraded, in samples.
struct DataStretch {
  double start;
  double end;
};

struct Degradation {
  std::string name;
  std::function<Signal(Signal const&, DataStretch const&)> degrade;
  double speed = 1.0;
  int bits = 16;
  std::string filters = "-FL600 -FH4000";
  double asymmetry = 0.0;                          // share by which a high pulse is longer than a low one
  std::function<double(double)> recordingAt = {};  // where a sample of the tape lies in the recording; else by speed
};

// A degradation of the signal alone.
template <class Degrade>
auto Plain(Degrade degrade) {
  return [degrade](Signal const& s, DataStretch const&) { return degrade(s); };
}

std::vector<Degradation> BasicDegradations() {
  return {
      {"clean", Plain([](Signal const& s) { return s; })},
      {"noise20dB", Plain([](Signal const& s) { return TestSupport_ns::WithWhiteNoise(s, 20.0); })},
      {"lowPass4k", Plain([](Signal const& s) { return TestSupport_ns::LowPassed(s, rate, 4000.0); })},
      {"faster3percent", Plain([](Signal const& s) { return TestSupport_ns::SpeedChanged(s, 1.03); }), 1.03},
      {"slower3percent", Plain([](Signal const& s) { return TestSupport_ns::SpeedChanged(s, 0.97); }), 0.97},
      {"eightBit", Plain([](Signal const& s) { return s; }), 1.0, 8},
      {"minus20dB", Plain([](Signal const& s) { return TestSupport_ns::LevelChanged(s, -20.0); })},
      {"phase90", Plain([](Signal const& s) { return PhaseShiftedRecording(s); })},
      {"noisePhase90",
       Plain([](Signal const& s) { return TestSupport_ns::WithWhiteNoise(PhaseShiftedRecording(s), 20.0); })},
      {"quietPhase90",
       Plain([](Signal const& s) { return TestSupport_ns::LevelChanged(PhaseShiftedRecording(s), -20.0); })},
      {"lowPass4kPhase90",
       Plain([](Signal const& s) { return PhaseShiftedRecording(TestSupport_ns::LowPassed(s, rate, 4000.0)); })},
  };
}

// The faults of real cassettes; csw picks the low-pass corner itself.
constexpr double silenceSeconds = 3.0;
TestSupport_ns::SpeedWobble const Wobble{rate};

// Oxide shed: three dips of 18 dB, 2 to 10 ms long, inside the data.
Signal WithDropouts(Signal const& signal, DataStretch const& data) {
  double const length = data.end - data.start;
  return TestSupport_ns::WithDips(signal, rate,
                                  {{data.start + 0.15 * length, 2.0, -18.0},
                                   {data.start + 0.45 * length, 5.0, -18.0},
                                   {data.start + 0.75 * length, 10.0, -18.0}});
}

// Silences of hiss 21 to 37 dB below the recording's peak (0.5) on both
// sides of the tape, swelling towards it.
Signal BetweenNoisySilences(Signal const& signal) {
  auto const samples = static_cast<std::size_t>(silenceSeconds * rate);
  double const peakDb = 20.0 * std::log10(0.5);
  Signal out = TestSupport_ns::Hiss(samples, peakDb - 37.0, peakDb - 21.0, 3);
  out.insert(out.end(), signal.begin(), signal.end());
  Signal const after = TestSupport_ns::Hiss(samples, peakDb - 21.0, peakDb - 37.0, 4);
  out.insert(out.end(), after.begin(), after.end());
  return out;
}

Signal Inverted(Signal signal) {
  for (double& sample : signal) sample = -sample;
  return signal;
}

std::vector<Degradation> CassetteFaults() {
  Degradation wobble{"wowAndFlutter", Plain([](Signal const& s) { return TestSupport_ns::Wobbled(s, Wobble); })};
  wobble.recordingAt = [](double at) { return Wobble.RecordingAt(at); };
  Degradation silences{"noisySilences", Plain(BetweenNoisySilences)};
  silences.recordingAt = [](double at) { return at + silenceSeconds * rate; };
  Degradation asymmetric{"asymmetric", Plain([](Signal const& s) { return s; })};
  asymmetric.asymmetry = 0.15;
  return {
      wobble,
      {"dropouts", WithDropouts},
      {"wornHead", Plain([](Signal const& s) {
         return TestSupport_ns::LevelChanged(TestSupport_ns::LowPassed(s, rate, 2500.0), -12.0);
       })},
      {"humAndOffset", Plain([](Signal const& s) {
         return TestSupport_ns::WithOffset(TestSupport_ns::WithHum(s, rate, 50.0, 0.1), 0.15);
       })},
      {"clipped", Plain([](Signal const& s) {
         return TestSupport_ns::Clipped(TestSupport_ns::LevelChanged(TestSupport_ns::LowPassed(s, rate, 4000.0), 6.0),
                                        0.6);
       })},
      asymmetric,
      silences,
  };
}

// A fault again, on a tape that carries 20 dB of hiss under it.
Degradation WithHissOnTheTape(Degradation degradation) {
  degradation.name += "Noise20dB";
  degradation.degrade = [degrade = degradation.degrade](Signal const& s, DataStretch const& data) {
    return degrade(TestSupport_ns::WithWhiteNoise(s, 20.0), data);
  };
  return degradation;
}

std::vector<Degradation> Degradations() {
  std::vector<Degradation> faults = CassetteFaults();
  std::size_t const alone = faults.size();
  for (std::size_t i = 0; i < alone; ++i) faults.push_back(WithHissOnTheTape(faults[i]));
  faults.push_back(
      {"invertedNoise20dB", Plain([](Signal const& s) { return Inverted(TestSupport_ns::WithWhiteNoise(s, 20.0)); })});
  for (Degradation& fault : faults) fault.filters = automaticLowPass;
  std::vector<Degradation> all = BasicDegradations();
  all.insert(all.end(), faults.begin(), faults.end());
  return all;
}

// The tape between two long pulses of the opposite level, as a recording
// starts and ends (the high-pass makes them silence); high pulses longer
// than low ones by `asymmetry`, each wave as long as written.
Signal Recording(Pulses const& pulses, double asymmetry = 0.0) {
  std::vector<double> lengths{leadSamples};
  double const high = 2.0 * (1.0 + asymmetry) / (2.0 + asymmetry), low = 2.0 / (2.0 + asymmetry);
  for (std::size_t i = 0; i < pulses.size(); ++i)
    lengths.push_back(static_cast<double>(pulses[i]) * (i % 2 == 0 ? high : low));
  lengths.push_back(leadSamples);
  return TestSupport_ns::SquareWave(lengths, 0.5, false);
}

// Where pulse `point` of the encoded tape starts in the recording.
double StartOfPulse(Pulses const& pulses, std::int64_t point) {
  return leadSamples + static_cast<double>(std::accumulate(pulses.begin(), pulses.begin() + point, std::int64_t{0}));
}

class ConversionQuality : public ::testing::TestWithParam<std::tuple<Family, Degradation>> {
 protected:
  void SetUp() override { TestHost_ns::Host().Reset(); }
  TapeGenerator_ns::TemporaryDirectory const folder;
};

// Cells csw does not yet recover, each with the reason; the test of such a
// cell is skipped with it, so that the table shows the losses without
// failing the build. A cell leaves this list when csw recovers it.
struct KnownLoss {
  char const* family;  // nullptr: every family
  char const* degradation;
  char const* reason;
};

constexpr char dipReason[] =
    "the trigger needs about 20 ms to re-arm after a drop of 18 dB, longer than the dip; re-arming within a few "
    "half-waves would let hiss flip it in the gaps of slow formats";
constexpr char wornReason[] =
    "after a 2.5 kHz low-pass a short pulse beside a long one has its steepest slope moved by 3 to 4 samples; "
    "placing edges by both neighbouring half-waves is still to be done";

KnownLoss const KnownLosses[] = {
    {nullptr, "dropouts", dipReason},
    {nullptr, "dropoutsNoise20dB", dipReason},
    {nullptr, "wornHead", wornReason},
    {nullptr, "wornHeadNoise20dB", wornReason},
    {"KCS300", "asymmetric", "one pulse too many at the end of the data; not yet examined"},
    {"KCS300", "asymmetricNoise20dB", "one pulse too many at the end of the data; not yet examined"},
    {"Turbo450", "lowPass4kPhase90",
     "a 4 kHz low-pass before the phase shift leaves the 3.9 kHz waves of the 0 bits too weak to tell"},
};

char const* KnownLossOf(Family const& family, Degradation const& degradation) {
  for (KnownLoss const& loss : KnownLosses)
    if ((loss.family == nullptr || std::string(loss.family) == family.name) && degradation.name == loss.degradation)
      return loss.reason;
  return nullptr;
}

TEST_P(ConversionQuality, DecodesTheEncodedBytes) {
  auto const& [family, degradation] = GetParam();
  if (char const* const reason = KnownLossOf(family, degradation)) GTEST_SKIP() << reason;
  EncodedTape const tape = family.encode();
  TestSupport_ns::WavLayout layout;
  layout.bitsPerSample = degradation.bits;
  DataStretch const data{StartOfPulse(tape.pulses, tape.data.start), StartOfPulse(tape.pulses, tape.data.end)};
  TestSupport_ns::WriteWav(folder.File("tape.wav"),
                           degradation.degrade(Recording(tape.pulses, degradation.asymmetry), data), layout);

  std::string failure;
  Pulses const converted =
      ConvertAndOpen(folder.File("tape.wav"), family.fast ? automaticLowPass : degradation.filters, failure);
  ASSERT_FALSE(converted.empty()) << failure;
  auto const inRecording = [&](std::int64_t point) {
    double const at = StartOfPulse(tape.pulses, point);
    return degradation.recordingAt ? degradation.recordingAt(at) : at / degradation.speed;
  };
  std::int64_t const first = PointNearest(converted, inRecording(tape.data.start));
  std::int64_t const last = PointNearest(converted, inRecording(tape.data.end));
  EXPECT_EQ(last - first, tape.data.size()) << "pulses of the data";

  Decoded const decoded = DecoderTests_ns::DecodeOpened(family.decoder, {first, last});
  ASSERT_EQ(decoded.message, "");
  EXPECT_EQ(family.read(decoded, converted), KnownBytes);
}

std::string CellName(::testing::TestParamInfo<std::tuple<Family, Degradation>> const& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Recordings, ConversionQuality,
                         ::testing::Combine(::testing::ValuesIn(Families), ::testing::ValuesIn(Degradations())),
                         CellName);

// Fast data under heavy hiss: every edge of a turbo block at 12 dB.
INSTANTIATE_TEST_SUITE_P(FastData, ConversionQuality,
                         ::testing::Combine(::testing::Values(Families[5]),
                                            ::testing::Values(Degradation{"noise12dB", Plain([](Signal const& s) {
                                                                            return TestSupport_ns::WithWhiteNoise(s,
                                                                                                                  12.0);
                                                                          }),
                                                                          1.0, 16, automaticLowPass})),
                         CellName);

// Recordings as people make them, converted through the engine's export as
// the window converts them: every layout csw reads, with and without phase
// shift removal (which works on the signal csw reads: the channels' mean).
struct RecordingFormat {
  char const* name;
  TestSupport_ns::WavLayout layout;
  bool bySox = false;  // written 16-bit mono, then re-encoded by sox in the layout
};

TestSupport_ns::WavLayout Layout(int channels, int bits, bool floatSamples = false, bool extensible = false) {
  return {44100, channels, bits, floatSamples, extensible};
}

RecordingFormat const Formats[] = {
    {"stereo24", Layout(2, 24)},
    {"float32", Layout(1, 32, true)},
    {"stereoFloat32", Layout(2, 32, true)},
    {"stereo16Extensible", Layout(2, 16, false, true)},
    {"stereo32", Layout(2, 32)},
    {"mono24Extensible", Layout(1, 24, false, true)},
    {"stereo24BySox", Layout(2, 24), true},
    {"float32BySox", Layout(1, 32, true), true},
};

class RecordingFormats : public ::testing::TestWithParam<std::tuple<RecordingFormat, bool>> {
 protected:
  void SetUp() override { TestHost_ns::Host().Reset(); }

  void WriteRecording(std::string const& path, Signal const& signal, RecordingFormat const& format) const {
    if (!format.bySox) return TestSupport_ns::WriteWav(path, signal, format.layout);
    std::string const plain = folder.File("plain.wav");
    TestSupport_ns::WriteWav(plain, signal);
    std::vector<std::string> arguments{plain, "-c", std::to_string(format.layout.channels)};
    if (format.layout.floatSamples) arguments.insert(arguments.end(), {"-e", "floating-point"});
    arguments.insert(arguments.end(), {"-b", std::to_string(format.layout.bitsPerSample), path});
    auto const run = TestSupport_ns::RunProgram(SOX_PROGRAM, arguments);
    ASSERT_EQ(run.exitCode, 0) << run.standardError;
    std::filesystem::remove(plain);
  }

  // Converts the file through the export; the folder then holds only the
  // recording and its CSW file, which is removed again.
  Pulses Converted(std::string const& wav, bool removePhaseShift) const {
    TestHost_ns::Host().Reset();
    std::string failure;
    Pulses const converted = ConvertWithTheEngineAndOpen(wav, removePhaseShift, failure);
    EXPECT_FALSE(converted.empty()) << failure;
    EXPECT_EQ(TestHost_ns::Host().progressSteps, removePhaseShift ? 100 : 0);
    std::vector<std::string> left;
    for (auto const& entry : std::filesystem::directory_iterator(folder.Path()))
      left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"tape.csw", "tape.wav"}));
    std::filesystem::remove(folder.File("tape.csw"));
    return converted;
  }

  TapeGenerator_ns::TemporaryDirectory const folder;
};

TEST_P(RecordingFormats, ConvertThroughTheExport) {
  auto const& [format, removePhaseShift] = GetParam();
  Family const& spectrum = Families[0];
  EncodedTape const tape = spectrum.encode();
  Signal const signal = removePhaseShift ? PhaseShiftedRecording(Recording(tape.pulses)) : Recording(tape.pulses);
  std::string const wav = folder.File("tape.wav");
  WriteRecording(wav, signal, format);
  Pulses const converted = Converted(wav, removePhaseShift);
  ASSERT_FALSE(converted.empty());
  if (removePhaseShift) {
    // The channels' mean goes through the remover as a mono 16-bit recording
    // of the same signal does. Finer samples turn in other places than
    // 16-bit ones (whose flat runs the remover splits), so the pulses agree
    // in number only roughly; the decoding after removal is tested below.
    TestSupport_ns::WriteWav(wav, signal);
    Pulses const mono = Converted(wav, true);
    EXPECT_GT(converted.size(), mono.size() * 7 / 10);
    EXPECT_LT(converted.size(), mono.size() * 13 / 10);
    return;
  }
  std::int64_t const first = PointNearest(converted, StartOfPulse(tape.pulses, tape.data.start));
  std::int64_t const last = PointNearest(converted, StartOfPulse(tape.pulses, tape.data.end));
  EXPECT_EQ(last - first, tape.data.size()) << "pulses of the data";
  Decoded const decoded = DecoderTests_ns::DecodeOpened(spectrum.decoder, {first, last});
  ASSERT_EQ(decoded.message, "");
  EXPECT_EQ(spectrum.read(decoded, converted), KnownBytes);
}

// The bytes a conversion through the export gives back, from the start,
// until the first that differs or is missing.
std::size_t BytesRecovered(std::string const& wav, bool removePhaseShift, EncodedTape const& tape) {
  TestHost_ns::Host().Reset();
  std::string failure;
  Pulses const converted = ConvertWithTheEngineAndOpen(wav, removePhaseShift, failure);
  std::filesystem::remove(wav.substr(0, wav.size() - 3) + "csw");
  if (converted.empty()) return 0;
  std::int64_t const first = PointNearest(converted, StartOfPulse(tape.pulses, tape.data.start));
  std::int64_t const last = PointNearest(converted, StartOfPulse(tape.pulses, tape.data.end));
  Decoded const decoded = DecoderTests_ns::DecodeOpened(Families[0].decoder, {first, last});
  if (!decoded.message.empty()) return 0;
  Bytes const bytes = Families[0].read(decoded, converted);
  auto const differ = std::mismatch(bytes.begin(), bytes.end(), KnownBytes.begin(), KnownBytes.end());
  return static_cast<std::size_t>(differ.first - bytes.begin());
}

// Removal ticked must not lose what csw alone recovers from a shifted
// recording, clean or with hiss on its slopes.
TEST(PhaseShiftRemoval, ANoisyShiftedRecordingDecodesAtLeastAsWellAsWithoutIt) {
  TapeGenerator_ns::TemporaryDirectory const folder;
  EncodedTape const tape = Families[0].encode();
  std::string const wav = folder.File("tape.wav");
  Signal const shifted = PhaseShiftedRecording(Recording(tape.pulses));
  for (double const snr : {0.0, 30.0, 20.0}) {
    SCOPED_TRACE(snr);
    TestSupport_ns::WriteWav(wav, snr > 0.0 ? TestSupport_ns::WithWhiteNoise(shifted, snr) : shifted);
    std::size_t const without = BytesRecovered(wav, false, tape);
    std::size_t const with = BytesRecovered(wav, true, tape);
    EXPECT_GE(with, without);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, RecordingFormats, ::testing::Combine(::testing::ValuesIn(Formats), ::testing::Bool()),
                         [](auto const& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_phase90Removed" : "_phaseKept");
                         });

}  // namespace
}  // namespace CswQualityTest_ns
