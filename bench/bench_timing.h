// Wall-clock timing for the benchmarks.
#pragma once

#include <chrono>

namespace Bench_ns {

template <class Work>
double SecondsOf(Work&& work) {
  auto const start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace Bench_ns
