/*
 * Stands in for the C allocator throughout the process, passing each request on to glibc's own
 * __libc_ functions and adding one to a total while counting is on. start() and stop() bracket the
 * stretch measured. The flag and the total are plain variables, so only one thread should allocate
 * in between.
 */
#include "bench/decoder/alloc_count.h"

#include <cerrno>
#include <cstddef>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t n, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {

bool counting = false;
long counted = 0;

void charge() {
    if (counting) {
        ++counted;
    }
}

} // namespace

extern "C" {

void* malloc(size_t size) {
    charge();
    return __libc_malloc(size);
}

void* calloc(size_t n, size_t size) {
    charge();
    return __libc_calloc(n, size);
}

// Growing a block counts as one request, even in place, and free() subtracts nothing.
void* realloc(void* p, size_t size) {
    charge();
    return __libc_realloc(p, size);
}

void free(void* p) {
    __libc_free(p);
}

void* memalign(size_t alignment, size_t size) {
    charge();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) {
    charge();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) {
    charge();
    void* p = __libc_memalign(alignment, size);
    if (!p) {
        return ENOMEM;
    }
    *out = p;
    return 0;
}

} // extern "C"

namespace alloc_count {

void start() {
    counted = 0;
    counting = true;
}

long stop() {
    counting = false;
    return counted;
}

} // namespace alloc_count
