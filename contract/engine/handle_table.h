// Shared state by handle (a login, a search), spread over shards that each have their own lock
// and cache line, so threads working on different handles do not queue on one lock: two handles
// meet only when they fall in the same shard, and then only for the lookup itself. What a lookup
// returns stays alive while the caller holds it, even when the handle is dropped meanwhile; the
// value's own lock, if it needs one, is the caller's to take.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>

template <typename Value> class HandleTable {
public:
    using Pointer = std::shared_ptr<Value>;

    // Replaces what the handle had.
    void put(long handle, Pointer value) {
        Shard& shard = shardOf(handle);
        std::lock_guard<std::mutex> lock(shard.mutex);
        shard.values[handle] = std::move(value);
    }

    // Null when the handle has nothing.
    Pointer find(long handle) const {
        const Shard& shard = shardOf(handle);
        std::lock_guard<std::mutex> lock(shard.mutex);
        auto found = shard.values.find(handle);
        return found == shard.values.end() ? nullptr : found->second;
    }

    void erase(long handle) {
        Shard& shard = shardOf(handle);
        std::lock_guard<std::mutex> lock(shard.mutex);
        shard.values.erase(handle);
    }

    void clear() {
        for (Shard& shard : shards_) {
            std::lock_guard<std::mutex> lock(shard.mutex);
            shard.values.clear();
        }
    }

    size_t size() const {
        size_t count = 0;
        for (const Shard& shard : shards_) {
            std::lock_guard<std::mutex> lock(shard.mutex);
            count += shard.values.size();
        }
        return count;
    }

private:
    // Handles are counted up, so the threads of a host's consecutive logins land apart.
    static constexpr size_t kShards = 64;

    struct alignas(64) Shard {
        mutable std::mutex mutex;
        std::map<long, Pointer> values;
    };

    Shard& shardOf(long handle) { return shards_[static_cast<unsigned long>(handle) % kShards]; }
    const Shard& shardOf(long handle) const {
        return shards_[static_cast<unsigned long>(handle) % kShards];
    }

    std::array<Shard, kShards> shards_;
};
