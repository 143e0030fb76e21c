/*
 * Replaces malloc, calloc and realloc with versions that add one to a process-wide total and pass
 * the request on to glibc. The total is never reset, so callers subtract two readings.
 */
#include "bench/notifications/allocation_counter.h"

#include <atomic>
#include <cstdlib>

extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* pointer, size_t size);

namespace {
// Atomic because any thread may allocate.
std::atomic<size_t> gAllocations{0};
}

size_t heapAllocations() {
    return gAllocations.load();
}

// operator new ends in malloc, so these see C and C++ allocations alike.
extern "C" void* malloc(size_t size) {
    ++gAllocations;
    return __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size) {
    ++gAllocations;
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* pointer, size_t size) {
    ++gAllocations;
    return __libc_realloc(pointer, size);
}
