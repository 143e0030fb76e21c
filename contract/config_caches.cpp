#include "contract/config_caches.h"

struct ConfigCaches::Slot {
    uint32_t libraryCode;
    bool kept;
    std::vector<uint8_t> bytes;
};

struct ConfigCaches::Login {
    std::mutex lock;
    std::vector<Slot> slots; // in the order of ConfigCaches::records_
};

ConfigCaches::ConfigCaches(const Record* records, size_t count)
    : records_(records, records + count) {}

ConfigCaches::Lease::Lease(ConfigCaches& caches, long login, uint32_t libraryCode)
    : slot_(nullptr), login_(caches.loginOf(login)),
      lock_(login_ ? login_->lock : caches.unlisted_) {
    if (!login_) {
        return;
    }
    for (Slot& slot : login_->slots) {
        if (slot.libraryCode == libraryCode) {
            slot_ = &slot;
        }
    }
}

const uint8_t* ConfigCaches::Lease::copy() const {
    return slot_ != nullptr && slot_->kept ? slot_->bytes.data() : nullptr;
}

void ConfigCaches::Lease::keep(const uint8_t* record) {
    if (slot_ != nullptr) {
        slot_->bytes.assign(record, record + slot_->bytes.size());
        slot_->kept = true;
    }
}

void ConfigCaches::openLogin(long login) {
    auto fresh = std::make_shared<Login>();
    for (const Record& record : records_) {
        fresh->slots.push_back(Slot{record.libraryCode, false, std::vector<uint8_t>(record.size)});
    }
    std::lock_guard<std::mutex> lock(mutex_);
    logins_[login] = std::move(fresh);
}

void ConfigCaches::dropLogin(long login) {
    std::lock_guard<std::mutex> lock(mutex_);
    logins_.erase(login);
}

void ConfigCaches::dropAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    logins_.clear();
}

size_t ConfigCaches::liveLogins() {
    std::lock_guard<std::mutex> lock(mutex_);
    return logins_.size();
}

std::shared_ptr<ConfigCaches::Login> ConfigCaches::loginOf(long login) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = logins_.find(login);
    return found == logins_.end() ? nullptr : found->second;
}
