#include "SystemMemory.h"

#include <cstdlib>
#include <new>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#define DAFTAR_MMAP 1
#endif

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void *SystemMemory::takeBlock(std::size_t bytes)
{
#ifdef DAFTAR_MMAP
    void *block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    return block;
#else
    if (void *block = std::calloc(bytes, 1))
        return block;
    throw std::bad_alloc();
#endif
}

void SystemMemory::giveBackBlock(void *block, std::size_t bytes)
{
    if (!block)
        return;
#ifdef DAFTAR_MMAP
    munmap(block, bytes);
#else
    (void)bytes;
    std::free(block);
#endif
}

void SystemMemory::handBackFreed()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
