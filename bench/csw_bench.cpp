// How long csw takes to convert a long recording, against reading the same
// WAV file with sox (`sox in.wav -n`) in the same run.
//
//   csw_bench [folder [minutes [reference-csw]]]    defaults: the temporary folder, 60, none
//
// Writes a 44.1 kHz 16-bit mono WAV file of tape-like signal (Spectrum-like
// blocks: pilot, sync, data, a second of hiss), runs each program five
// times in turn and reports the best and median times, their ratios and
// csw's peak memory, also on a one-minute recording (it must not grow with
// the length). A reference csw (another build) runs in the same rounds,
// and its output must be the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench_timing.h"
#include "peak_memory.h"
#include "run_program.h"

namespace {

constexpr std::uint32_t rate = 44100;
constexpr int runs = 5;
constexpr double shortMinutes = 1.0;
constexpr char soxProgram[] = "/usr/bin/sox";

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

struct Timed {
  double seconds = 0.0;
  double processorSeconds = 0.0;
  long peakKiB = -1;
  std::string output;  // what csw wrote, to compare two builds
};

Timed Run(std::string const& program, std::vector<std::string> const& arguments) {
  TestSupport_ns::ProgramRun run;
  Timed timed;
  timed.seconds = Bench_ns::SecondsOf([&] { run = TestSupport_ns::RunProgram(program, arguments); });
  if (run.exitCode != 0) std::fprintf(stderr, "%s failed: %s\n", program.c_str(), run.standardError.c_str());
  timed.peakKiB = run.peakMemoryKiB;
  timed.processorSeconds = run.processorSeconds;
  return timed;
}

std::string ReadWhole(std::string const& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Converts `wav` with `program` (replacing the last output) and keeps the CSW file's bytes.
Timed Converted(std::string const& program, std::string const& wav) {
  Timed timed = Run(program, {"--force", "-FL1000", "-FH3600", wav});
  timed.output = ReadWhole(wav.substr(0, wav.size() - 4) + ".csw");
  return timed;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The runs' wall-clock and processor times: the machine may be shared, and
// the processor time suffers less from that.
struct Times {
  std::vector<double> seconds;
  std::vector<double> processorSeconds;
  long peakKiB = 0;

  void Add(Timed const& run) {
    seconds.push_back(run.seconds);
    processorSeconds.push_back(run.processorSeconds);
    peakKiB = std::max(peakKiB, run.peakKiB);
  }
  double Best() const { return *std::min_element(seconds.begin(), seconds.end()); }
  double BestProcessor() const { return *std::min_element(processorSeconds.begin(), processorSeconds.end()); }
};

void Report(char const* name, Times const& times, Times const& sox) {
  std::printf(
      "%-14s wall best %5.2f s median %5.2f s, ratio %5.2f | processor best %5.2f s, ratio %5.2f | peak %ld KiB\n",
      name, times.Best(), Median(times.seconds), times.Best() / sox.Best(), times.BestProcessor(),
      times.BestProcessor() / sox.BestProcessor(), times.peakKiB);
}

}  // namespace

int main(int argc, char** argv) {
  std::string const folder = argc > 1 ? argv[1] : std::filesystem::temp_directory_path().string();
  double const minutes = argc > 2 ? std::atof(argv[2]) : 60.0;
  std::string const reference = argc > 3 ? argv[3] : "";
  std::string const wav = folder + "/csw_bench.wav";
  std::string const shortWav = folder + "/csw_bench_short.wav";
  std::printf("Writing %.0f minutes of 44.1 kHz 16-bit mono to %s\n", minutes, wav.c_str());
  WriteRecording(wav, minutes);
  WriteRecording(shortWav, shortMinutes);

  Times sox, csw, referenceCsw;
  bool same = true;
  for (int i = 0; i < runs; ++i) {
    sox.Add(Run(soxProgram, {wav, "-n"}));
    Timed const run = Converted(CSW_PROGRAM, wav);
    csw.Add(run);
    if (!reference.empty()) {
      Timed const before = Converted(reference, wav);
      referenceCsw.Add(before);
      same = same && before.output == run.output;
    }
  }
  Report("sox", sox, sox);
  Report("csw", csw, sox);
  if (!reference.empty()) {
    Report("reference csw", referenceCsw, sox);
    std::printf("The two CSW files are %s\n", same ? "identical" : "DIFFERENT");
  }
  // A short recording, to show that the peak does not grow with the length.
  std::printf("csw's peak on %.0f minute(s): %ld KiB\n", shortMinutes, Converted(CSW_PROGRAM, shortWav).peakKiB);
  // The spawned child starts in this process's memory, and the kernel keeps
  // that peak across the exec: a child's peak equal to this one only says
  // that the child stayed below it.
  std::printf("(a child's peak includes this benchmark's own %ld KiB at the spawn)\n", Bench_ns::StatusKiB("VmHWM:"));
  for (std::string const& path : {wav, shortWav}) {
    std::filesystem::remove(path);
    std::filesystem::remove(path.substr(0, path.size() - 4) + ".csw");
  }
  return same ? 0 : 1;
}
