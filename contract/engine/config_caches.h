// The kept copies of library configuration records that several host commands share: one set
// per live login, since each login is a session with its own recorder.
//
// Only a handle that a login returned keeps copies, from that login (which drops anything an
// earlier session under the same number left) until its logout or the library's clean-up, so
// memory grows with live logins and never with the handles a host makes up. A copy exists only
// once its record was read or written on that login; without one a write starts from the device.
//
// Every call that uses a record holds its login's lock from taking the copy to keeping the
// record, library calls included, so two threads writing partner commands never send a record
// torn between them. A handle without copies takes one of a fixed set of locks, chosen by the
// handle, for the same reason; a made-up handle costs no memory. Calls on different logins never
// wait for each other. No notification path takes these locks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "contract/engine/handle_table.h"

class ConfigCaches {
    struct Slot;
    struct Login;

public:
    struct Record {
        uint32_t libraryCode;
        size_t size;
    };

    // The library records every live login keeps a copy of.
    ConfigCaches(const Record* records, size_t count);

    // One library record of one handle, held locked for as long as the lease lives.
    class Lease {
    public:
        Lease(ConfigCaches& caches, long login, uint32_t libraryCode);
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        // The kept copy, or null: the handle is no live login, the record is not one the caches
        // keep, or it was not read or written on this login yet.
        const uint8_t* copy() const;
        // The record just read or written becomes the copy, when the handle is a live login.
        void keep(const uint8_t* record);

    private:
        Slot* slot_; // null when nothing is kept for this handle and record
        std::shared_ptr<Login> login_;
        std::unique_lock<std::mutex> lock_;
    };

    // A login the library granted: it starts with no copies.
    void openLogin(long login);
    void dropLogin(long login);
    void dropAll();
    size_t liveLogins();

private:
    // As many as a host's threads, so handles without copies seldom share one.
    static constexpr size_t kUnlistedLocks = 64;
    struct alignas(64) UnlistedLock {
        std::mutex mutex;
    };
    std::mutex& unlistedLock(long login);

    std::vector<Record> records_;
    HandleTable<Login> logins_;
    std::array<UnlistedLock, kUnlistedLocks> unlisted_;
};
