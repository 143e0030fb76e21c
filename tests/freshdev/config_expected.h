// The configuration commands of new-generation recorders as their tables give them: for each
// host command, the library command and record size and the pieces that move between the host
// record and the library record. Written down independently of the plug-in's own tables, so the
// configuration tests check the plug-in against the tables rather than against itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/support/test_bytes.h"

namespace fresh_config {

// Values and blocks move their bytes as they are; a text stops at its first NUL and the rest of
// its field is zero.
enum class Kind { Value, Text, Block };

// Most pieces move both ways; one command reads a wider block than it writes.
enum class Way { Both, WriteOnly, ReadOnly };

struct Piece {
    Kind kind;
    size_t host;    // offset in the host record
    size_t library; // offset in the library record
    size_t width;
    Way way;
};

struct CommandRow {
    uint32_t host;
    uint32_t library;
    size_t librarySize;
    size_t extent; // host bytes the command may touch
    bool writes;   // false: read only
    std::vector<Piece> pieces;
};

const std::vector<CommandRow>& commandRows();
const CommandRow& commandRow(uint32_t host);

// The library record a write must send for this host record.
Bytes expectedWrite(const CommandRow& row, const Bytes& host);

// The host record a read must leave, from the library record and the host record before.
Bytes expectedRead(const CommandRow& row, const Bytes& library, const Bytes& hostBefore);

} // namespace fresh_config
