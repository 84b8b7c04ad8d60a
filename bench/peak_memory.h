// The resident memory of the benchmark's own process, from /proc (Linux).
#pragma once

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace Bench_ns {

// A field of /proc/self/status in KiB ("VmRSS:", "VmHWM:"); -1 when missing.
inline long StatusKiB(char const* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
  return -1;
}

// Starts the peak resident size (VmHWM) afresh from the present one, so
// that what the benchmark built beforehand is left out; returns the present
// size in KiB.
inline long ResetPeakMemoryKiB() {
  std::ofstream("/proc/self/clear_refs") << "5";
  return StatusKiB("VmRSS:");
}

// How far the peak rose above `startKiB` since the reset.
inline long PeakGrowthKiB(long startKiB) { return StatusKiB("VmHWM:") - startKiB; }

}  // namespace Bench_ns
