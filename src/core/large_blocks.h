#pragma once

#include <cstddef>
#include <new>

namespace kb {

// Memory for pictures of the screen's size. Drawing a frame reaches into a
// few megabytes of pictures a row at a time, every row on a memory page of
// its own: where Linux lets a block of 2 MiB and more lie on huge pages, the
// processor finds those rows without walking the page tables for each of
// them, which on a virtual machine costs about a microsecond a row once the
// game has rested for a frame. Smaller blocks are plain allocations.
void* AllocateBlock(std::size_t bytes);
void FreeBlock(void* block, std::size_t bytes) noexcept;

template <class T>
struct LargeBlockAllocator {
  using value_type = T;
  LargeBlockAllocator() = default;
  template <class U>
  explicit LargeBlockAllocator(const LargeBlockAllocator<U>& /*other*/) {}
  // The standard library's names for an allocator's two calls.
  // NOLINTNEXTLINE(readability-identifier-naming)
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateBlock(n * sizeof(T))); }
  // NOLINTNEXTLINE(readability-identifier-naming)
  void deallocate(T* block, std::size_t n) noexcept { FreeBlock(block, n * sizeof(T)); }
  friend bool operator==(const LargeBlockAllocator&, const LargeBlockAllocator&) { return true; }
};

}  // namespace kb
