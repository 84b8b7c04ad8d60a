// How long csw takes to convert a long recording, against reading the same
// WAV file with sox (`sox in.wav -n`) in the same run.
//
//   csw_bench [folder [minutes]]    defaults: the temporary folder, 60
//
// Writes a 44.1 kHz 16-bit mono WAV file of tape-like signal (Spectrum-like
// blocks: pilot, sync, data, a second of hiss), runs each program three
// times in turn and reports the best times and their ratio.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "run_program.h"

namespace {

constexpr std::uint32_t rate = 44100;
constexpr int runs = 3;
constexpr char sox[] = "/usr/bin/sox";

void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
}

// A repeating block: 3000 pilot pulses of 27 samples, sync, 40000 data
// pulses of 11 or 22 samples, then a second of hiss.
class TapeSignal {
 public:
  std::int16_t Next() {
    if (remaining == 0) StartPulse();
    --remaining;
    noise = noise * 1664525u + 1013904223u;
    double const hiss = (static_cast<double>(noise >> 16) / 65536.0 - 0.5) * 0.04;
    return static_cast<std::int16_t>(std::lround((level + hiss) * 32767.0));
  }

 private:
  void StartPulse() {
    ++pulse;
    if (pulse == blockPulses) pulse = 0;
    if (pulse < 3000) remaining = 27;
    else if (pulse < 3002) remaining = 8 + (pulse - 3000);
    else if (pulse < blockPulses - 1) remaining = ((pulse / 2) * 2654435761u >> 7) % 3 == 0 ? 22 : 11;
    else remaining = rate;
    level = pulse == blockPulses - 1 ? 0.0 : (pulse % 2 == 0 ? 0.5 : -0.5);
  }

  static constexpr std::uint32_t blockPulses = 3000 + 2 + 40000 + 1;
  std::uint32_t pulse = blockPulses - 1, remaining = 0, noise = 12345;
  double level = 0.0;
};

void WriteRecording(std::string const& path, double minutes) {
  auto const samples = static_cast<std::uint32_t>(minutes * 60.0 * rate);
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  PutLittleEndian(out, 36 + 2 * samples, 4);
  out.write("WAVEfmt ", 8);
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);
  PutLittleEndian(out, 1, 2);
  PutLittleEndian(out, rate, 4);
  PutLittleEndian(out, 2 * rate, 4);
  PutLittleEndian(out, 2, 2);
  PutLittleEndian(out, 16, 2);
  out.write("data", 4);
  PutLittleEndian(out, 2 * samples, 4);
  TapeSignal signal;
  std::vector<char> buffer;
  buffer.reserve(1 << 20);
  for (std::uint32_t i = 0; i < samples; ++i) {
    auto const value = static_cast<std::uint16_t>(signal.Next());
    buffer.push_back(static_cast<char>(value & 0xFF));
    buffer.push_back(static_cast<char>(value >> 8));
    if (buffer.size() >= (1 << 20)) {
      out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
      buffer.clear();
    }
  }
  out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
}

double SecondsToRun(std::string const& program, std::vector<std::string> const& arguments) {
  TestSupport_ns::ProgramRun run;
  double const seconds = Bench_ns::SecondsOf([&] { run = TestSupport_ns::RunProgram(program, arguments); });
  if (run.exitCode != 0) std::fprintf(stderr, "%s failed: %s\n", program.c_str(), run.standardError.c_str());
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  std::string const folder = argc > 1 ? argv[1] : std::filesystem::temp_directory_path().string();
  double const minutes = argc > 2 ? std::atof(argv[2]) : 60.0;
  std::string const wav = folder + "/csw_bench.wav";
  std::printf("Writing %.0f minutes of 44.1 kHz 16-bit mono to %s\n", minutes, wav.c_str());
  WriteRecording(wav, minutes);

  double bestSox = 1e9, bestCsw = 1e9;
  for (int i = 0; i < runs; ++i) {
    bestSox = std::min(bestSox, SecondsToRun(sox, {wav, "-n"}));
    bestCsw = std::min(bestCsw, SecondsToRun(CSW_PROGRAM, {"-FL1000", "-FH3600", wav}));
  }
  std::printf("sox reads it in %.2f s; csw converts it in %.2f s; ratio %.2f\n", bestSox, bestCsw, bestCsw / bestSox);
  std::filesystem::remove(wav);
  std::filesystem::remove(folder + "/csw_bench.csw");
  return 0;
}
