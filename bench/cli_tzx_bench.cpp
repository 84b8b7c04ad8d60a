// A whole tape from a recording to a TZX file: taprolux-cli against Fuse's
// audio2tape on the same one-hour WAV, in the same run.
//
//   cli_tzx_bench [folder [minutes]]    defaults: the temporary folder, 60
//
// The recording is made by Debian's tape2wav from a TZX file of ROM header
// and data block pairs, so both tools meet the same real-looking signal.
// Reports each tool's best wall time of two runs, their ratio, and how many
// of the tape's data blocks each brought back byte for byte (read back from
// its TZX file by tapeconv).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "file_blocks.h"
#include "run_program.h"
#include "tape_generator.h"
#include "tzxlist.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int runs = 2;
// A header and a 6912-byte data block take about 45 s with their pauses.
constexpr double pairSeconds = 45.0;

struct Source {
  Bytes tzx;
  std::vector<Bytes> dataBlocks;
};

void AppendStandardBlock(Source& source, Bytes const& block) {
  source.tzx.push_back(0x10);
  TapeGenerator_ns::AppendLittleEndian(source.tzx, 1000, 2);
  TapeGenerator_ns::AppendLittleEndian(source.tzx, block.size(), 2);
  source.tzx.insert(source.tzx.end(), block.begin(), block.end());
  source.dataBlocks.push_back(block);
}

Source MakeSource(double minutes) {
  Source source;
  TapeGenerator_ns::AppendText(source.tzx, "ZXTape!");
  source.tzx.insert(source.tzx.end(), {0x1A, 1, 20});
  auto const pairs = static_cast<std::size_t>(std::max(1.0, minutes * 60.0 / pairSeconds));
  for (std::size_t pair = 0; pair < pairs; ++pair) {
    AppendStandardBlock(source, FileBlocks_ns::HeaderOf("bench " + std::to_string(pair)));
    AppendStandardBlock(source, FileBlocks_ns::WithChecksum(0xFF, FileBlocks_ns::Counting(6912, 31 + pair, pair)));
  }
  return source;
}

TestSupport_ns::ProgramRun Run(std::string const& program, std::vector<std::string> const& arguments) {
  auto run = TestSupport_ns::RunProgram(program, arguments);
  if (run.exitCode != 0) std::fprintf(stderr, "%s failed: %s\n", program.c_str(), run.standardError.c_str());
  return run;
}

double BestOf(std::string const& program, std::vector<std::string> const& arguments) {
  double best = 1e9;
  for (int i = 0; i < runs; ++i) best = std::min(best, Bench_ns::SecondsOf([&] { Run(program, arguments); }));
  return best;
}

// How many of the tape's data blocks the TZX file holds byte for byte.
std::size_t BlocksBack(std::string const& tzx, std::string const& tap, std::vector<Bytes> const& original) {
  Run(TAPECONV_PROGRAM, {tzx, tap});
  std::vector<Bytes> const back = TZXPeer_ns::TAPBlocks(TapeGenerator_ns::ReadFile(tap));
  std::size_t found = 0;
  for (Bytes const& block : original)
    if (std::find(back.begin(), back.end(), block) != back.end()) ++found;
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  std::string const folder = argc > 1 ? argv[1] : std::filesystem::temp_directory_path().string();
  double const minutes = argc > 2 ? std::atof(argv[2]) : 60.0;
  Source const source = MakeSource(minutes);
  std::string const tzx = folder + "/cli_tzx_bench_source.tzx", wav = folder + "/cli_tzx_bench.wav";
  std::string const ours = folder + "/cli_tzx_bench_cli.tzx", theirs = folder + "/cli_tzx_bench_audio2tape.tzx";
  TapeGenerator_ns::WriteFile(tzx, source.tzx);
  std::printf("Playing %zu blocks (about %.0f minutes) with tape2wav at 44100 Hz into %s\n", source.dataBlocks.size(),
              minutes, wav.c_str());
  Run(TAPE2WAV_PROGRAM, {"-r", "44100", tzx, wav});

  double const cli = BestOf(CLI_PROGRAM, {"tzx", wav, "-o", ours, "--force", "--low", "600", "--high", "4000"});
  double const audio2tape = BestOf(AUDIO2TAPE_PROGRAM, {wav, theirs});
  std::size_t const cliBlocks = BlocksBack(ours, folder + "/cli_tzx_bench_cli.tap", source.dataBlocks);
  std::size_t const audio2tapeBlocks = BlocksBack(theirs, folder + "/cli_tzx_bench_audio2tape.tap", source.dataBlocks);
  std::printf("taprolux-cli tzx: %.2f s, %zu of %zu data blocks byte for byte\n", cli, cliBlocks,
              source.dataBlocks.size());
  std::printf("audio2tape:       %.2f s, %zu of %zu data blocks byte for byte\n", audio2tape, audio2tapeBlocks,
              source.dataBlocks.size());
  std::printf("ratio taprolux-cli / audio2tape: %.2f\n", cli / audio2tape);
  for (std::string const& file :
       {tzx, wav, ours, theirs, folder + "/cli_tzx_bench_cli.tap", folder + "/cli_tzx_bench_audio2tape.tap"})
    std::filesystem::remove(file);
  return 0;
}
