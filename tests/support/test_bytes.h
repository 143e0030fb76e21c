// Byte helpers for the record tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

using Bytes = std::vector<uint8_t>;

// Bytes that are never zero (no text ends early) and differ within any 255 in a row.
inline Bytes distinctBytes(size_t size) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = uint8_t(i % 255 + 1);
    }
    return bytes;
}

template <typename Record> Bytes bytesOf(const Record& record) {
    const uint8_t* begin = reinterpret_cast<const uint8_t*>(&record);
    return Bytes(begin, begin + sizeof(record));
}
