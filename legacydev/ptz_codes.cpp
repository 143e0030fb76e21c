#include "legacydev/ptz_codes.h"

constexpr bool kNone = false;
constexpr bool kMapped = true;

const PtzCodeRange kLegacydevPtzCodes[8] = {
    {1, 4, kMapped, 21},  // 1-4 to 21-24
    {5, 8, kNone, 0},     //
    {9, 14, kMapped, 12}, // 9-14 to 12-17
    {15, 15, kMapped, 7}, //
    {16, 16, kMapped, 8}, //
    {17, 17, kMapped, 9}, //
    {18, 18, kMapped, 5}, //
    {19, 35, kNone, 0},   // 0 and 36 up: no row, unchanged
};

bool libraryPtzCode(uint32_t hostCode, uint32_t* libraryCode) {
    for (const PtzCodeRange& range : kLegacydevPtzCodes) {
        if (hostCode >= range.firstHost && hostCode <= range.lastHost) {
            *libraryCode = range.firstLibrary + (hostCode - range.firstHost);
            return range.mapped;
        }
    }
    *libraryCode = hostCode;
    return true;
}
