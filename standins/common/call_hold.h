// Holds one chosen call inside a stand-in library until another call reaches the library, or a
// time limit passes: a test forces two callers to overlap inside the library this way, and a
// caller that keeps the second one out (a lock taken before the call) shows by the time-out.
// While nothing is armed or held, a call passes without taking the hold's lock.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

class CallHold {
public:
    // The next call of `function` is held, for at most `limit`.
    void arm(const std::string& function, std::chrono::milliseconds limit);
    // Every call passes here once it is logged: the armed one waits, the others release it.
    void pass(const char* function);
    // True once the armed call is held (or was); false after `limit`.
    bool waitHeld(std::chrono::milliseconds limit);
    // Disarms and lets a held call go.
    void release();

private:
    void updateWatchingLocked();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::string function_;
    std::chrono::milliseconds limit_{0};
    bool armed_ = false;
    bool holding_ = false;
    bool held_ = false;                 // the armed call arrived since arm()
    uint64_t arrivals_ = 0;             // calls that came while one was held
    uint64_t releases_ = 0;             // release() calls
    std::atomic<bool> watching_{false}; // armed_ or holding_: pass() must look
};
