// Record contents for the configuration tests.
#pragma once

#include <cstdio>
#include <string>

#include "tests/support/test_bytes.h"

// Never zero, and no two equal bytes within 251 in a row.
inline Bytes distinctPattern(size_t size, size_t seed = 0) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = uint8_t(((i + seed) * 7 + 1) % 251 + 1);
    }
    return bytes;
}

// Values 0 to 4: levels and choices in range, texts that end early, flags set and clear.
inline Bytes smallPattern(size_t size, size_t seed = 0) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = uint8_t(((i + seed) * 7 + 1) % 5);
    }
    return bytes;
}

// The caller's buffer before a read: differs from distinctPattern at every offset.
inline Bytes callerPattern(size_t size) {
    Bytes bytes = distinctPattern(size);
    for (uint8_t& value : bytes) {
        value = uint8_t(~value);
    }
    return bytes;
}

inline std::string commandName(uint32_t command) {
    char text[32];
    std::snprintf(text, sizeof text, "command 0x%X", unsigned(command));
    return text;
}
