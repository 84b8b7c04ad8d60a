// Writes the demonstration tape: a ZX Spectrum BASIC program (header and
// data blocks at the ROM's timings) and a BBC Micro file at 1200 baud, in
// one CSW file, then has the engine colour every part (carrier tones, sync
// pulses, the decoded bytes) and write the colours file beside it.
#include <cstdio>
#include <string>

#include "family_encoders.h"
#include "tape_generator.h"
#include "test_host.h"

namespace {

using FamilyEncoders_ns::Bytes;
using FamilyEncoders_ns::EncodedTape;
using FamilyEncoders_ns::Segment;

constexpr double SamplingRate = 44100.0;
constexpr std::int64_t SilenceBetweenFiles = 22050;  // half a second

// 10 PRINT "HELLO FROM TAPROLUX" / 20 GO TO 10, as the Spectrum stores it.
Bytes SpectrumProgram() {
  Bytes line10{0x00, 0x0A, 0x00, 0x00, 0xF5, '"'};
  for (char const c : std::string("HELLO FROM TAPROLUX")) line10.push_back(static_cast<std::uint8_t>(c));
  line10.insert(line10.end(), {'"', 0x0D});
  line10[2] = static_cast<std::uint8_t>(line10.size() - 4);
  Bytes const line20{0x00, 0x14, 0x09, 0x00, 0xEC, '1', '0', 0x0E, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x0D};
  Bytes program = line10;
  program.insert(program.end(), line20.begin(), line20.end());
  return program;
}

Bytes WithXorChecksum(Bytes block) {
  std::uint8_t sum = 0;
  for (std::uint8_t const byte : block) sum ^= byte;
  block.push_back(sum);
  return block;
}

Bytes SpectrumHeader(Bytes const& program) {
  Bytes header{0x00, 0x00};
  for (char const c : std::string("taprolux  ")) header.push_back(static_cast<std::uint8_t>(c));
  auto const length = static_cast<std::uint16_t>(program.size());
  header.insert(header.end(), {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8), 10, 0,
                               static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8)});
  return WithXorChecksum(header);
}

// The CRC of Acorn's cassette blocks, sent high byte first.
void AppendAcornCRC(Bytes& bytes, std::size_t from) {
  std::uint16_t crc = 0;
  for (std::size_t at = from; at < bytes.size(); ++at) {
    crc ^= static_cast<std::uint16_t>(bytes[at] << 8);
    for (int bit = 0; bit < 8; ++bit) crc = static_cast<std::uint16_t>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
  }
  bytes.insert(bytes.end(), {static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc)});
}

// One last block of a BBC file holding 10 PRINT "HELLO FROM THE BBC".
Bytes BBCFile() {
  Bytes program{0x0D, 0x00, 0x0A, 0x00, 0xF1, '"'};
  for (char const c : std::string("HELLO FROM THE BBC")) program.push_back(static_cast<std::uint8_t>(c));
  program.push_back('"');
  program[3] = static_cast<std::uint8_t>(program.size());
  program.insert(program.end(), {0x0D, 0xFF});
  Bytes block{0x2A, 'D', 'E', 'M', 'O', 0x00};
  block.insert(block.end(), {0x00, 0x19, 0xFF, 0xFF, 0x23, 0x80, 0xFF, 0xFF, 0x00, 0x00});
  auto const length = static_cast<std::uint16_t>(program.size());
  block.insert(block.end(),
               {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8), 0x80, 0, 0, 0, 0});
  AppendAcornCRC(block, 1);
  std::size_t const dataStart = block.size();
  block.insert(block.end(), program.begin(), program.end());
  AppendAcornCRC(block, dataStart);
  return block;
}

struct PlacedTape {
  EncodedTape tape;
  std::int64_t offset;
};

PulseRange RangeOf(PlacedTape const& placed, Segment const& segment) {
  return {placed.offset + segment.start, placed.offset + segment.end};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_demo_tape <folder>\n");
    return 2;
  }
  std::string const folder = argv[1];
  Bytes const program = SpectrumProgram();
  std::vector<PlacedTape> parts;
  TapeGenerator_ns::Pulses pulses;
  auto place = [&](EncodedTape tape) {
    parts.push_back({tape, static_cast<std::int64_t>(pulses.size())});
    pulses.insert(pulses.end(), tape.pulses.begin(), tape.pulses.end());
  };
  place(FamilyEncoders_ns::EncodeSpectrumBlock(SpectrumHeader(program), SamplingRate));
  Bytes data{0xFF};
  data.insert(data.end(), program.begin(), program.end());
  place(FamilyEncoders_ns::EncodeSpectrumBlock(WithXorChecksum(data), SamplingRate));
  pulses.push_back(SilenceBetweenFiles);
  place(FamilyEncoders_ns::EncodeKCSBytes(BBCFile(), SamplingRate, FamilyEncoders_ns::BBC1200Format));

  TapeGenerator_ns::CSWOptions options;
  options.creatorsSignature = "Taprolux demonstration";
  options.encodingApplication = "make_demo_tape";
  std::string const path = folder + "/demo.csw";
  TapeGenerator_ns::WriteFile(path, TapeGenerator_ns::MakeCSW(pulses, options));

  auto const& engine = TestHost_ns::TheEngine();
  if (char const* failure = TestHost_ns::OpenTape(path).errorMessage) {
    std::fprintf(stderr, "%s\n", failure);
    return 1;
  }
  for (std::size_t part = 0; part < parts.size(); ++part) {
    PulseRange const pilot = RangeOf(parts[part], parts[part].tape.pilot);
    PulseRange const sync = RangeOf(parts[part], parts[part].tape.sync);
    PulseRange const bytes = RangeOf(parts[part], parts[part].tape.data);
    engine.PulseColourSetterColourPulsesCarrierTone(&pilot);
    if (sync.End > sync.Start) engine.PulseColourSetterColourPulsesDataStartMark(&sync);
    bool const spectrum = part < 2;
    char const* failure = spectrum ? engine.PulseColourSetterCouplePulsesSpectrum(&bytes)
                                   : engine.PulseColourSetterCouplePulsesBBC1200(&bytes);
    if (failure == nullptr && !spectrum) {
      PulseRange const trailer = RangeOf(parts[part], parts[part].tape.pause);
      engine.PulseColourSetterColourPulsesCarrierTone(&trailer);
    }
    if (failure != nullptr) {
      std::fprintf(stderr, "colouring part %zu: %s\n", part, failure);
      return 1;
    }
  }
  if (char const* failure = engine.PulseColourSetterSavePointColours()) {
    std::fprintf(stderr, "%s\n", failure);
    return 1;
  }
  std::printf("%s: %zu pulses, colours in demo.col\n", path.c_str(), pulses.size());
  return 0;
}
