// The configuration commands of old-generation recorders as their tables give them: for each
// host command, the library command and record size and the pieces that move between the host
// record and the library record. Written down independently of the plug-in's own tables, so the
// configuration tests check the plug-in against the tables rather than against itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/support/test_bytes.h"

namespace legacy_config {

enum class Kind {
    Value,         // low bytes of the narrower side; widening fills zeros
    Text,          // up to the first NUL, the rest of the field zero
    Block,         // bytes as they are
    Mask,          // 32 flag bytes on the host, one bit each in a 32-bit library value
    Level,         // 0 to 5 as it is; writing anything else sends 0, reading it keeps the host's
    LevelReversed, // the same, as 5 minus the value
    Choice012,     // 0, 1 or 2 only; anything else keeps the other side's byte
};

// The library records that two host commands share, kept in a cache between calls.
enum class Shared { None, Network, Small };

struct Piece {
    Kind kind;
    size_t host;
    size_t hostWidth;
    size_t library;
    size_t libraryWidth;
};

struct CommandRow {
    uint32_t host;
    uint32_t library;
    size_t librarySize; // 0 for the pass-through command: the host's length
    size_t extent;      // host bytes the command may touch; 0 for the pass-through command
    Shared shared;
    bool passThrough;
    std::vector<Piece> pieces;
};

const std::vector<CommandRow>& commandRows();
const CommandRow& commandRow(uint32_t host);

// The library record a write must send for this host record, starting from `start`: zeros, or
// the cached record of a shared command.
Bytes expectedWrite(const CommandRow& row, const Bytes& host, const Bytes& start);

// The host record a read must leave, from the library record and the host record before.
Bytes expectedRead(const CommandRow& row, const Bytes& library, const Bytes& hostBefore);

} // namespace legacy_config
