#include "contract/engine/config_caches.h"

#include <cstring>

namespace {

// Bytes kept in whole cache lines of their own.
struct alignas(64) CacheLine {
    uint8_t bytes[64];
};

} // namespace

// A login's copies live on cache lines no other login's touch: threads configuring different
// logins write here on every call, and sharing a line would make them wait for each other.
struct alignas(64) ConfigCaches::Slot {
    uint32_t libraryCode;
    size_t size;
    bool kept;
    std::vector<CacheLine> lines;

    uint8_t* bytes() { return lines.front().bytes; }
};

struct alignas(64) ConfigCaches::Login {
    std::mutex lock;
    std::vector<Slot> slots; // in the order of ConfigCaches::records_
};

ConfigCaches::ConfigCaches(const Record* records, size_t count)
    : records_(records, records + count) {}

ConfigCaches::Lease::Lease(ConfigCaches& caches, long login, uint32_t libraryCode)
    : slot_(nullptr), login_(caches.logins_.find(login)),
      lock_(login_ ? login_->lock : caches.unlistedLock(login)) {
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
    return slot_ != nullptr && slot_->kept ? slot_->bytes() : nullptr;
}

void ConfigCaches::Lease::keep(const uint8_t* record) {
    if (slot_ != nullptr) {
        std::memcpy(slot_->bytes(), record, slot_->size);
        slot_->kept = true;
    }
}

void ConfigCaches::openLogin(long login) {
    auto fresh = std::make_shared<Login>();
    for (const Record& record : records_) {
        const size_t lines = record.size / sizeof(CacheLine) + 1;
        fresh->slots.push_back(
            Slot{record.libraryCode, record.size, false, std::vector<CacheLine>(lines)});
    }
    logins_.put(login, std::move(fresh));
}

void ConfigCaches::dropLogin(long login) {
    logins_.erase(login);
}

void ConfigCaches::dropAll() {
    logins_.clear();
}

size_t ConfigCaches::liveLogins() {
    return logins_.size();
}

std::mutex& ConfigCaches::unlistedLock(long login) {
    return unlisted_[static_cast<unsigned long>(login) % kUnlistedLocks].mutex;
}
