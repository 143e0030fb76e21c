#include "legacydev/ptz_codes.h"

constexpr bool kNone = false;
constexpr bool kMapped = true;

// {first host code, last host code, mapped, first library code}; 0 and every code from 36 up
// are in no row and pass unchanged.
const PtzCodeRange kLegacydevPtzCodes[8] = {
    {1, 4, kMapped, 21},  // 1-4 to 21-24
    {5, 8, kNone, 0},     //
    {9, 14, kMapped, 12}, // 9-14 to 12-17
    {15, 15, kMapped, 7}, //
    {16, 16, kMapped, 8}, //
    {17, 17, kMapped, 9}, //
    {18, 18, kMapped, 5}, //
    {19, 35, kNone, 0},   //
};

bool libraryPtzCode(unsigned long hostCode, unsigned long* libraryCode) {
    for (const PtzCodeRange& range : kLegacydevPtzCodes) {
        if (hostCode >= range.firstHost && hostCode <= range.lastHost) {
            *libraryCode = range.firstLibrary + (hostCode - range.firstHost);
            return range.mapped;
        }
    }
    *libraryCode = hostCode;
    return true;
}
