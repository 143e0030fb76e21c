/*
 * Creates, hands out and drops each login's set of zero-filled record buffers: mutex_ covers the
 * work on the map alone, while a lease then waits on the handle's own lock.
 */
#include "contract/config_caches.h"

struct ConfigCaches::Handle {
    std::mutex lock;
    std::vector<std::vector<uint8_t>> records; // in the order of ConfigCaches::records_
};

ConfigCaches::ConfigCaches(const Record* records, size_t count)
    : records_(records, records + count) {}

// handle_ is declared before lock_, so destruction unlocks the mutex before the handle that
// contains it can be freed.
ConfigCaches::Lease::Lease(ConfigCaches& caches, long login, uint32_t libraryCode)
    : handle_(caches.handleOf(login)), lock_(handle_->lock), bytes_(nullptr) {
    for (size_t i = 0; i < caches.records_.size(); ++i) {
        if (caches.records_[i].libraryCode == libraryCode) {
            bytes_ = handle_->records[i].data();
        }
    }
}

void ConfigCaches::dropLogin(long login) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A live lease shares ownership, so its buffer outlives this erase; a later use of the login
    // starts from zeros.
    handles_.erase(login);
}

void ConfigCaches::dropAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    handles_.clear();
}

std::shared_ptr<ConfigCaches::Handle> ConfigCaches::handleOf(long login) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::shared_ptr<Handle>& handle = handles_[login];
    if (!handle) {
        handle = std::make_shared<Handle>();
        for (const Record& record : records_) {
            handle->records.emplace_back(record.size, uint8_t(0));
        }
    }
    return handle;
}
