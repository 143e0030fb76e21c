// How a library's own thread sleeps until it has work or its next notification is due. On
// Windows a native auto-reset event: a condition variable of the POSIX-thread runtime costs
// more there for each hand-over. Elsewhere a plain condition variable.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

class WorkerWake {
public:
    using Clock = std::chrono::steady_clock;

    WorkerWake();
    ~WorkerWake();
    WorkerWake(const WorkerWake&) = delete;
    WorkerWake& operator=(const WorkerWake&) = delete;

    // Call after changing, under the lock, what the thread waits for. On Windows a signal that
    // finds no one waiting ends the next wait at once.
    void signal();
    // Each releases `lock` while asleep and holds it again on return. A wait may end early or
    // without a signal: the caller looks again at what it waits for.
    void wait(std::unique_lock<std::mutex>& lock);
    void waitUntil(std::unique_lock<std::mutex>& lock, Clock::time_point deadline);

private:
#ifdef _WIN32
    void* event_; // a HANDLE
#else
    std::condition_variable changed_;
#endif
};
