// Every family end to end: known bytes encoded at the machine's timings,
// opened as a tape, decoded through the export, and read back from the runs
// the host received and the waves' lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "decoding.h"

namespace {

using namespace DecoderTests_ns;
using namespace FamilyEncoders_ns;
using Engine = TestHost_ns::Engine;

struct Family {
  char const* name;
  Decoder decoder;
  std::function<EncodedTape(Bytes const&, double, Jitter)> encode;
  std::function<Bytes(Decoded const&, Pulses const&)> read;
};

EncodedTape Spectrum(Bytes const& data, double rate, Jitter jitter) {
  SpectrumBlockOptions options;
  options.jitter = jitter;
  return EncodeSpectrumBlock(data, rate, options);
}
EncodedTape Enterprise(Bytes const& data, double rate, Jitter jitter) {
  SpectrumBlockOptions options;
  options.jitter = jitter;
  return EncodeLeastSignificantFirstBlock(data, rate, options);
}
auto KCS(KCSFormat format) {
  return [format](Bytes const& data, double rate, Jitter jitter) {
    KCSOptions options;
    options.jitter = jitter;
    return EncodeKCSBytes(data, rate, format, options);
  };
}
auto Commodore(CommodoreMachine machine) {
  return [machine](Bytes const& data, double rate, Jitter jitter) {
    CommodoreOptions options;
    options.jitter = jitter;
    return EncodeCommodoreFile(data, machine, rate, options);
  };
}
EncodedTape ZX81(Bytes const& data, double rate, Jitter jitter) {
  ZX81Options options;
  options.jitter = jitter;
  return EncodeZX81Bytes(data, rate, options);
}

auto ReadKCS(int wavesPer0Bit) {
  return [wavesPer0Bit](Decoded const& decoded, Pulses const& pulses) {
    return ReadKCSBytes(decoded, pulses, wavesPer0Bit);
  };
}

Family const Families[] = {
    {"Spectrum", &Engine::PulseColourSetterCouplePulsesSpectrum, Spectrum, ReadSingleWaveBytes},
    {"Enterprise", &Engine::PulseColourSetterCouplePulsesEnterprise, Enterprise, ReadSingleWaveBytes},
    {"KCS", &Engine::PulseColourSetterCouplePulsesKCS, KCS(KCS300Format), ReadKCS(4)},
    {"BBC1200", &Engine::PulseColourSetterCouplePulsesBBC1200, KCS(BBC1200Format), ReadKCS(1)},
    {"Atom300", &Engine::PulseColourSetterCouplePulsesAtom300, KCS(Atom300Format), ReadKCS(4)},
    {"Atom1200", &Engine::PulseColourSetterCouplePulsesAtom1200, KCS(Atom1200Format), ReadKCS(1)},
    {"MSX", &Engine::PulseColourSetterCouplePulsesMSX, KCS(MSXFormat), ReadKCS(1)},
    {"EvenParityBBC", &Engine::PulseColourSetterCouplePulsesEvenParityBBC, KCS(EvenParityFormat), ReadKCS(1)},
    {"OddParityBBC", &Engine::PulseColourSetterCouplePulsesOddParityBBC, KCS(OddParityFormat), ReadKCS(1)},
    {"Commodore64", &Engine::PulseColourSetterCouplePulsesCommodore64, Commodore(CommodoreMachine::Commodore64),
     ReadCommodoreBytes},
    {"CommodorePlus4", &Engine::PulseColourSetterCouplePulsesCommodorePlus4, Commodore(CommodoreMachine::Commodore16),
     ReadCommodoreBytes},
    {"ZX81", &Engine::PulseColourSetterCouplePulsesZX81, ZX81,
     [](Decoded const& decoded, Pulses const&) { return ReadZX81Bytes(decoded); }},
};

// Every bit value in every position, and both parities.
Bytes const KnownBytes{0x00, 0xFF, 0xA5, 0x5A, 0x01, 0x80, 0x3C, 0xC3, 0x7E, 0x12};

void ExpectDecodedBack(Decoded const& decoded, EncodedTape const& tape, Family const& family) {
  ASSERT_EQ(decoded.message, "");
  EXPECT_EQ(decoded.sequenceCalls, 1) << "one host call for the whole range";
  EXPECT_EQ(decoded.firstPoint, tape.data.start);
  EXPECT_EQ(QuantityOfPoints(decoded.runs), tape.data.size()) << "the runs cover the range";
  EXPECT_EQ(family.read(decoded, tape.pulses), KnownBytes);
  for (std::int64_t point = 0; point < static_cast<std::int64_t>(decoded.coloursAfter.size()); ++point) {
    if (point < tape.data.start || point >= tape.data.end) {
      ASSERT_EQ(decoded.coloursAfter[static_cast<std::size_t>(point)], ToneColour)
          << "point " << point << " lies outside the range";
    }
  }
}

class EveryFamily : public testing::TestWithParam<std::tuple<Family, double>> {
 protected:
  void SetUp() override { TestHost_ns::Host().Reset(); }
};

TEST_P(EveryFamily, DecodesKnownBytesBackAtAnySamplingRate) {
  auto const& [family, rate] = GetParam();
  EncodedTape const tape = family.encode(KnownBytes, rate, {});
  Decoded const decoded = Decode(tape.pulses, static_cast<std::uint32_t>(rate), family.decoder, tape.data);
  ExpectDecodedBack(decoded, tape, family);

  EncodedTape const reference = family.encode(KnownBytes, 44100.0, {});
  Decoded const atReference = Decode(reference.pulses, 44100, family.decoder, reference.data);
  ASSERT_EQ(decoded.runs.size(), atReference.runs.size());
  for (std::size_t i = 0; i < decoded.runs.size(); ++i) {
    EXPECT_EQ(decoded.runs[i].colour, atReference.runs[i].colour) << "run " << i;
    EXPECT_EQ(decoded.runs[i].quantity, atReference.runs[i].quantity) << "run " << i;
  }
}

TEST_P(EveryFamily, DecodesPulsesMovedByAFewPercent) {
  auto const& [family, rate] = GetParam();
  EncodedTape const tape = family.encode(KnownBytes, rate, {0.03, 99});
  ExpectDecodedBack(Decode(tape.pulses, static_cast<std::uint32_t>(rate), family.decoder, tape.data), tape, family);
}

INSTANTIATE_TEST_SUITE_P(Families, EveryFamily,
                         testing::Combine(testing::ValuesIn(Families), testing::Values(22050.0, 44100.0, 48000.0)),
                         [](auto const& info) {
                           return std::string(std::get<0>(info.param).name) + "At" +
                                  std::to_string(static_cast<int>(std::get<1>(info.param)));
                         });

struct CommodoreTAPCase {
  CommodoreMachine machine;
  Decoder decoder;
};

class CommodoreTAP : public testing::TestWithParam<CommodoreTAPCase> {};

TEST_P(CommodoreTAP, DecodesKnownBytesBackFromATAPFile) {
  TestHost_ns::Host().Reset();
  EncodedTAP const encoded = EncodeCommodoreTAP(KnownBytes, GetParam().machine);
  Decoded const decoded = DecodeTAP(encoded.file, GetParam().decoder, encoded.tape.data);
  ExpectDecodedBack(decoded, encoded.tape, Family{"", nullptr, nullptr, ReadCommodoreBytes});
}

INSTANTIATE_TEST_SUITE_P(Machines, CommodoreTAP,
                         testing::Values(CommodoreTAPCase{CommodoreMachine::Commodore64,
                                                          &Engine::PulseColourSetterCouplePulsesCommodore64},
                                         CommodoreTAPCase{CommodoreMachine::Commodore16,
                                                          &Engine::PulseColourSetterCouplePulsesCommodorePlus4}),
                         [](auto const& info) {
                           return std::string(info.param.machine == CommodoreMachine::Commodore64 ? "Commodore64"
                                                                                                  : "Commodore16");
                         });

// One wave moved beyond its tolerance: the decoder names what it could not
// read and the host's colours stay as they were.
struct DamagedWaveCase {
  char const* name;
  std::size_t family;  // index in Families
  std::int64_t wave;   // from the start of the data
  double factor;
  char const* message;
};

class DamagedWave : public testing::TestWithParam<DamagedWaveCase> {};

TEST_P(DamagedWave, FailsWithItsMessageAndColoursNothing) {
  TestHost_ns::Host().Reset();
  auto const& param = GetParam();
  Family const& family = Families[param.family];
  EncodedTape tape = family.encode(KnownBytes, 44100.0, {});
  for (std::int64_t pulse : {tape.data.start + 2 * param.wave, tape.data.start + 2 * param.wave + 1}) {
    auto& length = tape.pulses[static_cast<std::size_t>(pulse)];
    length = std::llround(double(length) * param.factor);
  }
  Decoded const decoded = Decode(tape.pulses, 44100, family.decoder, tape.data);
  EXPECT_EQ(decoded.message, param.message);
  EXPECT_EQ(decoded.sequenceCalls, 0);
  EXPECT_EQ(decoded.coloursAfter, decoded.coloursBefore);
}

// Family indexes: 0 Spectrum, 3 BBC1200, 7 EvenParityBBC, 9 Commodore64, 11 ZX81. The first byte is 0x00.
INSTANTIATE_TEST_SUITE_P(Messages, DamagedWave,
                         testing::Values(DamagedWaveCase{"SpectrumDataBit", 0, 3, 1.5, "Data bit unreadable"},
                                         DamagedWaveCase{"KCSStartBit", 3, 0, 0.75, "Start bit unreadable"},
                                         DamagedWaveCase{"KCSDataBit", 3, 1, 0.75, "Data bit unreadable"},
                                         DamagedWaveCase{"KCSShortWaveThenLong", 3, 1, 0.5, "Data bit unreadable"},
                                         DamagedWaveCase{"KCSParityBit", 7, 9, 0.75, "Parity bit unreadable"},
                                         DamagedWaveCase{"KCSStopBit", 3, 9, 1.5, "Stop bit unreadable"},
                                         DamagedWaveCase{"CommodoreStartMark", 9, 0, 0.5,
                                                         "Byte start mark or data end mark unreadable"},
                                         DamagedWaveCase{"CommodoreDataBit", 9, 3, 0.85, "Data bit unreadable"},
                                         DamagedWaveCase{"CommodoreParityBit", 9, 18, 0.75, "Parity bit unreadable"},
                                         DamagedWaveCase{"ZX81Burst", 11, 1, 2.0, "Data bit unreadable"},
                                         DamagedWaveCase{"ZX81Gap", 11, 4, 1.3, "Gap unreadable"}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(Jitter, BeyondTheToleranceFailsAndColoursNothing) {
  TestHost_ns::Host().Reset();
  EncodedTape const tape = Spectrum(KnownBytes, 44100.0, {0.3, 5});
  Decoded const decoded = Decode(tape.pulses, 44100, &Engine::PulseColourSetterCouplePulsesSpectrum, tape.data);
  EXPECT_EQ(decoded.message, "Data bit unreadable");
  EXPECT_EQ(decoded.sequenceCalls, 0);
  EXPECT_EQ(decoded.coloursAfter, decoded.coloursBefore);
}

}  // namespace
