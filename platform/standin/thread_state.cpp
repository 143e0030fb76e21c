// Per-thread values: the last error and the thread id; time and sleeping.
#include "platform/win32.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

std::atomic<DWORD> lastThreadId{0};
thread_local DWORD lastError = 0;
// Ids are handed out on first use and never reused, so an id names one thread for good.
thread_local DWORD threadId = 0;

const std::chrono::steady_clock::time_point processStart = std::chrono::steady_clock::now();

} // namespace

DWORD WINAPI GetLastError(void) {
    return lastError;
}

void WINAPI SetLastError(DWORD error) {
    lastError = error;
}

DWORD WINAPI GetCurrentThreadId(void) {
    if (threadId == 0) {
        threadId = ++lastThreadId;
    }
    return threadId;
}

DWORD WINAPI GetTickCount(void) {
    auto elapsed = std::chrono::steady_clock::now() - processStart;
    return static_cast<DWORD>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void WINAPI Sleep(DWORD milliseconds) {
    if (milliseconds == 0) {
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
