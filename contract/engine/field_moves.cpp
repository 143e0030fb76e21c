#include "contract/engine/field_moves.h"

#include <cstring>

#include "contract/engine/bounded_text.h"

uint32_t loadLittleEndian(const uint8_t* bytes, size_t width) {
    uint32_t value = 0;
    for (size_t i = 0; i < width && i < 4; ++i) {
        value |= uint32_t(bytes[i]) << (8 * i);
    }
    return value;
}

void storeLittleEndian(uint8_t* bytes, size_t width, uint32_t value) {
    for (size_t i = 0; i < width; ++i) {
        bytes[i] = i < 4 ? uint8_t(value >> (8 * i)) : 0;
    }
}

namespace {

size_t smaller(size_t a, size_t b) {
    return a < b ? a : b;
}

uint32_t flagsToMask(const uint8_t* flags, size_t count) {
    uint32_t mask = 0;
    for (size_t i = 0; i < count && i < 32; ++i) {
        if (flags[i] != 0) {
            mask |= uint32_t(1) << i;
        }
    }
    return mask;
}

void maskToFlags(uint32_t mask, uint8_t* flags, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        flags[i] = i < 32 ? uint8_t((mask >> i) & 1) : 0;
    }
}

// The largest value each conditional kind moves, and how it maps the value.
uint32_t rangeOf(MoveKind kind) {
    return kind == MoveKind::ZeroToTwo ? 2 : 5;
}

uint32_t mapInRange(MoveKind kind, uint32_t value) {
    return kind == MoveKind::ReversedLevel ? 5 - value : value;
}

// One field from source to destination; the widths are each side's own.
void moveField(MoveKind kind, const uint8_t* source, size_t sourceWidth, uint8_t* destination,
               size_t destinationWidth, bool hostToLibrary) {
    switch (kind) {
    case MoveKind::Value:
        // Both records are little-endian: a value of one width on both sides is its bytes.
        if (sourceWidth == destinationWidth) {
            std::memcpy(destination, source, sourceWidth);
        } else {
            storeLittleEndian(destination, destinationWidth, loadLittleEndian(source, sourceWidth));
        }
        break;
    case MoveKind::Text: {
        char* text = reinterpret_cast<char*>(destination);
        copyBoundedText(text, reinterpret_cast<const char*>(source),
                        smaller(sourceWidth, destinationWidth));
        std::memset(text + smaller(sourceWidth, destinationWidth), 0,
                    destinationWidth - smaller(sourceWidth, destinationWidth));
        break;
    }
    case MoveKind::Block:
        std::memcpy(destination, source, smaller(sourceWidth, destinationWidth));
        break;
    case MoveKind::FlagMask:
        if (hostToLibrary) {
            storeLittleEndian(destination, destinationWidth, flagsToMask(source, sourceWidth));
        } else {
            maskToFlags(loadLittleEndian(source, sourceWidth), destination, destinationWidth);
        }
        break;
    case MoveKind::Level:
    case MoveKind::ReversedLevel:
    case MoveKind::ZeroToTwo: {
        const uint32_t value = loadLittleEndian(source, sourceWidth);
        if (value <= rangeOf(kind)) {
            storeLittleEndian(destination, destinationWidth, mapInRange(kind, value));
        }
        break;
    }
    }
}

void applyHostToLibrary(const MoveTable& table, const void* host, void* library) {
    const uint8_t* from = static_cast<const uint8_t*>(host);
    uint8_t* to = static_cast<uint8_t*>(library);
    for (size_t i = 0; i < table.runCount; ++i) {
        const FieldMove& move = table.runs[i];
        if (move.kind == MoveKind::Block && move.direction != MoveDirection::ReadOnly) {
            std::memcpy(to + move.libraryOffset, from + move.hostOffset, move.libraryWidth);
        } else if (move.direction != MoveDirection::ReadOnly) {
            moveField(move.kind, from + move.hostOffset, move.hostWidth, to + move.libraryOffset,
                      move.libraryWidth, true);
        }
    }
}

} // namespace

void writeLibraryRecord(const MoveTable& table, const void* host, void* library) {
    if (!table.writeFillsLibrary) {
        std::memset(library, 0, table.librarySize);
    }
    applyHostToLibrary(table, host, library);
}

void writeOverLibraryRecord(const MoveTable& table, const void* host, void* library) {
    applyHostToLibrary(table, host, library);
}

void readLibraryRecord(const MoveTable& table, const void* library, void* host) {
    const uint8_t* from = static_cast<const uint8_t*>(library);
    uint8_t* to = static_cast<uint8_t*>(host);
    for (size_t i = 0; i < table.runCount; ++i) {
        const FieldMove& move = table.runs[i];
        if (move.kind == MoveKind::Block && move.direction != MoveDirection::WriteOnly) {
            std::memcpy(to + move.hostOffset, from + move.libraryOffset, move.hostWidth);
        } else if (move.direction != MoveDirection::WriteOnly) {
            moveField(move.kind, from + move.libraryOffset, move.libraryWidth, to + move.hostOffset,
                      move.hostWidth, false);
        }
    }
}

size_t libraryExtent(const MoveTable& table) {
    size_t extent = 0;
    for (size_t i = 0; i < table.count; ++i) {
        size_t end = size_t(table.moves[i].libraryOffset) + table.moves[i].libraryWidth;
        extent = end > extent ? end : extent;
    }
    return extent;
}

MoveTable unmergedMoveTable(const char* name, const FieldMove* moves, size_t count, size_t hostSize,
                            size_t librarySize) {
    return MoveTable{name, moves, count, moves, count, hostSize, librarySize, false};
}

MoveTable unmergedMoveTable(const MoveTable& table) {
    return unmergedMoveTable(table.name, table.moves, table.count, table.hostSize,
                             table.librarySize);
}
