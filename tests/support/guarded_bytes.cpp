/*
 * Places a copy of the given bytes flush against an inaccessible page, using VirtualAlloc on
 * Windows and mmap elsewhere. The constructor maps whole pages plus one, closes the last and
 * copies the bytes in; the destructor releases the whole mapping. If mapping fails, data_ stays
 * null although size_ still holds the requested size.
 */
#include "tests/support/guarded_bytes.h"

#include <cstring>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// Readable and writable pages, and one made unreadable after them.
#if defined(_WIN32)
size_t pageSize() {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwPageSize;
}
uint8_t* mapPages(size_t length) {
    return static_cast<uint8_t*>(
        VirtualAlloc(nullptr, length, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
}
void protectPage(uint8_t* page, size_t length) {
    DWORD old;
    VirtualProtect(page, length, PAGE_NOACCESS, &old);
}
void unmapPages(uint8_t* base, size_t) {
    VirtualFree(base, 0, MEM_RELEASE);
}
#else
size_t pageSize() {
    return size_t(sysconf(_SC_PAGESIZE));
}
uint8_t* mapPages(size_t length) {
    void* m = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return m == MAP_FAILED ? nullptr : static_cast<uint8_t*>(m);
}
void protectPage(uint8_t* page, size_t length) {
    mprotect(page, length, PROT_NONE);
}
void unmapPages(uint8_t* base, size_t length) {
    munmap(base, length);
}
#endif

} // namespace

GuardedBytes::GuardedBytes(const std::vector<uint8_t>& bytes) {
    const size_t page = pageSize();
    const size_t pages = bytes.empty() ? 1 : (bytes.size() + page - 1) / page;
    length_ = (pages + 1) * page;
    base_ = mapPages(length_);
    if (base_) {
        protectPage(base_ + pages * page, page);
        // With 4096-byte pages, 5000 bytes take 2 pages plus the guard, and data_ starts at offset
        // 3192, so it may be unaligned. Empty input still maps one page, and data_ then points at
        // the guard itself.
        data_ = base_ + pages * page - bytes.size();
        if (!bytes.empty()) {
            std::memcpy(data_, bytes.data(), bytes.size());
        }
    }
    size_ = bytes.size();
}

GuardedBytes::~GuardedBytes() {
    if (base_) {
        unmapPages(base_, length_);
    }
}
