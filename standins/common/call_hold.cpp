#include "standins/common/call_hold.h"

void CallHold::arm(const std::string& function, std::chrono::milliseconds limit) {
    std::lock_guard<std::mutex> lock(mutex_);
    function_ = function;
    limit_ = limit;
    armed_ = true;
    held_ = false;
    updateWatchingLocked();
}

void CallHold::pass(const char* function) {
    if (!watching_) {
        return;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    if (holding_) {
        ++arrivals_;
        changed_.notify_all();
        return;
    }
    if (!armed_ || function_ != function) {
        return;
    }
    armed_ = false;
    holding_ = true;
    held_ = true;
    changed_.notify_all();
    const uint64_t arrivals = arrivals_;
    const uint64_t releases = releases_;
    changed_.wait_for(lock, limit_, [&] { return arrivals_ != arrivals || releases_ != releases; });
    holding_ = false;
    updateWatchingLocked();
}

bool CallHold::waitHeld(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return held_; });
}

void CallHold::release() {
    std::lock_guard<std::mutex> lock(mutex_);
    armed_ = false;
    held_ = false;
    ++releases_;
    updateWatchingLocked();
    changed_.notify_all();
}

void CallHold::updateWatchingLocked() {
    watching_ = armed_ || holding_;
}
