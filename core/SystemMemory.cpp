#include "SystemMemory.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#define DAFTAR_MMAP 1
#endif

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

struct KeptBlocks
{
    std::mutex mutex;
    std::vector<std::pair<void *, std::size_t>> blocks;
};

KeptBlocks &kept()
{
    static KeptBlocks *blocks = new KeptBlocks;   // outlives every listing freed at exit
    return *blocks;
}

void *keptBlock(std::size_t bytes)
{
    KeptBlocks &k = kept();
    const std::lock_guard<std::mutex> lock(k.mutex);
    for (auto it = k.blocks.rbegin(); it != k.blocks.rend(); ++it) {
        if (it->second == bytes) {
            void *block = it->first;
            k.blocks.erase(std::next(it).base());
            return block;
        }
    }
    return nullptr;
}

void release(void *block, std::size_t bytes)
{
#ifdef DAFTAR_MMAP
    munmap(block, bytes);
#else
    (void)bytes;
    std::free(block);
#endif
}

} // namespace

void *SystemMemory::takeBlock(std::size_t bytes)
{
    if (void *block = keptBlock(bytes))
        return std::memset(block, 0, bytes);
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
    KeptBlocks &k = kept();
    const std::lock_guard<std::mutex> lock(k.mutex);
    try {
        k.blocks.emplace_back(block, bytes);
    } catch (const std::bad_alloc &) {
        release(block, bytes);
    }
}

void SystemMemory::handBackFreed()
{
    std::vector<std::pair<void *, std::size_t>> blocks;
    {
        KeptBlocks &k = kept();
        const std::lock_guard<std::mutex> lock(k.mutex);
        blocks.swap(k.blocks);
    }
    for (const auto &[block, bytes] : blocks)
        release(block, bytes);
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
