// The library's PTZ command codes for the host's, for the two operations that translate them.
#pragma once

#include <cstddef>
#include <cstdint>

// Host codes firstHost..lastHost: library codes from firstLibrary on, or none (the operation
// then returns 0 without calling the library). Codes of no row go to the library unchanged.
struct PtzCodeRange {
    uint32_t firstHost;
    uint32_t lastHost;
    bool mapped;
    uint32_t firstLibrary;
};

extern const PtzCodeRange kLegacydevPtzCodes[8];

// False when the host's code has no library code. The whole value is the code: where long is
// wider, a value above 32 bits is in no row and goes unchanged.
bool libraryPtzCode(unsigned long hostCode, unsigned long* libraryCode);
