/*
 * Hands notifications to one registered function, either at once on the raising thread or from a
 * detached worker that takes them from a queue ordered by due time. Both ways end in deliver,
 * which lets go of the lock around the call. One mutex guards the function, the queue and the list
 * of running deliveries, and one condition variable wakes the worker and the waiters alike.
 * Cancelling therefore empties the queue first and then waits for deliveries on other threads to
 * end.
 */
#include "standins/common/notifier.h"

#include <algorithm>

// A delivery already running keeps the function it copied, so the old one may still be executing
// when this returns; stop() is the call that waits for it.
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
    // The worker may be asleep until a later due time: if it waits for an entry 50 ms away and
    // this one is due in 10 ms, it must wake to take this one first.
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

void Notifier::cancel(long handle) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (auto entry = queued_.begin(); entry != queued_.end();) {
        entry = entry->second.handle == handle ? queued_.erase(entry) : std::next(entry);
    }
    changed_.notify_all();
    changed_.wait(lock, [&] { return handleQuietLocked(handle); });
}

void Notifier::stop() {
    std::unique_lock<std::mutex> lock(mutex_);
    // Cleared before the wait, which releases the lock: whatever is raised meanwhile finds no
    // function and is dropped.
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
    // Cleared under the same lock that saw the queue empty, so a raiseLater either gets its entry
    // seen by the loop or starts a new worker.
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
    const std::thread::id thread = std::this_thread::get_id();
    // Entered before the lock is released, so that a cancel on another thread sees this delivery
    // and waits for it.
    delivering_.push_back({notification.handle, thread});
    lock.unlock();
    function(notification.handle, notification.number,
             notification.hasPayload ? notification.payload.data() : nullptr, notification.length);
    lock.lock();
    // The newest entry of this thread is this delivery: nested ones have ended.
    for (size_t i = delivering_.size(); i > 0; --i) {
        if (delivering_[i - 1].thread == thread) {
            delivering_.erase(delivering_.begin() + long(i - 1));
            break;
        }
    }
    changed_.notify_all();
}

bool Notifier::quietLocked() const {
    const std::thread::id thread = std::this_thread::get_id();
    return queued_.empty() &&
           std::all_of(delivering_.begin(), delivering_.end(),
                       [&](const Delivery& running) { return running.thread == thread; });
}

// Looks at running deliveries only; the caller has already taken the handle's entries out of the
// queue.
bool Notifier::handleQuietLocked(long handle) const {
    const std::thread::id thread = std::this_thread::get_id();
    return std::none_of(delivering_.begin(), delivering_.end(), [&](const Delivery& running) {
        return running.handle == handle && running.thread != thread;
    });
}
