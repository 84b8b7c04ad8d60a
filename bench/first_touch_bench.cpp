// What the first touch of a fresh pulse store costs, filled front to back
// with 20 million uint32s as an opening fills it: plain memory, memory
// pre-faulted before the filling (MADV_POPULATE_WRITE, Linux 5.14 on), and
// the stores' own allocation, aligned for and advised to use transparent
// huge pages. Processor time, as the machine may be shared.
// Run by hand: build/bin/first_touch_bench [pulses] [repetitions]
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "large_block_allocator.h"

namespace {

// Read after each filling, so that no filling can be left out.
volatile std::uint64_t filledCheck = 0;

double ProcessCPUSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Allocates, prepares and fills a store of count pulses, then releases it;
// returns the processor seconds of all but the release.
template <class Allocate, class Release>
double FillOnce(std::size_t count, Allocate allocate, Release release) {
  double const start = ProcessCPUSeconds();
  auto* const store = static_cast<std::uint32_t*>(allocate(count * sizeof(std::uint32_t)));
  for (std::size_t index = 0; index < count; ++index) store[index] = static_cast<std::uint32_t>(index % 251 + 1);
  double const seconds = ProcessCPUSeconds() - start;
  for (std::size_t index = 0; index < count; index += 4096) filledCheck = filledCheck + store[index];
  release(store, count * sizeof(std::uint32_t));
  return seconds;
}

void* Plain(std::size_t bytes) { return std::malloc(bytes); }
void* PreFaulted(std::size_t bytes) {
  void* const block = std::malloc(bytes);
  LargeBlock_ns::PopulateBlock(block, bytes);
  return block;
}
void ReleasePlain(void* block, std::size_t) { std::free(block); }

}  // namespace

int main(int argc, char** argv) {
  std::size_t const count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 20000000;
  int const repetitions = argc > 2 ? std::atoi(argv[2]) : 5;
  std::printf("%zu pulses, %.0f MiB; processor seconds of allocating and filling, each repetition:\n", count,
              static_cast<double>(count * sizeof(std::uint32_t)) / (1 << 20));
  struct Way {
    char const* name;
    void* (*allocate)(std::size_t);
    void (*release)(void*, std::size_t);
  };
  Way const ways[] = {{"plain", Plain, ReleasePlain},
                      {"pre-faulted", PreFaulted, ReleasePlain},
                      {"huge pages", LargeBlock_ns::AllocateBlock, LargeBlock_ns::ReleaseBlock}};
  for (Way const& way : ways) {
    std::printf("%-12s", way.name);
    for (int repetition = 0; repetition < repetitions; ++repetition)
      std::printf(" %.3f", FillOnce(count, way.allocate, way.release));
    std::printf("\n");
  }
  return 0;
}
