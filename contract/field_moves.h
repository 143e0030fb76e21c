// The field-move engine: a translation between a host record and a library record is a table of
// moves, applied host to library when writing and library to host when reading.
#pragma once

#include <cstddef>
#include <cstdint>

enum class MoveKind : uint8_t {
    Value,    // an integer of the field's width; narrowing keeps the low bits, widening adds zeros
    Text,     // bounded text copy over the destination's width, the rest zero-filled
    Block,    // bytes as they are
    FlagMask, // host: 32 bytes of flags; library: a 32-bit mask, bit i set when flag i is non-zero
};

struct FieldMove {
    uint16_t hostOffset;
    uint16_t hostWidth;
    uint16_t libraryOffset;
    uint16_t libraryWidth;
    MoveKind kind;
};

struct MoveTable {
    const char* name;
    const FieldMove* moves;
    size_t count;
    size_t hostSize;    // bytes of the host record the moves may touch
    size_t librarySize; // bytes of the library record
};

template <size_t Count>
constexpr MoveTable makeMoveTable(const char* name, const FieldMove (&moves)[Count],
                                  size_t hostSize, size_t librarySize) {
    return MoveTable{name, moves, Count, hostSize, librarySize};
}

// Clears table.librarySize bytes of the library record, then moves every field host to library.
void writeLibraryRecord(const MoveTable& table, const void* host, void* library);

// A table whose library side is the record type Record: writing through it takes a whole
// Record, so the record a call builds always holds every byte the table clears and writes.
template <typename Record> struct RecordMoveTable {
    template <size_t Count>
    constexpr RecordMoveTable(const char* name, const FieldMove (&moves)[Count], size_t hostSize)
        : table(makeMoveTable(name, moves, hostSize, sizeof(Record))) {}

    MoveTable table;
};

template <typename Record>
void writeLibraryRecord(const RecordMoveTable<Record>& moves, const void* host, Record* library) {
    writeLibraryRecord(moves.table, host, library);
}

// Moves every field library to host; host bytes no move names keep what they held.
void readLibraryRecord(const MoveTable& table, const void* library, void* host);

// The bytes of a library record the table reads: the end of its furthest move.
size_t libraryExtent(const MoveTable& table);

// Little-endian integers of 1, 2 or 4 bytes at any alignment.
uint32_t loadLittleEndian(const uint8_t* bytes, size_t width);
void storeLittleEndian(uint8_t* bytes, size_t width, uint32_t value);
