// The bytes each decoder reads alongside its colours: the same bits, in the
// order its machine sends them, from one decoding of the range.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fake_host.h"
#include "family_encoders.h"
#include "specific_computers/acorn_cassette.h"
#include "specific_computers/commodore_cassette.h"
#include "specific_computers/spectrum_cassette.h"
#include "specific_computers/zx81_cassette.h"
#include "tape_generator.h"
#include "tape_information/tape_information.h"

namespace {

using namespace FamilyEncoders_ns;
using namespace SpecificComputers_ns;
using TapeInformation_ns::PulseIterRange;
using TapeInformation_ns::TapeInformation;

using Reader = std::function<DecodedBytes(TapeInformation const&, FakeHost_ns::FakeHost&, PulseIterRange const&)>;

struct Family {
  char const* name;
  std::function<EncodedTape(Bytes const&)> encode;
  Reader read;
};

Reader Acorn(Computer computer, ParityBit parity, StopBit stopBit, TransmissionFormat format) {
  return [=](TapeInformation const& tape, FakeHost_ns::FakeHost& host, PulseIterRange const& range) {
    return AcornCassette(AcornCassetteConfiguration(tape, host, range, computer, parity, stopBit, format)).Bytes();
  };
}
Reader SingleWave(SpecificComputers_ns::BitOrder order) {
  return [=](TapeInformation const& tape, FakeHost_ns::FakeHost& host, PulseIterRange const& range) {
    SpectrumCassette decoder(tape, host, range);
    decoder.Decode(order);
    return decoder.Bytes();
  };
}
Reader Commodore(Computer computer) {
  return [=](TapeInformation const& tape, FakeHost_ns::FakeHost& host, PulseIterRange const& range) {
    return CommodoreCassette(tape, host, range, computer).Bytes();
  };
}
DecodedBytes ZX81(TapeInformation const& tape, FakeHost_ns::FakeHost& host, PulseIterRange const& range) {
  return ZX81Cassette(tape, host, range).Bytes();
}
auto KCS(KCSFormat format) {
  return [format](Bytes const& data) { return EncodeKCSBytes(data, 44100, format); };
}

Family const Families[] = {
    {"Spectrum", [](Bytes const& data) { return EncodeSpectrumBlock(data, 44100); },
     SingleWave(SpecificComputers_ns::BitOrder::Bit7First)},
    {"Enterprise", [](Bytes const& data) { return EncodeLeastSignificantFirstBlock(data, 44100); },
     SingleWave(SpecificComputers_ns::BitOrder::Bit0First)},
    {"ZX81", [](Bytes const& data) { return EncodeZX81Bytes(data, 44100); }, ZX81},
    {"ZX81TwoLevel",
     [](Bytes const& data) {
       ZX81Options twoLevel;
       twoLevel.twoLevel = true;
       return EncodeZX81Bytes(data, 44100, twoLevel);
     },
     ZX81},
    {"Commodore64", [](Bytes const& data) { return EncodeCommodoreFile(data, CommodoreMachine::Commodore64, 44100); },
     Commodore(Computer::Commodore64)},
    {"CommodorePlus4",
     [](Bytes const& data) { return EncodeCommodoreFile(data, CommodoreMachine::Commodore16, 44100); },
     Commodore(Computer::CommodorePlus4)},
    {"BBC1200", KCS(BBC1200Format),
     Acorn(Computer::BBC, ParityBit::NoParity, StopBit::OneStopBit, TransmissionFormat::Fast)},
    {"KCS300", KCS(KCS300Format),
     Acorn(Computer::BBC, ParityBit::NoParity, StopBit::OneStopBit, TransmissionFormat::Slow)},
    {"Atom300", KCS(Atom300Format),
     Acorn(Computer::Atom, ParityBit::NoParity, StopBit::OneStopBit, TransmissionFormat::Slow)},
    {"Atom1200", KCS(Atom1200Format),
     Acorn(Computer::Atom, ParityBit::NoParity, StopBit::OneStopBit, TransmissionFormat::Fast)},
    {"MSX", KCS(MSXFormat), Acorn(Computer::BBC, ParityBit::NoParity, StopBit::TwoStopBits, TransmissionFormat::Fast)},
    {"EvenParity", KCS(EvenParityFormat),
     Acorn(Computer::BBC, ParityBit::EvenParity, StopBit::OneStopBit, TransmissionFormat::Fast)},
    {"OddParity", KCS(OddParityFormat),
     Acorn(Computer::BBC, ParityBit::OddParity, StopBit::OneStopBit, TransmissionFormat::Fast)},
};

// Every bit value in every position, and both parities.
Bytes const KnownBytes{0x00, 0xFF, 0xA5, 0x5A, 0x01, 0x80, 0x3C, 0xC3, 0x7E, 0x12};

class DecodedBytesOf : public testing::TestWithParam<Family> {
 protected:
  PulseIterRange Open(EncodedTape const& encoded, Segment const& part) {
    std::string const path =
        TapeGenerator_ns::WriteTapeFile(folder, "tape.csw", TapeGenerator_ns::MakeCSW(encoded.pulses));
    EXPECT_EQ(tape.ProcessFileOpening(path.c_str()), CSWFile);
    host.calls.clear();
    return TapeInformation_ns::MakeIterRangeFromIndexes(tape, {part.start, part.end});
  }

  TapeGenerator_ns::TemporaryDirectory folder;
  FakeHost_ns::FakeHost host;
  TapeInformation tape{host};
};

TEST_P(DecodedBytesOf, AreTheBytesEncodedAndReachNoHost) {
  EncodedTape const encoded = GetParam().encode(KnownBytes);
  DecodedBytes const bytes = GetParam().read(tape, host, Open(encoded, encoded.data));
  EXPECT_EQ(bytes.Bytes(), KnownBytes);
  EXPECT_EQ(bytes.BitsInLastByte(), 8);
  EXPECT_TRUE(host.calls.empty()) << "decoding alone sends no colours";
}

INSTANTIATE_TEST_SUITE_P(Families, DecodedBytesOf, testing::ValuesIn(Families),
                         [](auto const& info) { return std::string(info.param.name); });

// A last byte of fewer than eight waves keeps its bits where they were sent.
struct PartialByteCase {
  SpecificComputers_ns::BitOrder order;
  unsigned char lastByte;
};

class PartialLastByte : public DecodedBytesOf {};

TEST_F(PartialLastByte, KeepsItsBitsOnTheSideSentFirst) {
  for (auto const& [order, lastByte] : {PartialByteCase{SpecificComputers_ns::BitOrder::Bit7First, 0xA8},
                                        {SpecificComputers_ns::BitOrder::Bit0First, 0x15}}) {
    EncodedTape const encoded = EncodeSpectrumBlock({0x3C, 0xAD}, 44100);  // 0xAD: 1010 1101
    Segment const fiveBitsShort{encoded.data.start, encoded.data.end - 2 * 3};
    SpectrumCassette decoder(tape, host, Open(encoded, fiveBitsShort));
    decoder.Decode(order);
    // 0x3C (0011 1100) reads alike both ways.
    EXPECT_EQ(decoder.Bytes().Bytes(), (Bytes{0x3C, lastByte}));
    EXPECT_EQ(decoder.Bytes().BitsInLastByte(), 5);
  }
}

TEST(DecodedBytesAlone, NothingReadIsNoByteAndNoBits) {
  DecodedBytes const none(SpecificComputers_ns::BitOrder::Bit7First);
  EXPECT_TRUE(none.Bytes().empty());
  EXPECT_EQ(none.BitsInLastByte(), 0);
}

}  // namespace
