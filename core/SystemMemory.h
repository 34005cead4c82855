#pragma once

#include <cstddef>

// Memory for large listings that live a while and then go at once. Their
// blocks come straight from the system and go straight back, so they leave
// no holes in the heap and do not teach the allocator to keep large blocks
// for the rest of the run.
namespace SystemMemory {

// A zeroed block of `bytes`; throws std::bad_alloc when none is given.
void *takeBlock(std::size_t bytes);
void giveBackBlock(void *block, std::size_t bytes);

// Hands the heap's free pages back to the system, after a large listing
// let go of the small values it also held.
void handBackFreed();

} // namespace SystemMemory
