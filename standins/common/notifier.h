// The notifications of one stand-in library: delivered through the function its caller
// registered, either on the thread that raises them or later from the library's own thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "standins/common/worker_wake.h"

// The shape of both network libraries' notification functions.
typedef void (*NotifyFunction)(long handle, long number, char* payload, unsigned long length);

struct Notification {
    long handle = 0;
    long number = 0;
    bool hasPayload = false;
    std::vector<char> payload;
    // Handed on as it is: it may differ from the payload's size.
    unsigned long length = 0;
};

class Notifier {
public:
    Notifier() = default;
    // stop(): the library's thread ends before the library it runs in.
    ~Notifier();
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    // A function, even null, ends a stop().
    void setFunction(NotifyFunction function);
    // Delivers on the calling thread; false when no function is registered.
    bool raiseNow(Notification notification);
    // Queues for the library's thread, which delivers in due order; dropped after a stop().
    void raiseLater(Notification notification, std::chrono::milliseconds delay);
    // True once nothing is queued or being delivered (this thread's own delivery aside).
    bool waitDelivered(std::chrono::milliseconds timeout);
    // Drops queued notifications and waits out the ones being delivered.
    void cancel();
    // The same for the notifications of one handle only.
    void cancel(long handle);
    // cancel(), and the library's thread ended, unless the caller is that thread.
    void cancelAndEndThread();
    // cancelAndEndThread(), and nothing is queued or delivered afterwards until a function is
    // registered again: what other threads raise meanwhile is dropped, so they cannot keep it
    // waiting.
    void stop();
    // While held, the library's clock stands still: a notification raised later is due its
    // delay after the moment the clock stopped, and none with a delay is delivered until the
    // clock runs again. Then each is delivered in due order once real time reaches it. A test
    // raising several notifications with delays gets the same order however slowly it runs.
    void holdClock(bool hold);

private:
    using Clock = std::chrono::steady_clock;

    struct Queued {
        Clock::time_point due;
        Notification notification;
    };

    // Into the queue in due order; true when it is now the first entry.
    bool enqueueLocked(Queued entry);
    Clock::time_point nowLocked() const;

    void startWorkerLocked();
    // True once something is queued; false when the worker is to end, or has waited in vain.
    bool waitForWorkLocked(std::unique_lock<std::mutex>& lock);
    // Queued notifications were dropped: the worker looks at the queue again, and a caller
    // waiting for quiet may have it.
    void droppedLocked();
    void work();
    void deliver(std::unique_lock<std::mutex>& lock, Notification& notification);
    bool quietLocked() const;
    // No delivery of `handle` runs, but for this thread's own.
    bool handleQuietLocked(long handle) const;
    bool isWorkerThreadLocked() const;
    // Waits until the worker has left its loop, then joins it without the lock.
    void endWorker(std::unique_lock<std::mutex>& lock);

    struct Delivery {
        long handle;
        std::thread::id thread;
    };

    std::mutex mutex_;
    // What the callers wait for: deliveries ended, the worker gone.
    std::condition_variable changed_;
    // What the worker waits for: something queued, the clock, the end.
    WorkerWake wake_;
    NotifyFunction function_ = nullptr;
    bool stopped_ = false;
    bool clockHeld_ = false;
    Clock::time_point heldAt_; // where the clock stands while held
    // In due order; equal due times in the order they were raised.
    std::deque<Queued> queued_;
    // A cleanup called from inside a notification must not wait for that notification to end.
    std::vector<Delivery> delivering_;
    // Joinable until joined, even after its loop ended; running while it is in its loop.
    std::thread worker_;
    bool workerRunning_ = false;
    // Set by endWorker: the worker delivers what is queued, then ends without waiting for more.
    bool workerToEnd_ = false;
};
