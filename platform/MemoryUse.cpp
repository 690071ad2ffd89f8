#include "platform/MemoryUse.h"

#include <cstdlib>  // defines __GLIBC__ with the C library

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

}  // namespace zuv
