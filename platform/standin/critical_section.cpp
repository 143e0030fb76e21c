// Critical sections: a recursive lock kept inside the caller's CRITICAL_SECTION.
#include "platform/win32.h"

#include <mutex>
#include <new>

namespace {

// The lock is built in the caller's storage, so a larger one would overwrite what follows it.
static_assert(sizeof(std::recursive_mutex) <= sizeof(CRITICAL_SECTION::Opaque),
              "the lock must fit in a CRITICAL_SECTION");
static_assert(alignof(std::recursive_mutex) <= alignof(CRITICAL_SECTION),
              "the lock must be aligned in a CRITICAL_SECTION");

// Valid only between InitializeCriticalSection and DeleteCriticalSection, while a lock lives in
// the bytes.
std::recursive_mutex& lockOf(LPCRITICAL_SECTION section) {
    return *std::launder(reinterpret_cast<std::recursive_mutex*>(section->Opaque));
}

} // namespace

// The section must stay at its address from here on, because a mutex can't be copied or moved.
void WINAPI InitializeCriticalSection(LPCRITICAL_SECTION section) {
    new (section->Opaque) std::recursive_mutex();
}

// A thread may enter again while inside, and must leave as many times as it entered.
void WINAPI EnterCriticalSection(LPCRITICAL_SECTION section) {
    lockOf(section).lock();
}

BOOL WINAPI TryEnterCriticalSection(LPCRITICAL_SECTION section) {
    return lockOf(section).try_lock() ? TRUE : FALSE;
}

void WINAPI LeaveCriticalSection(LPCRITICAL_SECTION section) {
    lockOf(section).unlock();
}

// No thread may still hold the lock. The section needs initializing again before further use.
void WINAPI DeleteCriticalSection(LPCRITICAL_SECTION section) {
    lockOf(section).~recursive_mutex();
}
