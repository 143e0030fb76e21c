// How searches of old-generation recorders translate: dates both ways, the result records, and
// the log codes, which the library numbers its own way.
#pragma once

#include <cstddef>
#include <cstdint>

#include "contract/engine/field_moves.h"

// Host date-time to the library's 8-byte time: narrowed, the seventh byte 0, dwExtra not read.
extern const MoveTable kLegacydevSearchTimeMoves;
// The library's time to the host's: all seven values written, widened.
extern const MoveTable kLegacydevResultTimeMoves;
// A found file's name and value; its times move with kLegacydevResultTimeMoves.
extern const MoveTable kLegacydevFileMoves;
// A found log's text; its time moves with kLegacydevResultTimeMoves, its codes by the tables
// below, and dwValue32 is never written.
extern const MoveTable kLegacydevLogMoves;

// The search type of a log search, host code to library code; codes of no row pass unchanged.
// The whole value is the code: where long is wider, a value above 32 bits is in no row.
struct LogSearchType {
    uint32_t host;
    uint32_t library;
};
extern const LogSearchType kLegacydevLogSearchTypes[7];
unsigned long librarySearchType(unsigned long hostType);

// A found log's codes. A library major of a row sets the host major; its minor, when a minor
// row names it, sets the host minor (and, for two of them, the host major too).
struct LogMajorRow {
    uint16_t libraryMajor;
    uint16_t hostMajor;
    bool everyMinorIsZero; // the host minor is 0 whatever the library's
};
struct LogMinorRow {
    uint16_t libraryMajor;
    uint16_t libraryMinor;
    uint16_t hostMajor;
    uint16_t hostMinor;
};
extern const LogMajorRow kLegacydevLogMajors[8];
extern const LogMinorRow kLegacydevLogMinors[38];

// Writes the host's codes for the library's; what no row gives stays as the host had it.
void writeHostLogCodes(uint16_t libraryMajor, uint16_t libraryMinor, uint16_t* hostMajor,
                       uint16_t* hostMinor);
