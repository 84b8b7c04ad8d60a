#include "large_block_allocator.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace LargeBlock_ns {

namespace {

bool IsLarge(std::size_t bytes) noexcept { return bytes >= HugePageBytes; }

std::size_t WholeHugePages(std::size_t bytes) noexcept {
  return (bytes + HugePageBytes - 1) / HugePageBytes * HugePageBytes;
}

}  // namespace

void* AllocateBlock(std::size_t bytes) {
  if (!IsLarge(bytes)) return ::operator new(bytes);
  std::size_t const rounded = WholeHugePages(bytes);
  void* const block = std::aligned_alloc(HugePageBytes, rounded);
  if (block == nullptr) throw std::bad_alloc();
  // Only advice: where huge pages are off or used up, the block is plain memory.
  (void)madvise(block, rounded, MADV_HUGEPAGE);
  return block;
}

void ReleaseBlock(void* block, std::size_t bytes) noexcept {
  if (IsLarge(bytes)) {
    std::free(block);
  } else {
    ::operator delete(block);
  }
}

void PopulateBlock(void* block, std::size_t bytes) noexcept {
  if (bytes == 0) return;
  auto const address = reinterpret_cast<std::uintptr_t>(block);
  auto const pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  std::uintptr_t const pageStart = address & ~(pageBytes - 1);
  // Only advice: an older kernel refuses it, and the writes fault instead.
  (void)madvise(reinterpret_cast<void*>(pageStart), bytes + (address - pageStart), MADV_POPULATE_WRITE);
}

}  // namespace LargeBlock_ns
