// The caches of library configuration records that several host commands share: one set per
// login handle, since each handle is a session with its own recorder.
//
// A handle's caches are created zero-filled, all at once, on its first use, and live until it
// logs out. Every call that uses them holds the handle's lock from reading the cache to storing
// the record back, library call included, so two threads writing partner commands never send a
// record torn between them. No notification path takes these locks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class ConfigCaches {
    struct Handle;

public:
    struct Record {
        uint32_t libraryCode;
        size_t size;
    };

    // The library records every handle keeps a cache of.
    ConfigCaches(const Record* records, size_t count);

    // One library record's cache, held locked for as long as the lease lives.
    class Lease {
    public:
        Lease(ConfigCaches& caches, long login, uint32_t libraryCode);
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        // Null when the caches keep no record of this library command.
        uint8_t* bytes() const { return bytes_; }

    private:
        std::shared_ptr<Handle> handle_;
        std::unique_lock<std::mutex> lock_;
        uint8_t* bytes_;
    };

    void dropLogin(long login);
    void dropAll();

private:
    std::shared_ptr<Handle> handleOf(long login);

    std::vector<Record> records_;
    std::mutex mutex_; // guards handles_ only
    std::map<long, std::shared_ptr<Handle>> handles_;
};
