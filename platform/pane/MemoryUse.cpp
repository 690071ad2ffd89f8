#include "platform/pane/MemoryUse.h"

#include <sys/mman.h>

#include <cstdlib>  // defines __GLIBC__ with the C library
#include <new>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zuv {

void KeepLargeBlocksOffTheHeap() {
#if defined(__GLIBC__)
  // A fixed threshold also turns off the library's raising of it.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void EnsureMemoryFor(int64_t bytes) {
  if (bytes <= 0) return;
  // A mapping, not the heap: the compiler may drop an allocation nobody uses, and the heap
  // could keep the block.
  const size_t size = static_cast<size_t>(bytes);
  void* block = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) throw std::bad_alloc();
  ::munmap(block, size);
}

}  // namespace zuv
