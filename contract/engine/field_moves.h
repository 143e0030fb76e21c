// The field-move engine: a translation between a host record and a library record is a table of
// moves, applied host to library when writing and library to host when reading.
//
// Tables are written field by field, as the records are described. When a table is built, moves
// that copy bytes and follow each other on both sides are merged into one copy, so a record of
// hundreds of values in a row costs one memcpy.
#pragma once

#include <cstddef>
#include <cstdint>

enum class MoveKind : uint8_t {
    Value,    // an integer of the field's width; narrowing keeps the low bits, widening adds zeros
    Text,     // bounded text copy over the destination's width, the rest zero-filled
    Block,    // bytes as they are
    FlagMask, // host: 32 bytes of flags; library: a 32-bit mask, bit i set when flag i is non-zero
    // Values moved only when in range, both ways; out of range the destination keeps its byte.
    Level,         // 0 to 5, as it is
    ReversedLevel, // 0 to 5, as 5 minus the value
    ZeroToTwo,     // 0, 1 or 2
};

// Which of the two directions a move takes part in.
enum class MoveDirection : uint8_t { Both, WriteOnly, ReadOnly };

struct FieldMove {
    uint16_t hostOffset;
    uint16_t hostWidth;
    uint16_t libraryOffset;
    uint16_t libraryWidth;
    MoveKind kind;
    MoveDirection direction = MoveDirection::Both;
};

// Where a move's host bytes lie: a member of a host record (see contract/engine/host_fields.h), or
// a part of one.
struct HostField {
    uint16_t offset;
    uint16_t width; // bytes
    uint16_t count; // elements: values, characters or entries

    // The first `elements` elements of an array.
    constexpr HostField first(uint16_t elements) const {
        return {offset, uint16_t(width / count * elements), elements};
    }
    // From this member to the end of `last`, as one piece.
    constexpr HostField through(const HostField& last) const {
        return {offset, uint16_t(last.offset + last.width - offset), 1};
    }
    // A member of the one entry this field holds.
    constexpr HostField member(const HostField& inner) const {
        return {uint16_t(offset + inner.offset), inner.width, inner.count};
    }
};

constexpr FieldMove moveTo(const HostField& host, uint16_t libraryOffset, uint16_t libraryWidth,
                           MoveKind kind, MoveDirection direction = MoveDirection::Both) {
    return {host.offset, host.width, libraryOffset, libraryWidth, kind, direction};
}

// At the same offset and width in the library record.
constexpr FieldMove inPlace(const HostField& host, MoveKind kind,
                            MoveDirection direction = MoveDirection::Both) {
    return moveTo(host, host.offset, host.width, kind, direction);
}

struct MoveTable {
    const char* name;
    const FieldMove* moves; // as written
    size_t count;
    const FieldMove* runs; // as applied: adjacent copies merged
    size_t runCount;
    size_t hostSize;        // bytes of the host record the moves may touch
    size_t librarySize;     // bytes of the library record
    bool writeFillsLibrary; // writing sets every library byte, so nothing needs clearing first
};

// A table built from pieces in a constant expression: single moves, runs of values of one
// width, and entries repeated at a stride.
template <size_t Capacity> struct MoveList {
    FieldMove moves[Capacity] = {};
    size_t count = 0;

    constexpr void add(const FieldMove& move) { moves[count++] = move; }

    // `values` integers of `width` bytes in a row, from hostStart on the host and libraryStart in
    // the library.
    constexpr void addValues(size_t values, uint16_t width, size_t hostStart, size_t libraryStart) {
        for (size_t i = 0; i < values; ++i) {
            add({uint16_t(hostStart + i * width), width, uint16_t(libraryStart + i * width), width,
                 MoveKind::Value});
        }
    }

    // Each element of a host array as a value, in a row from libraryStart.
    constexpr void addValues(const HostField& host, size_t libraryStart) {
        addValues(host.count, uint16_t(host.width / host.count), host.offset, libraryStart);
    }

    // The host bytes as values of `width` bytes, whatever the members hold.
    constexpr void addValues(const HostField& host, uint16_t width, size_t libraryStart) {
        addValues(host.width / width, width, host.offset, libraryStart);
    }

    // `entries` copies of an entry's moves, entry k at hostStart + k * hostStride on the host
    // and libraryStart + k * libraryStride in the library.
    template <size_t EntryCapacity>
    constexpr void addEntries(const MoveList<EntryCapacity>& entry, size_t entries,
                              size_t hostStart, size_t hostStride, size_t libraryStart,
                              size_t libraryStride) {
        for (size_t k = 0; k < entries; ++k) {
            for (size_t i = 0; i < entry.count; ++i) {
                FieldMove placed = entry.moves[i];
                placed.hostOffset = uint16_t(hostStart + k * hostStride + placed.hostOffset);
                placed.libraryOffset =
                    uint16_t(libraryStart + k * libraryStride + placed.libraryOffset);
                add(placed);
            }
        }
    }

    // The entries of a host array, entry k at libraryStart + k * libraryStride in the library.
    template <size_t EntryCapacity>
    constexpr void addEntries(const MoveList<EntryCapacity>& entry, const HostField& host,
                              size_t libraryStart, size_t libraryStride) {
        addEntries(entry, host.count, host.offset, host.width / host.count, libraryStart,
                   libraryStride);
    }
};

// The moves of an array as a list, to repeat them as entries.
template <size_t Count> constexpr MoveList<Count> moveListOf(const FieldMove (&moves)[Count]) {
    MoveList<Count> list;
    for (const FieldMove& move : moves) {
        list.add(move);
    }
    return list;
}

// Each element of a host array as a value, at its own offset in the library record.
template <size_t Capacity> constexpr MoveList<Capacity> inPlaceValues(const HostField& values) {
    MoveList<Capacity> moves;
    moves.addValues(values, values.offset);
    return moves;
}

namespace field_moves_detail {

template <size_t Count> constexpr MoveList<Count> listOf(const FieldMove (&moves)[Count]) {
    return moveListOf(moves);
}

template <size_t Capacity>
constexpr const MoveList<Capacity>& listOf(const MoveList<Capacity>& moves) {
    return moves;
}

constexpr bool copiesBytes(const FieldMove& move) {
    return move.kind == MoveKind::Block ||
           (move.kind == MoveKind::Value && move.hostWidth == move.libraryWidth);
}

constexpr bool continuesRun(const FieldMove& run, const FieldMove& next) {
    return copiesBytes(run) && copiesBytes(next) && run.direction == next.direction &&
           next.hostOffset == run.hostOffset + run.hostWidth &&
           next.libraryOffset == run.libraryOffset + run.libraryWidth;
}

template <size_t Capacity>
constexpr MoveList<Capacity> mergeAdjacent(const MoveList<Capacity>& list) {
    MoveList<Capacity> merged;
    for (size_t i = 0; i < list.count; ++i) {
        const FieldMove& move = list.moves[i];
        if (merged.count > 0 && continuesRun(merged.moves[merged.count - 1], move)) {
            FieldMove& run = merged.moves[merged.count - 1];
            run.kind = MoveKind::Block;
            run.hostWidth = uint16_t(run.hostWidth + move.hostWidth);
            run.libraryWidth = uint16_t(run.libraryWidth + move.libraryWidth);
        } else {
            merged.add(move);
        }
    }
    return merged;
}

constexpr bool alwaysSetsLibrary(const FieldMove& move) {
    const bool conditional = move.kind == MoveKind::Level || move.kind == MoveKind::ReversedLevel ||
                             move.kind == MoveKind::ZeroToTwo;
    return !conditional && move.direction != MoveDirection::ReadOnly;
}

// Moves never overlap in the library record, so covering its size means covering every byte.
template <size_t Capacity>
constexpr bool fillsLibrary(const MoveList<Capacity>& list, size_t librarySize) {
    size_t covered = 0;
    for (size_t i = 0; i < list.count; ++i) {
        if (alwaysSetsLibrary(list.moves[i])) {
            covered += list.moves[i].libraryWidth;
        }
    }
    return covered == librarySize;
}

template <const auto& Moves> inline constexpr auto kWritten = listOf(Moves);
template <const auto& Moves> inline constexpr auto kMerged = mergeAdjacent(listOf(Moves));

} // namespace field_moves_detail

// The table of `Moves` (an array of FieldMove, or a MoveList built in a constant expression).
template <const auto& Moves>
constexpr MoveTable makeMoveTable(const char* name, size_t hostSize, size_t librarySize) {
    using namespace field_moves_detail;
    return MoveTable{name,
                     kWritten<Moves>.moves,
                     kWritten<Moves>.count,
                     kMerged<Moves>.moves,
                     kMerged<Moves>.count,
                     hostSize,
                     librarySize,
                     fillsLibrary(kWritten<Moves>, librarySize)};
}

// Clears the library record (only where the moves leave bytes unset), then moves every field
// host to library.
void writeLibraryRecord(const MoveTable& table, const void* host, void* library);

// Moves every field host to library over what the library record already holds.
void writeOverLibraryRecord(const MoveTable& table, const void* host, void* library);

// A table whose library side is the record type Record: writing through it takes a whole
// Record, so the record a call builds always holds every byte the table clears and writes.
template <typename Record> struct RecordMoveTable { MoveTable table; };

template <typename Record, const auto& Moves>
constexpr RecordMoveTable<Record> makeRecordMoveTable(const char* name, size_t hostSize) {
    return RecordMoveTable<Record>{makeMoveTable<Moves>(name, hostSize, sizeof(Record))};
}

template <typename Record>
void writeLibraryRecord(const RecordMoveTable<Record>& moves, const void* host, Record* library) {
    writeLibraryRecord(moves.table, host, library);
}

// Moves every field library to host; host bytes no move names keep what they held.
void readLibraryRecord(const MoveTable& table, const void* library, void* host);

// The bytes of a library record the table reads: the end of its furthest move.
size_t libraryExtent(const MoveTable& table);

// A table applied move by move as given, without merging, built at run time: for tests, and for
// the check that merging changes nothing. The library record is always cleared before writing.
MoveTable unmergedMoveTable(const char* name, const FieldMove* moves, size_t count, size_t hostSize,
                            size_t librarySize);
MoveTable unmergedMoveTable(const MoveTable& table);

// Little-endian integers of 1, 2 or 4 bytes at any alignment.
uint32_t loadLittleEndian(const uint8_t* bytes, size_t width);
void storeLittleEndian(uint8_t* bytes, size_t width, uint32_t value);
