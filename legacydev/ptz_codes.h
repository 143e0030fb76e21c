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

// False when the host's code has no library code.
bool libraryPtzCode(uint32_t hostCode, uint32_t* libraryCode);
