// What a race test forces its interleaving with: a gate that keeps one thread where the test
// wants it (inside a notification, inside a library call) until the test opens it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// How long a test gives a fault to show when it looks for something that must not happen (a
// second caller getting in, a clean-up or destructor returning early): a faulty run shows it
// well within this, a correct one waits it out.
constexpr std::chrono::seconds kTimeForAFaultToShow(2);

class HoldGate {
public:
    // On the held thread: tells the test it is here, then waits until the gate is open.
    void arrive() {
        std::unique_lock<std::mutex> lock(mutex_);
        arrived_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
    }

    // True once a thread has arrived; false after a generous bound.
    bool waitArrived() {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return arrived_; });
    }

    void open() {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool arrived_ = false;
    bool open_ = false;
};

// Keeps the first caller until a second one arrives, so two threads are inside at once (two
// notifications inside a plug-in); later callers pass. The bound only ends a faulty run.
class Rendezvous {
public:
    void meet() {
        std::unique_lock<std::mutex> lock(mutex_);
        arrived_ += 1;
        changed_.notify_all();
        changed_.wait_for(lock, std::chrono::seconds(10), [this] { return arrived_ >= 2; });
    }

    bool met() {
        std::lock_guard<std::mutex> lock(mutex_);
        return arrived_ >= 2;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int arrived_ = 0;
};
