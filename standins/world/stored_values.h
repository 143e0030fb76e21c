// Values written into the libraries' records: little-endian numbers, times, zero-filled texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "standins/world/world.h"

inline void storeNumber(uint8_t* bytes, size_t width, int64_t value) {
    for (size_t i = 0; i < width; ++i) {
        bytes[i] = uint8_t(uint64_t(value) >> (8 * i));
    }
}

// Six 32-bit values, year to second.
inline void storeTime(uint8_t* bytes, const WorldTime& time) {
    const uint32_t values[6] = {time.year, time.month,  time.day,
                                time.hour, time.minute, time.second};
    for (size_t i = 0; i < 6; ++i) {
        storeNumber(bytes + 4 * i, 4, values[i]);
    }
}

// Copies the text and zero-fills the rest of the field.
inline void storeText(uint8_t* bytes, size_t width, const std::string& text) {
    const size_t length = text.size() < width ? text.size() : width;
    std::memcpy(bytes, text.data(), length);
    std::memset(bytes + length, 0, width - length);
}
