// What the soak raised and what the host callback received, stream by stream. Each stream
// (a handle's events, a login's alarms, a camera's pushes) is raised by one stand-in thread in
// sequence order and arrives in that order, so the callback expects each number once, in turn.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct SoakTally {
    uint64_t raised = 0;
    uint64_t delivered = 0; // intact, each number once
    uint64_t lost = 0;      // raised, and never delivered intact
    uint64_t duplicated = 0;
    uint64_t corrupted = 0; // damaged, or naming no stream
};

class SoakLedger {
public:
    // A stream and the width of its sequence numbers (32, or 16 where the event has room for
    // no more); streams are added before any event is raised. Returns the stream's number.
    int addStream(long key, unsigned sequenceBits);
    // The stream of a key (a handle, or a camera's index), or -1.
    int streamOf(long key) const;
    int streamCount() const { return int(streams_.size()); }
    long keyOf(int stream) const { return streams_[stream]->key; }

    // The raising side, one thread per stream: the number the next event carries, then the
    // mark that it was raised (only when the stand-in took it).
    uint32_t nextSequence(int stream) const;
    void raised(int stream);

    // The callback's side, on any thread.
    void delivered(int stream, uint32_t sequence);
    void corrupted(int stream); // -1: an event that names no stream

    SoakTally tally() const;

private:
    struct Stream {
        long key = 0;
        uint32_t mask = 0;
        std::atomic<uint64_t> raised{0};
        std::mutex mutex;
        uint64_t expected = 0; // how many numbers the stream has moved past
        uint64_t delivered = 0;
        uint64_t duplicated = 0;
        uint64_t corrupted = 0;
    };

    std::vector<std::unique_ptr<Stream>> streams_;
    std::atomic<uint64_t> stray_{0};
};
