#include "platform/core/heap_memory.h"

#include <cstdlib>  // defines __GLIBC__ on glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tw {

void SetUpHeapForPictures() {
#ifdef __GLIBC__
    // The threads allocate seldom and in large blocks, so sharing one heap costs them little.
    mallopt(M_ARENA_MAX, 1);
    // A megabyte keeps a frame's own vectors in the heap, while a decoded picture of
    // 512 × 512 or more is mapped on its own.
    constexpr int kLarge = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLarge);
    mallopt(M_TRIM_THRESHOLD, kLarge);
#endif
}

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace tw
