#pragma once

// DAFTAR_ASAN is 1 in a build under AddressSanitizer, whose allocator keeps
// memory its own way: tests of the heap's figures do not hold there.
#if defined(__SANITIZE_ADDRESS__)
#define DAFTAR_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DAFTAR_ASAN 1
#endif
#endif
