#include "MemoryPools.h"

#include <cstdlib>   // names the C library, __GLIBC__ for glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

void KeepLargeBlocksOutOfPools()
{
#ifdef __GLIBC__
    // A threshold set here no longer follows the largest block freed, which
    // is what draws blocks of several megabytes into the pools.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}
