#include "bench/decoder/alloc_count.h"

#include <cerrno>
#include <cstddef>
#include <cstring>

#include <dlfcn.h>
#include <execinfo.h>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t n, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {

bool counting = false;
thread_local bool inside = false; // the hook's own stack walk allocates nothing counted
alloc_count::Counts counts;

bool named(const char* file, const char* part) {
    return file && std::strstr(file, part);
}

void charge() {
    if (!counting || inside) {
        return;
    }
    inside = true;
    ++counts.total;
    void* frames[48];
    const int n = backtrace(frames, 48);
    for (int i = 1; i < n; ++i) {
        Dl_info info;
        if (!dladdr(frames[i], &info)) {
            continue;
        }
        const char* file = info.dli_fname;
        if (named(file, "libc.so") || named(file, "libstdc++") || named(file, "libavutil") ||
            named(file, "skarndec_bench")) {
            continue; // the hook, the allocators, libavutil's helpers
        }
        if (named(file, "libskarndec")) {
            ++counts.byWrapper;
        }
        break;
    }
    inside = false;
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
    static bool ready = false;
    if (!ready) {
        void* frames[4];
        backtrace(frames, 4); // loads the unwinder, which allocates once
        ready = true;
    }
    counts = {};
    counting = true;
}

Counts stop() {
    counting = false;
    return counts;
}

} // namespace alloc_count
