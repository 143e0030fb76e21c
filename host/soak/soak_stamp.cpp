#include "host/soak/soak_stamp.h"

namespace {

constexpr uint32_t kFnvOffset = 2166136261u;
constexpr uint32_t kFnvPrime = 16777619u;

uint32_t checksum(const uint8_t* bytes, size_t size) {
    uint32_t hash = kFnvOffset;
    for (size_t i = 0; i < size; ++i) {
        hash = (hash ^ bytes[i]) * kFnvPrime;
    }
    return hash;
}

void storeWord(uint8_t* bytes, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[i] = uint8_t(value >> (8 * i));
    }
}

} // namespace

uint32_t loadWord(const uint8_t* bytes) {
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
           uint32_t(bytes[3]) << 24;
}

void writeStamp(uint8_t* bytes, size_t size, uint32_t sequence, uint32_t tag) {
    if (size < kSmallestStamp) {
        return;
    }
    storeWord(bytes, sequence);
    storeWord(bytes + 4, tag);
    const size_t end = size - 4;
    for (size_t i = 8; i < end; ++i) {
        bytes[i] = uint8_t(sequence * 31u + tag * 17u + uint32_t(i) * 7u);
    }
    storeWord(bytes + end, checksum(bytes, end));
}

bool readStamp(const uint8_t* bytes, size_t size, uint32_t* sequence, uint32_t* tag) {
    if (size < kSmallestStamp) {
        return false;
    }
    const size_t end = size - 4;
    if (loadWord(bytes + end) != checksum(bytes, end)) {
        return false;
    }
    *sequence = loadWord(bytes);
    *tag = loadWord(bytes + 4);
    return true;
}

uint16_t shortCheck(uint32_t sequence, uint32_t tag) {
    uint8_t words[8];
    storeWord(words, sequence);
    storeWord(words + 4, tag);
    const uint32_t hash = checksum(words, sizeof(words));
    return uint16_t(hash ^ (hash >> 16));
}
