/*
 * Compares the numbers raised on each stream with those that came back. The raising side reads the
 * next number and marks it raised once it is taken; the callback side moves the expected number on
 * under the stream's mutex. Streams must all be added first, since the vector itself has no lock.
 */
#include "host/soak/soak_ledger.h"

int SoakLedger::addStream(long key, unsigned sequenceBits) {
    auto stream = std::make_unique<Stream>();
    stream->key = key;
    // Shifting a 32-bit value by 32 is undefined, hence the separate case; 16 bits give 65535.
    stream->mask = sequenceBits >= 32 ? 0xFFFFFFFFu : (1u << sequenceBits) - 1u;
    streams_.push_back(std::move(stream));
    return int(streams_.size()) - 1;
}

int SoakLedger::streamOf(long key) const {
    for (size_t i = 0; i < streams_.size(); ++i) {
        if (streams_[i]->key == key) {
            return int(i);
        }
    }
    return -1;
}

uint32_t SoakLedger::nextSequence(int stream) const {
    const Stream& s = *streams_[stream];
    return uint32_t(s.raised.load()) & s.mask;
}

void SoakLedger::raised(int stream) {
    streams_[stream]->raised.fetch_add(1);
}

void SoakLedger::delivered(int stream, uint32_t sequence) {
    Stream& s = *streams_[stream];
    std::lock_guard<std::mutex> hold(s.mutex);
    // How far ahead of the number expected this one is, within the sequence's width: the
    // lower half is ahead (what lies between was lost), the upper half behind (seen before).
    const uint32_t ahead = (sequence - uint32_t(s.expected)) & s.mask;
    // With 16 bits and 65535 expected, number 1 is 2 ahead, so 65535 and 0 were skipped; 65534 is
    // 65535 ahead and counts as a duplicate.
    if (ahead > s.mask / 2) {
        ++s.duplicated;
        return;
    }
    s.expected += uint64_t(ahead) + 1;
    ++s.delivered;
}

void SoakLedger::corrupted(int stream) {
    if (stream < 0) {
        stray_.fetch_add(1);
        return;
    }
    Stream& s = *streams_[stream];
    std::lock_guard<std::mutex> hold(s.mutex);
    ++s.corrupted;
}

SoakTally SoakLedger::tally() const {
    SoakTally total;
    total.corrupted = stray_.load();
    for (const auto& stream : streams_) {
        Stream& s = *stream;
        std::lock_guard<std::mutex> hold(s.mutex);
        const uint64_t raised = s.raised.load();
        const uint64_t arrived = s.delivered + s.corrupted;
        total.raised += raised;
        total.delivered += s.delivered;
        // With 100 raised, 97 delivered and 1 corrupted, 2 are lost; the test keeps the unsigned
        // difference from wrapping.
        total.lost += raised > arrived ? raised - arrived : 0;
        total.duplicated += s.duplicated;
        total.corrupted += s.corrupted;
    }
    return total;
}
