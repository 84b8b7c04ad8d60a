// Finding the blocks of a one-hour tape of about ten million pulses, timed
// against opening the same tape through the engine in the same run: Spectrum
// programs at the ROM's timings, with BBC/Electron, Commodore 64 and MSX
// files among them, so that every way the finder reads data is timed.
// Run by hand: build/bin/block_finder_bench
#include <cstdio>
#include <numeric>
#include <string>

#include "bench_timing.h"
#include "family_encoders.h"
#include "file_blocks.h"
#include "random_bytes.h"
#include "tape_generator.h"
#include "test_host.h"

namespace {

using namespace FamilyEncoders_ns;

constexpr double SamplingRate = 44100.0;
constexpr double TapeSeconds = 3600.0;

void Append(Pulses& pulses, EncodedTape const& encoded) {
  pulses.insert(pulses.end(), encoded.pulses.begin(), encoded.pulses.end());
  pulses.push_back(static_cast<std::int64_t>(SamplingRate));  // a second of silence
}

// A 48K program, then a file of each other family, for an hour.
Pulses OneHourOfTape(std::size_t& blocks) {
  Pulses pulses;
  pulses.reserve(10'500'000);
  auto const wanted = static_cast<std::int64_t>(TapeSeconds * SamplingRate);
  std::int64_t total = 0;
  for (std::uint32_t seed = 1; total < wanted; ++seed) {
    std::size_t const before = pulses.size();
    Jitter const jitter{0.02, seed};
    SpectrumBlockOptions spectrum;
    spectrum.jitter = jitter;
    Append(pulses, EncodeSpectrumBlock(FileBlocks_ns::HeaderOf("game"), SamplingRate, spectrum));
    Append(pulses, EncodeSpectrumBlock(FileBlocks_ns::WithChecksum(0xFF, TestSupport_ns::RandomBytes(6912, seed)),
                                       SamplingRate, spectrum));
    KCSOptions kcs;
    kcs.jitter = jitter;
    for (int block = 0; block < 4; ++block) {
      Bytes const data = TestSupport_ns::RandomBytes(256, seed * 4 + static_cast<std::uint32_t>(block));
      Append(pulses, EncodeKCSBytes(FileBlocks_ns::AcornBlock("GAME", data), SamplingRate, BBC1200Format, kcs));
    }
    Append(pulses, EncodeKCSBytes(TestSupport_ns::RandomBytes(1024, seed), SamplingRate, MSXFormat, kcs));
    CommodoreOptions commodore;
    commodore.jitter = jitter;
    Append(pulses, EncodeCommodoreFile(FileBlocks_ns::CommodoreHeader("GAME"), CommodoreMachine::Commodore64,
                                       SamplingRate, commodore));
    blocks += 8;
    total = std::accumulate(pulses.begin() + static_cast<std::ptrdiff_t>(before), pulses.end(), total);
  }
  return pulses;
}

}  // namespace

int main() {
  auto const& engine = TestHost_ns::TheEngine();
  TapeGenerator_ns::TemporaryDirectory folder;
  std::size_t blocks = 0;
  Pulses const pulses = OneHourOfTape(blocks);
  std::string const path = TapeGenerator_ns::WriteTapeFile(folder, "hour.csw", TapeGenerator_ns::MakeCSW(pulses));
  std::printf("tape: %zu pulses, %.1f minutes, %zu blocks with data\n", pulses.size(),
              static_cast<double>(std::accumulate(pulses.begin(), pulses.end(), std::int64_t{0})) / SamplingRate / 60,
              blocks);

  FileOpeningResult opening{};
  double const openSeconds = Bench_ns::SecondsOf([&] { opening = TestHost_ns::OpenTape(path); });
  if (opening.errorMessage != nullptr) return std::printf("opening failed: %s\n", opening.errorMessage), 1;

  PulseRange const whole{0, static_cast<std::int64_t>(pulses.size())};
  BlockFinderResult found{};
  double const findSeconds = Bench_ns::SecondsOf([&] { found = engine.BlockFinderFindBlocks(&whole); });
  if (found.errorMessage != nullptr) return std::printf("finding failed: %s\n", found.errorMessage), 1;

  std::size_t decoded = 0, good = 0;
  for (std::int64_t i = 0; i < found.count; ++i) {
    decoded += found.blocks[i].encoding != NoBlockEncoding ? 1 : 0;
    good += found.blocks[i].checksum == ChecksumGood ? 1 : 0;
  }
  std::printf("found: %lld blocks, %zu decoded, %zu with a good checksum\n", static_cast<long long>(found.count),
              decoded, good);
  std::printf("opening the tape:     %.3f s\n", openSeconds);
  std::printf("finding its blocks:   %.3f s\n", findSeconds);
  std::printf("ratio find / open:    %.2f\n", findSeconds / openSeconds);
  return 0;
}
