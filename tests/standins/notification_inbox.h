// Collects what a stand-in delivers to the notification function a test registers.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

struct Received {
    long handle;
    long number;
    const char* payloadAddress;
    std::vector<uint8_t> payload; // the first min(length, copy limit) bytes
    unsigned long length;
    std::thread::id thread;
};

class Inbox {
public:
    // The function to register with KvrNetSetCallback.
    static void receive(long handle, long number, char* payload, unsigned long length) {
        Inbox& inbox = instance();
        std::function<void()> during;
        size_t copied = 0;
        {
            std::lock_guard<std::mutex> lock(inbox.mutex_);
            during = inbox.during_;
            copied =
                payload == nullptr ? 0 : (length < inbox.copyLimit_ ? length : inbox.copyLimit_);
        }
        Received received{handle, number, payload, {}, length, std::this_thread::get_id()};
        received.payload.assign(payload, payload + copied);
        if (during) {
            during();
        }
        std::lock_guard<std::mutex> lock(inbox.mutex_);
        inbox.received_.push_back(received);
        inbox.changed_.notify_all();
    }

    static void clear() {
        Inbox& inbox = instance();
        std::lock_guard<std::mutex> lock(inbox.mutex_);
        inbox.received_.clear();
        inbox.copyLimit_ = SIZE_MAX;
        inbox.during_ = nullptr;
    }

    // A test that sends fewer bytes than its length says copies only what it sent.
    static void setCopyLimit(size_t limit) {
        Inbox& inbox = instance();
        std::lock_guard<std::mutex> lock(inbox.mutex_);
        inbox.copyLimit_ = limit;
    }

    // Runs inside every delivery, before it is recorded.
    static void setDuring(std::function<void()> during) {
        Inbox& inbox = instance();
        std::lock_guard<std::mutex> lock(inbox.mutex_);
        inbox.during_ = std::move(during);
    }

    static std::vector<Received> all() {
        Inbox& inbox = instance();
        std::lock_guard<std::mutex> lock(inbox.mutex_);
        return inbox.received_;
    }

    // Waits, with a generous bound, until `count` notifications have arrived.
    static bool waitFor(size_t count) {
        Inbox& inbox = instance();
        std::unique_lock<std::mutex> lock(inbox.mutex_);
        return inbox.changed_.wait_for(lock, std::chrono::seconds(10),
                                       [&] { return inbox.received_.size() >= count; });
    }

private:
    static Inbox& instance() {
        static Inbox inbox;
        return inbox;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Received> received_;
    size_t copyLimit_ = SIZE_MAX;
    std::function<void()> during_;
};
