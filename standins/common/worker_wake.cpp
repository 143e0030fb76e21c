#include "standins/common/worker_wake.h"

#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>

namespace {

// Below INFINITE: a wait that long still ends, and the caller waits again for what is left.
constexpr DWORD kLongestWaitMs = 0x7FFFFFFF;

} // namespace

WorkerWake::WorkerWake() : event_(CreateEventA(nullptr, FALSE, FALSE, nullptr)) {}

WorkerWake::~WorkerWake() {
    CloseHandle(event_);
}

void WorkerWake::signal() {
    SetEvent(event_);
}

void WorkerWake::wait(std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    WaitForSingleObject(event_, INFINITE);
    lock.lock();
}

void WorkerWake::waitUntil(std::unique_lock<std::mutex>& lock, Clock::time_point deadline) {
    // Rounded up, so the wait does not end a little before the deadline and go round once more.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
        return;
    }
    lock.unlock();
    WaitForSingleObject(event_, DWORD(std::min<long long>(left.count(), kLongestWaitMs)));
    lock.lock();
}

#else

WorkerWake::WorkerWake() = default;

WorkerWake::~WorkerWake() = default;

void WorkerWake::signal() {
    changed_.notify_one();
}

void WorkerWake::wait(std::unique_lock<std::mutex>& lock) {
    changed_.wait(lock);
}

void WorkerWake::waitUntil(std::unique_lock<std::mutex>& lock, Clock::time_point deadline) {
    changed_.wait_until(lock, deadline);
}

#endif
