// How long opening a one-hour tape takes, against the floor of what any
// reader must do: writes a 60-minute Z-RLE CSW of Spectrum-like data at
// 44100 Hz, then times (a) TapeInformationProcessFileOpening with a host that
// keeps each pulse as the window does while it opens a tape (a 32-bit
// length; no colour is kept until the tape is coloured), (b) one
// plain zlib inflate and RLE parse of the file, and (c) the same parse
// storing every pulse as a uint32 into freshly allocated memory. Reports the
// memory the opening adds, per pulse, at its peak.
// Run by hand: build/bin/open_tape_bench [engine library, to compare another build]
#include <dlfcn.h>
#include <sys/resource.h>
#include <zlib.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "large_block_allocator.h"
#include "peak_memory.h"
#include "tape_generator.h"
#include "taprocore.h"

namespace {

using namespace TapeGenerator_ns;

// Spectrum ROM loader timings in T-states of a 3.5 MHz Z80.
struct SpectrumTimings {
  double pilot = 2168, sync1 = 667, sync2 = 735, zero = 855, one = 1710;
  int headerPilotPulses = 8063, dataPilotPulses = 3223;
};

constexpr std::uint32_t SamplingRate = 44100;
constexpr double TapeSeconds = 3600.0;

std::int64_t Samples(double tStates) { return std::llround(tStates * SamplingRate / 3500000.0); }

// A recording's pulses wander by a sample either way of the ideal length.
std::int64_t Recorded(double tStates, std::mt19937& random) {
  return Samples(tStates) + static_cast<std::int64_t>(random() % 3) - 1;
}

void AppendBlock(Pulses& pulses, int pilotPulses, int bytes, std::mt19937& random) {
  SpectrumTimings const t;
  for (int i = 0; i < pilotPulses; ++i) pulses.push_back(Recorded(t.pilot, random));
  pulses.push_back(Recorded(t.sync1, random));
  pulses.push_back(Recorded(t.sync2, random));
  for (int i = 0; i < bytes; ++i) {
    unsigned const byte = random() & 0xFF;
    for (int bit = 7; bit >= 0; --bit) {
      double const tStates = (byte >> bit) & 1 ? t.one : t.zero;
      pulses.push_back(Recorded(tStates, random));
      pulses.push_back(Recorded(tStates, random));
    }
  }
  pulses.push_back(SamplingRate);  // a one-second pause
}

// Header and data blocks of a 48K game after another, for an hour.
Pulses OneHourOfSpectrumTape() {
  std::mt19937 random(1982);
  Pulses pulses;
  pulses.reserve(10'500'000);
  std::int64_t const wanted = static_cast<std::int64_t>(TapeSeconds * SamplingRate);
  std::int64_t total = 0;
  while (total < wanted) {
    std::size_t const before = pulses.size();
    AppendBlock(pulses, SpectrumTimings{}.headerPilotPulses, 19, random);
    AppendBlock(pulses, SpectrumTimings{}.dataPilotPulses, 6914, random);
    for (std::size_t i = before; i < pulses.size(); ++i) total += pulses[i];
  }
  return pulses;
}

// The host: keeps every pulse it is given as the window does, a 32-bit
// length reserved once from the summary.
using HostStore = std::vector<std::uint32_t, LargeBlock_ns::LargeBlockAllocator<std::uint32_t>>;
HostStore storedLengths;

double ProcessCPUSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Timing {
  double wall;
  double cpu;
};

// Processor time as well as wall time, as the machine may be shared.
template <class Work>
Timing Timed(Work&& work) {
  auto const start = std::chrono::steady_clock::now();
  double const cpuStart = ProcessCPUSeconds();
  work();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
          ProcessCPUSeconds() - cpuStart};
}

// The floor: one inflate of the pulse data and one RLE parse; each pulse is
// given to keep.
template <class Keep>
std::int64_t InflateAndParse(std::string const& path, std::size_t dataOffset, std::int64_t& pulses, Keep keep) {
  std::ifstream in(path, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(dataOffset));
  z_stream z{};
  inflateInit(&z);
  std::vector<unsigned char> input(1 << 16), output(1 << 16);
  std::int64_t samples = 0;
  int pendingLongBytes = -1;  // -1: none; else how many bytes of a long length are read
  std::uint32_t longLength = 0;
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    in.read(reinterpret_cast<char*>(input.data()), static_cast<std::streamsize>(input.size()));
    if (in.gcount() <= 0) break;
    z.next_in = input.data();
    z.avail_in = static_cast<uInt>(in.gcount());
    while (z.avail_in > 0 && result != Z_STREAM_END) {
      z.next_out = output.data();
      z.avail_out = static_cast<uInt>(output.size());
      result = inflate(&z, Z_NO_FLUSH);
      for (unsigned char const* p = output.data(); p != z.next_out; ++p) {
        if (pendingLongBytes >= 0) {
          longLength |= static_cast<std::uint32_t>(*p) << (8 * pendingLongBytes);
          if (++pendingLongBytes == 4) {
            samples += longLength;
            ++pulses;
            keep(longLength);
            pendingLongBytes = -1;
          }
        } else if (*p == 0) {
          pendingLongBytes = 0;
          longLength = 0;
        } else {
          samples += *p;
          ++pulses;
          keep(*p);
        }
      }
    }
  }
  inflateEnd(&z);
  return samples;
}

long PeakMemoryKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

extern "C" {
void UIStartSavingPointColours(void) noexcept {}
void UIStartLoadingPointColours(void) noexcept {}
void UIFinishWithUsingPointColours(void) noexcept {}
void UIStepProgressBar(void) noexcept {}
void UIStartDataLoading(void) noexcept { storedLengths.clear(); }
int32_t UIPointColour(int64_t) noexcept { return 0x00FFFF; }
void UISetColourToPoints(const PulseRange*, int32_t) noexcept {}
void UISetColourSequenceToPoints(int64_t, const ColourRunsView*) noexcept {}
const char* UIEnterValueOnMeanValuesChart(int64_t, int32_t, WaveCategory) noexcept { return nullptr; }
// Like the window, make room for the number of pulses the summary announces.
const char* UISetNewFileInfo(const char* const* texts, bool) noexcept {
  HostStore().swap(storedLengths);
  storedLengths.reserve(std::strtoull(texts[4], nullptr, 10));
  return nullptr;
}
const char* UIEnterValueInChart(int64_t pulseLength) noexcept {
  storedLengths.push_back(static_cast<std::uint32_t>(pulseLength));
  return nullptr;
}
}

int main(int argc, char** argv) {
  char const* const library = argc > 1 ? argv[1] : TAPROCORE_LIBRARY_PATH;
  TemporaryDirectory dir;
  Pulses const pulses = OneHourOfSpectrumTape();
  CSWOptions options;
  options.zlibLevel = Z_DEFAULT_COMPRESSION;
  std::string const path = WriteTapeFile(dir, "hour.csw", MakeCSW(pulses, options));
  CSWOptions headerOnly;
  headerOnly.pulseData = Bytes{};
  std::size_t const dataOffset = MakeCSW({}, headerOnly).size();
  auto const count = static_cast<double>(pulses.size());
  std::printf("tape: %zu pulses, %.1f minutes at %u Hz, %zu bytes\n", pulses.size(),
              static_cast<double>(std::accumulate(pulses.begin(), pulses.end(), std::int64_t{0})) / SamplingRate / 60,
              SamplingRate, ReadFile(path).size());
  std::printf("engine: %s\n", library);

  void* engine = dlopen(library, RTLD_NOW);
  if (engine == nullptr) return std::fprintf(stderr, "%s\n", dlerror()), 1;
  auto setExeHandle = reinterpret_cast<decltype(&SetExeHandle)>(dlsym(engine, "SetExeHandle"));
  auto open = reinterpret_cast<decltype(&TapeInformationProcessFileOpening)>(
      dlsym(engine, "TapeInformationProcessFileOpening"));
  setExeHandle(dlopen(nullptr, RTLD_NOW));

  FileOpeningResult result{};
  long const residentBeforeKiB = Bench_ns::ResetPeakMemoryKiB();
  Timing const engineTime = Timed([&] { result = open(path.c_str()); });
  long const openingPeakKiB = Bench_ns::PeakGrowthKiB(residentBeforeKiB);
  if (result.errorMessage != nullptr) return std::fprintf(stderr, "opening failed: %s\n", result.errorMessage), 1;
  if (!std::equal(storedLengths.begin(), storedLengths.end(), pulses.begin(), pulses.end()))
    return std::fprintf(stderr, "the host did not get the tape's pulses\n"), 1;

  // Again: the cost of the reading itself, most of the memory's first touch
  // taken by the first opening.
  Timing const warmTime = Timed([&] { result = open(path.c_str()); });

  std::int64_t floorPulses = 0;
  std::int64_t floorSamples = 0;
  Timing const floorTime =
      Timed([&] { floorSamples = InflateAndParse(path, dataOffset, floorPulses, [](std::uint32_t) {}); });
  if (floorPulses != static_cast<std::int64_t>(pulses.size())) return std::fprintf(stderr, "floor parse differs\n"), 1;

  // The floor of an opening that keeps the pulses: each one stored as a
  // uint32 into memory allocated for it then.
  std::unique_ptr<std::uint32_t[]> kept;
  std::int64_t keptPulses = 0;
  Timing const keepingTime = Timed([&] {
    kept.reset(new std::uint32_t[pulses.size()]);
    std::uint32_t* next = kept.get();
    InflateAndParse(path, dataOffset, keptPulses, [&next](std::uint32_t length) { *next++ = length; });
  });
  if (!std::equal(kept.get(), kept.get() + pulses.size(), pulses.begin()))
    return std::fprintf(stderr, "the kept floor differs\n"), 1;

  std::printf("(a) opening through the export:   %.3f s processor, %.3f s wall\n", engineTime.cpu, engineTime.wall);
  std::printf("(a) again:                        %.3f s processor, %.3f s wall\n", warmTime.cpu, warmTime.wall);
  std::printf("(b) plain inflate + RLE parse:    %.3f s processor, %.3f s wall (%lld samples)\n", floorTime.cpu,
              floorTime.wall, static_cast<long long>(floorSamples));
  std::printf("(c) (b) storing uint32s in new memory: %.3f s processor, %.3f s wall\n", keepingTime.cpu,
              keepingTime.wall);
  std::printf("ratio (a)/(c), processor time:    %.2f (again: %.2f; (a)/(b): %.2f)\n", engineTime.cpu / keepingTime.cpu,
              warmTime.cpu / keepingTime.cpu, engineTime.cpu / floorTime.cpu);
  std::printf("opening's peak:                   %.1f MiB, %.1f bytes a pulse (engine and host)\n",
              static_cast<double>(openingPeakKiB) / 1024.0, static_cast<double>(openingPeakKiB) * 1024.0 / count);
  std::printf("process's peak memory:            %.1f MiB\n", static_cast<double>(PeakMemoryKiB()) / 1024.0);
  return 0;
}
