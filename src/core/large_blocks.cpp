#include "core/large_blocks.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#endif

namespace kb {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

void* AllocateBlock(std::size_t bytes) {
  if (bytes < kHugePage) return ::operator new(bytes);
  void* block = ::operator new (bytes, std::align_val_t{kHugePage});
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  // Only a hint: where huge pages are switched off, or none is free, the
  // block lies on ordinary pages.
  madvise(block, bytes, MADV_HUGEPAGE);
#endif
  return block;
}

void FreeBlock(void* block, std::size_t bytes) noexcept {
  if (bytes < kHugePage) {
    ::operator delete(block);
  } else {
    ::operator delete (block, std::align_val_t{kHugePage});
  }
}

}  // namespace kb
