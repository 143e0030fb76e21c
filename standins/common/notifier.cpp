#include "standins/common/notifier.h"

#include <algorithm>

Notifier::~Notifier() {
    stop();
    // Unloaded from inside its own thread's delivery: that thread can only be let go.
    if (worker_.joinable()) {
        worker_.detach();
    }
}

void Notifier::setFunction(NotifyFunction function) {
    std::lock_guard<std::mutex> lock(mutex_);
    function_ = function;
    stopped_ = false;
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
    bool wakeWorker = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopped_) {
            return;
        }
        const bool first = enqueueLocked({nowLocked() + delay, std::move(notification)});
        if (!workerRunning_) {
            startWorkerLocked();
        } else {
            // The worker waits for the first entry only: a later one changes nothing for it.
            wakeWorker = first;
        }
    }
    // Without the lock, so the worker that wakes does not wait for it again.
    if (wakeWorker) {
        wake_.signal();
    }
}

bool Notifier::waitDelivered(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return quietLocked(); });
}

void Notifier::cancel() {
    std::unique_lock<std::mutex> lock(mutex_);
    queued_.clear();
    droppedLocked();
    changed_.wait(lock, [this] { return quietLocked(); });
}

void Notifier::cancel(long handle) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (auto entry = queued_.begin(); entry != queued_.end();) {
        entry = entry->notification.handle == handle ? queued_.erase(entry) : std::next(entry);
    }
    droppedLocked();
    changed_.wait(lock, [&] { return handleQuietLocked(handle); });
}

void Notifier::cancelAndEndThread() {
    std::unique_lock<std::mutex> lock(mutex_);
    queued_.clear();
    droppedLocked();
    changed_.wait(lock, [this] { return quietLocked(); });
    endWorker(lock);
}

void Notifier::stop() {
    std::unique_lock<std::mutex> lock(mutex_);
    function_ = nullptr;
    stopped_ = true;
    queued_.clear();
    droppedLocked();
    changed_.wait(lock, [this] { return quietLocked(); });
    endWorker(lock);
}

void Notifier::holdClock(bool hold) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (hold && !clockHeld_) {
        heldAt_ = Clock::now();
    }
    clockHeld_ = hold;
    wake_.signal();
}

void Notifier::droppedLocked() {
    changed_.notify_all();
    wake_.signal();
}

// Due times mostly grow, so the end is the usual place and is found at once; an entry goes after
// every one due no later, so equal due times keep the order they were raised in.
bool Notifier::enqueueLocked(Queued entry) {
    if (queued_.empty() || queued_.back().due <= entry.due) {
        queued_.push_back(std::move(entry));
        return queued_.size() == 1;
    }
    const auto place = std::upper_bound(
        queued_.begin(), queued_.end(), entry.due,
        [](Clock::time_point due, const Queued& queued) { return due < queued.due; });
    const auto placed = queued_.insert(place, std::move(entry));
    return placed == queued_.begin();
}

Notifier::Clock::time_point Notifier::nowLocked() const {
    return clockHeld_ ? heldAt_ : Clock::now();
}

// The worker lives while something is queued and a moment after, so an idle library soon holds
// no thread, while a request that waits for each answer does not pay a new thread for each.
// One whose loop has ended has left the lock for good: joining it here waits only for its exit.
void Notifier::startWorkerLocked() {
    if (worker_.joinable()) {
        worker_.join();
    }
    workerRunning_ = true;
    workerToEnd_ = false;
    worker_ = std::thread(&Notifier::work, this);
}

bool Notifier::isWorkerThreadLocked() const {
    return worker_.get_id() == std::this_thread::get_id();
}

void Notifier::endWorker(std::unique_lock<std::mutex>& lock) {
    workerToEnd_ = true;
    wake_.signal();
    if (isWorkerThreadLocked()) {
        return; // it ends once this delivery returns, and is joined later
    }
    changed_.wait(lock, [this] { return !workerRunning_; });
    std::thread ended = std::move(worker_);
    lock.unlock();
    if (ended.joinable()) {
        ended.join();
    }
}

// Not long: on Windows a process that exits ends this thread first, and its wait then keeps the
// library's static objects from going.
constexpr std::chrono::milliseconds kIdleLinger(50);

bool Notifier::waitForWorkLocked(std::unique_lock<std::mutex>& lock) {
    const Clock::time_point lingerEnd = Clock::now() + kIdleLinger;
    while (queued_.empty() && !workerToEnd_ && Clock::now() < lingerEnd) {
        wake_.waitUntil(lock, lingerEnd);
    }
    return !queued_.empty();
}

void Notifier::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (waitForWorkLocked(lock)) {
        // A copy: a cancel while waiting frees the queued entry.
        const Clock::time_point due = queued_.front().due;
        if (nowLocked() < due) {
            if (clockHeld_) {
                wake_.wait(lock);
            } else {
                wake_.waitUntil(lock, due);
            }
            continue;
        }
        Notification notification = std::move(queued_.front().notification);
        queued_.pop_front();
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
        changed_.notify_all(); // dropped, and the queue may be quiet now
        return;
    }
    const std::thread::id thread = std::this_thread::get_id();
    delivering_.push_back({notification.handle, thread});
    lock.unlock();
    function(notification.handle, notification.number,
             notification.hasPayload ? notification.payload.data() : nullptr, notification.length);
    // Freed before the lock is taken again, not under it.
    std::vector<char>().swap(notification.payload);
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
