// Storage for a tape's pulses, which the engine and the window each fill
// once, front to back, right after reserving it. Filling fresh memory costs
// a page fault every 4 KiB, which on Linux made up most of a first opening;
// a block of 2 MiB or more is therefore aligned for transparent huge pages
// and marked for them, so that it faults once every 2 MiB instead.
#pragma once

#include <cstddef>
#include <limits>
#include <new>

namespace LargeBlock_ns {

// Blocks of at least this size are aligned to it and advised for huge pages.
inline constexpr std::size_t HugePageBytes = std::size_t{2} << 20;

// Raises std::bad_alloc when no memory is left.
void* AllocateBlock(std::size_t bytes);
// Takes the size the block was allocated with.
void ReleaseBlock(void* block, std::size_t bytes) noexcept;
// Faults in the pages of [block, block + bytes) writable without changing
// what they hold, as writing each would (Linux 5.14 on; elsewhere nothing).
void PopulateBlock(void* block, std::size_t bytes) noexcept;

// A std::allocator for std::vector: reserve exactly what is known, once.
template <class T>
class LargeBlockAllocator {
 public:
  using value_type = T;

  LargeBlockAllocator() noexcept = default;
  template <class U>
  LargeBlockAllocator(LargeBlockAllocator<U> const&) noexcept {}

  T* allocate(std::size_t count) {
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(AllocateBlock(count * sizeof(T)));
  }
  void deallocate(T* block, std::size_t count) noexcept { ReleaseBlock(block, count * sizeof(T)); }

  template <class U>
  bool operator==(LargeBlockAllocator<U> const&) const noexcept {
    return true;
  }
};

}  // namespace LargeBlock_ns
