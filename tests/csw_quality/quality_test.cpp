// Conversion quality: known bytes encoded with each machine's timings,
// played as a square wave, degraded as real recordings are, converted by
// csw, opened by the engine and decoded back to the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <numeric>

#include "quality_support.h"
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

Bytes const KnownBytes{0x00, 0xFF, 0xA5, 0x5A, 0x01, 0x80, 0x3C, 0xC3, 0x7E, 0x12};

struct Family {
  char const* name;
  Decoder decoder;
  std::function<EncodedTape()> encode;
  std::function<Bytes(Decoded const&, Pulses const&)> read;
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

struct Degradation {
  char const* name;
  std::function<Signal(Signal const&)> degrade;
  double speed = 1.0;
  int bits = 16;
  std::string filters = "-FL600 -FH4000";
};

Degradation const Degradations[] = {
    {"clean", [](Signal const& s) { return s; }},
    {"noise20dB", [](Signal const& s) { return TestSupport_ns::WithWhiteNoise(s, 20.0); }},
    {"lowPass4k", [](Signal const& s) { return TestSupport_ns::LowPassed(s, rate, 4000.0); }},
    {"faster3percent", [](Signal const& s) { return TestSupport_ns::SpeedChanged(s, 1.03); }, 1.03},
    {"slower3percent", [](Signal const& s) { return TestSupport_ns::SpeedChanged(s, 0.97); }, 0.97},
    {"eightBit", [](Signal const& s) { return s; }, 1.0, 8},
    {"minus20dB", [](Signal const& s) { return TestSupport_ns::LevelChanged(s, -20.0); }},
    {"phase90", [](Signal const& s) { return PhaseShiftedRecording(s); }},
    {"noisePhase90", [](Signal const& s) { return TestSupport_ns::WithWhiteNoise(PhaseShiftedRecording(s), 20.0); }},
    {"quietPhase90", [](Signal const& s) { return TestSupport_ns::LevelChanged(PhaseShiftedRecording(s), -20.0); }},
    {"lowPass4kPhase90",
     [](Signal const& s) { return PhaseShiftedRecording(TestSupport_ns::LowPassed(s, rate, 4000.0)); }},
};

// The tape between two long pulses of the opposite level, as a recording
// starts and ends (the high-pass makes them silence).
Signal Recording(Pulses const& pulses) {
  std::vector<double> lengths{leadSamples};
  lengths.insert(lengths.end(), pulses.begin(), pulses.end());
  lengths.push_back(leadSamples);
  return TestSupport_ns::SquareWave(lengths, 0.5, false);
}

// Where pulse `point` of the encoded tape starts in the recording.
double StartOfPulse(Pulses const& pulses, std::int64_t point, double speed) {
  return (leadSamples + static_cast<double>(std::accumulate(pulses.begin(), pulses.begin() + point, std::int64_t{0}))) /
         speed;
}

class ConversionQuality : public ::testing::TestWithParam<std::tuple<Family, Degradation>> {
 protected:
  void SetUp() override { TestHost_ns::Host().Reset(); }
  TapeGenerator_ns::TemporaryDirectory const folder;
};

TEST_P(ConversionQuality, DecodesTheEncodedBytes) {
  auto const& [family, degradation] = GetParam();
  EncodedTape const tape = family.encode();
  TestSupport_ns::WavLayout layout;
  layout.bitsPerSample = degradation.bits;
  TestSupport_ns::WriteWav(folder.File("tape.wav"), degradation.degrade(Recording(tape.pulses)), layout);

  std::string failure;
  Pulses const converted = ConvertAndOpen(folder.File("tape.wav"), degradation.filters, failure);
  ASSERT_FALSE(converted.empty()) << failure;
  std::int64_t const first = PointNearest(converted, StartOfPulse(tape.pulses, tape.data.start, degradation.speed));
  std::int64_t const last = PointNearest(converted, StartOfPulse(tape.pulses, tape.data.end, degradation.speed));
  EXPECT_EQ(last - first, tape.data.size()) << "pulses of the data";

  Decoded const decoded = DecoderTests_ns::DecodeOpened(family.decoder, {first, last});
  ASSERT_EQ(decoded.message, "");
  EXPECT_EQ(family.read(decoded, converted), KnownBytes);
}

INSTANTIATE_TEST_SUITE_P(Recordings, ConversionQuality,
                         ::testing::Combine(::testing::ValuesIn(Families), ::testing::ValuesIn(Degradations)),
                         [](auto const& info) {
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace CswQualityTest_ns
