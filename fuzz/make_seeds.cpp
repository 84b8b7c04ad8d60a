// Writes the seed corpus of every fuzz target into the folder it is given,
// one subfolder per target, from the same generators the tests use: a few
// small valid files of each layout a reader knows, for the fuzzer to mutate.
#include <zlib.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "family_encoders.h"
#include "support/fixed_tape.h"
#include "support/pulse_input.h"
#include "tape_generator.h"
#include "test_signals.h"
#include "wav_writer.h"

namespace {

using TapeGenerator_ns::Bytes;
namespace Encoders = FamilyEncoders_ns;

struct Seed {
  std::string name;
  Bytes bytes;
};

TapeGenerator_ns::Pulses SpectrumPulses() {
  Encoders::SpectrumBlockOptions options;
  options.pilotPulses = 30;
  return Encoders::EncodeSpectrumBlock({0x00, 0x03, 0x41, 0x42}, 44100.0, options).pulses;
}

std::vector<Seed> CswSeeds() {
  using TapeGenerator_ns::MakeCSW;
  TapeGenerator_ns::CSWOptions rle, signed2, obsolete;
  rle.compression = TapeGenerator_ns::CSWCompression::RLE;
  signed2.creatorsSignature = "seed";
  obsolete.obsoleteInformation = true;
  obsolete.compression = TapeGenerator_ns::CSWCompression::RLE;
  Encoders::KCSOptions kcs;
  kcs.leaderWaves = 20;
  kcs.trailerWaves = 10;
  return {
      {"csw101", MakeCSW(SpectrumPulses(), TapeGenerator_ns::CSW101Options())},
      {"csw2-rle", MakeCSW(SpectrumPulses(), rle)},
      {"csw2-zrle", MakeCSW(SpectrumPulses())},
      {"csw2-signature", MakeCSW({300, 300, 70000, 12, 1}, signed2)},
      {"csw2-obsolete", MakeCSW({5, 6, 7, 8}, obsolete)},
      {"csw2-kcs", MakeCSW(Encoders::EncodeKCSBytes({0x55, 0xAA}, 44100.0, Encoders::BBC1200Format, kcs).pulses)},
      {"csw2-zx81", MakeCSW(Encoders::EncodeZX81Bytes({0x80}, 44100.0).pulses)},
  };
}

std::vector<Seed> TapSeeds() {
  Encoders::CommodoreOptions options;
  options.leaderWaves = 20;
  options.trailerWaves = 5;
  TapeGenerator_ns::TAPOptions v0, c16;
  v0.version = 0;
  c16.signature = "C16-TAPE-RAW";
  c16.version = 2;
  return {
      {"c64-v1", Encoders::EncodeCommodoreTAP({0x89, 0x01}, Encoders::CommodoreMachine::Commodore64, options).file},
      {"c16-v2", Encoders::EncodeCommodoreTAP({0x89, 0x01}, Encoders::CommodoreMachine::Commodore16, options).file},
      {"c64-v0", TapeGenerator_ns::MakeTAP({400, 400, 1500, 1500, 800, 800}, v0)},
      {"c64-v1-long", TapeGenerator_ns::MakeTAP({400, 400, 50000, 50000, 800, 800})},
      {"c16-v2-short", TapeGenerator_ns::MakeTAP({400, 808, 50000, 50000}, c16)},
  };
}

// A gzip stream (RFC 1952), made in memory.
Bytes Gzipped(Bytes content) {
  constexpr int gzipWindowBits = 15 + 16;
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzipWindowBits, 8, Z_DEFAULT_STRATEGY);
  Bytes bytes(deflateBound(&stream, static_cast<uLong>(content.size())) + 32);
  stream.next_in = content.data();
  stream.avail_in = static_cast<uInt>(content.size());
  stream.next_out = bytes.data();
  stream.avail_out = static_cast<uInt>(bytes.size());
  deflate(&stream, Z_FINISH);
  bytes.resize(stream.total_out);
  deflateEnd(&stream);
  return bytes;
}

Bytes ColoursContent(std::size_t count, std::size_t points) {
  Bytes content;
  TapeGenerator_ns::AppendLittleEndian(content, count, 4);
  for (std::size_t point = 0; point < points; ++point)
    TapeGenerator_ns::AppendLittleEndian(content, point < 40 ? 0xFF0000 : 0x00FF00 + point % 8, 4);
  return content;
}

std::vector<Seed> ColoursSeeds() {
  std::size_t const points = FuzzSupport_ns::FixedTapePulses().size();
  return {
      {"matching", Gzipped(ColoursContent(points, points))},
      {"short", Gzipped(ColoursContent(points, points / 2))},
      {"wrong-count", Gzipped(ColoursContent(points + 1, points + 1))},
  };
}

Bytes TzxHeader() {
  Bytes bytes;
  TapeGenerator_ns::AppendText(bytes, "ZXTape!");
  bytes.insert(bytes.end(), {0x1A, 1, 20});
  return bytes;
}

std::vector<Seed> TzxSeeds() {
  Bytes blocks = TzxHeader();
  blocks.insert(blocks.end(), {0x10, 0xE8, 0x03, 0x02, 0x00, 0xFF, 0x01});  // standard speed data
  blocks.insert(blocks.end(), {0x12, 0x78, 0x08, 0x10, 0x00});              // pure tone
  blocks.insert(blocks.end(), {0x13, 0x02, 0x9B, 0x02, 0xDF, 0x02});        // pulse sequence
  blocks.insert(blocks.end(), {0x14, 0x57, 0x03, 0xAE, 0x06, 0x08, 0x00, 0x00, 0x01, 0x00, 0x00, 0xAA});
  blocks.insert(blocks.end(), {0x20, 0xE8, 0x03, 0x2B, 0x01, 0x00, 0x00, 0x00, 0x01, 0x2A, 0x30, 0x02, 'h', 'i'});
  blocks.insert(blocks.end(), {0x21, 0x01, 'g', 0x22, 0x32, 0x03, 0x00, 0x00, 0x00, 0x00});  // group, archive
  return {{"empty", {}}, {"header", TzxHeader()}, {"blocks", blocks}};
}

std::vector<Seed> WavSeeds(Bytes const& prefix) {
  auto const signal = TestSupport_ns::SquareWave({12, 12, 12, 12, 5, 6, 22, 22, 11, 11, 30});
  using TestSupport_ns::WavLayout;
  std::vector<std::pair<std::string, WavLayout>> const layouts{
      {"pcm8", {8000, 1, 8, false, false}},        {"pcm16", {44100, 1, 16, false, false}},
      {"pcm24", {48000, 1, 24, false, false}},     {"pcm32", {22050, 1, 32, false, false}},
      {"float32", {44100, 1, 32, true, false}},    {"stereo16", {44100, 2, 16, false, false}},
      {"extensible", {44100, 2, 24, false, true}},
  };
  std::vector<Seed> seeds;
  for (auto const& [name, layout] : layouts) {
    Bytes bytes = prefix;
    Bytes const wav = TestSupport_ns::WavBytes(signal, layout);
    bytes.insert(bytes.end(), wav.begin(), wav.end());
    seeds.push_back({name, bytes});
  }
  return seeds;
}

// Whole tapes of each family, short: a few bytes behind a tone just long
// enough to be a carrier tone (256 pulses).
std::vector<Seed> BlockFinderSeeds() {
  constexpr double rate = 44100.0;
  Encoders::SpectrumBlockOptions spectrum;
  spectrum.pilotPulses = 300;
  spectrum.pauseMilliseconds = 500.0;
  Encoders::KCSOptions kcs;
  kcs.leaderWaves = 150;
  kcs.trailerWaves = 20;
  Encoders::CommodoreOptions commodore;
  commodore.leaderWaves = 150;
  commodore.trailerWaves = 20;
  Encoders::ZX81Options zx81;
  zx81.pauseMilliseconds = 500.0;
  Bytes const bytes{0xFF, 0x41, 0x42, 0xFC};  // with its Spectrum checksum
  std::vector<std::pair<std::string, TapeGenerator_ns::Pulses>> const tapes{
      {"spectrum", Encoders::EncodeSpectrumBlock(bytes, rate, spectrum).pulses},
      {"bit0-first", Encoders::EncodeLeastSignificantFirstBlock(bytes, rate, spectrum).pulses},
      {"bbc", Encoders::EncodeKCSBytes(bytes, rate, Encoders::BBC1200Format, kcs).pulses},
      {"atom300", Encoders::EncodeKCSBytes(bytes, rate, Encoders::Atom300Format, kcs).pulses},
      {"msx", Encoders::EncodeKCSBytes(bytes, rate, Encoders::MSXFormat, kcs).pulses},
      {"c64", Encoders::EncodeCommodoreFile(bytes, Encoders::CommodoreMachine::Commodore64, rate, commodore).pulses},
      {"c16", Encoders::EncodeCommodoreFile(bytes, Encoders::CommodoreMachine::Commodore16, rate, commodore).pulses},
      {"zx81", Encoders::EncodeZX81Bytes({0x80, 0x26}, rate, zx81).pulses},
  };
  std::vector<Seed> seeds;
  FuzzSupport_ns::PulseInput mixed{static_cast<std::uint32_t>(rate), 0x4000, 0xC000, {}};
  for (auto const& [name, pulses] : tapes) {
    seeds.push_back({name, FuzzSupport_ns::MakePulseInput({static_cast<std::uint32_t>(rate), 0, 0xFFFF, pulses})});
    mixed.pulses.insert(mixed.pulses.end(), pulses.begin(), pulses.end());
  }
  seeds.push_back({"mixed-half", FuzzSupport_ns::MakePulseInput(mixed)});
  seeds.push_back(
      {"spectrum-1mhz", FuzzSupport_ns::MakePulseInput(
                            {1000000, 0, 0xFFFF, Encoders::EncodeSpectrumBlock(bytes, 1e6, spectrum).pulses})});
  return seeds;
}

void WriteSeeds(std::filesystem::path const& folder, std::vector<Seed> const& seeds) {
  std::filesystem::create_directories(folder);
  for (Seed const& seed : seeds) TapeGenerator_ns::WriteFile((folder / seed.name).string(), seed.bytes);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: make_fuzz_seeds <folder>\n";
    return 2;
  }
  std::filesystem::path const root(argv[1]);
  WriteSeeds(root / "csw_opening_fuzzer", CswSeeds());
  WriteSeeds(root / "tap_opening_fuzzer", TapSeeds());
  WriteSeeds(root / "colours_file_fuzzer", ColoursSeeds());
  WriteSeeds(root / "tzx_append_fuzzer", TzxSeeds());
  WriteSeeds(root / "engine_wav_fuzzer", WavSeeds({}));
  // Filter values 600 and 4000 Hz, as the window's defaults, and 0 and 30000.
  auto converterSeeds = WavSeeds({0x58, 0x02, 0xA0, 0x0F});
  for (auto seed : WavSeeds({0x00, 0x00, 0x30, 0x75})) converterSeeds.push_back({seed.name + "-wide", seed.bytes});
  WriteSeeds(root / "converter_wav_fuzzer", converterSeeds);
  WriteSeeds(root / "block_finder_fuzzer", BlockFinderSeeds());
  return 0;
}
