#include "standins/common/notifier.h"

#include <thread>

namespace {

// Deliveries running on this thread: a cleanup called from inside a notification must not wait
// for that notification to end.
thread_local int deliveringHere = 0;

} // namespace

void Notifier::setFunction(NotifyFunction function) {
    std::lock_guard<std::mutex> lock(mutex_);
    function_ = function;
}

bool Notifier::raiseNow(Notification notification) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (function_ == nullptr) {
        return false;
    }
    deliver(lock, notification);
    return true;
}

void Notifier::raiseLater(Notification notification, std::chrono::milliseconds delay) {
    std::lock_guard<std::mutex> lock(mutex_);
    queued_.emplace(Clock::now() + delay, std::move(notification));
    if (!workerRunning_) {
        startWorkerLocked();
    }
    changed_.notify_all();
}

bool Notifier::waitDelivered(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return quietLocked(); });
}

void Notifier::cancel() {
    std::unique_lock<std::mutex> lock(mutex_);
    queued_.clear();
    changed_.notify_all();
    changed_.wait(lock, [this] { return quietLocked(); });
}

void Notifier::stop() {
    std::unique_lock<std::mutex> lock(mutex_);
    function_ = nullptr;
    queued_.clear();
    changed_.notify_all();
    changed_.wait(lock, [this] { return quietLocked(); });
}

// The worker lives only while something is queued, so an idle library holds no thread.
void Notifier::startWorkerLocked() {
    workerRunning_ = true;
    std::thread(&Notifier::work, this).detach();
}

void Notifier::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!queued_.empty()) {
        auto first = queued_.begin();
        // A copy: a cancel while waiting frees the queued entry.
        Clock::time_point due = first->first;
        if (Clock::now() < due) {
            changed_.wait_until(lock, due);
            continue;
        }
        Notification notification = std::move(first->second);
        queued_.erase(first);
        deliver(lock, notification);
    }
    workerRunning_ = false;
    changed_.notify_all();
}

// Called and left with the lock held; the function itself runs without it, so it may call back
// into the library.
void Notifier::deliver(std::unique_lock<std::mutex>& lock, Notification& notification) {
    NotifyFunction function = function_;
    if (function == nullptr) {
        return;
    }
    ++delivering_;
    ++deliveringHere;
    lock.unlock();
    function(notification.handle, notification.number,
             notification.hasPayload ? notification.payload.data() : nullptr, notification.length);
    lock.lock();
    --deliveringHere;
    --delivering_;
    changed_.notify_all();
}

bool Notifier::quietLocked() const {
    return queued_.empty() && delivering_ == deliveringHere;
}
