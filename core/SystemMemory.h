#pragma once

#include <cstddef>

// Memory for large listings that live a while and then go at once. Their
// blocks come straight from the system, so they leave no holes in the heap
// and do not teach the allocator to keep large blocks for the rest of the
// run. A block given back is kept, already in memory, for the next listing
// (a report clicked again) until handBackFreed() returns it to the system.
namespace SystemMemory {

// A zeroed block of `bytes`; throws std::bad_alloc when none is given.
void *takeBlock(std::size_t bytes);
void giveBackBlock(void *block, std::size_t bytes);

// Hands the blocks kept and the heap's free pages back to the system, once a
// large listing and the small values it also held have gone.
void handBackFreed();

} // namespace SystemMemory
