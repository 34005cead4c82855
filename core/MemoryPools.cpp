#include "MemoryPools.h"

#include <cstdlib>   // names the C library, __GLIBC__ for glibc

#ifdef __GLIBC__
#include <malloc.h>
#endif

void ShareOneMemoryPool()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}
