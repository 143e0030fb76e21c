/*
 * Checks move tables in two stages and returns the faults as text instead of stopping at the
 * first. The first stage is arithmetic on each move's offsets and widths, and on each pair of
 * moves that can run in the same direction. Only a table that passes goes on to the second stage,
 * which runs it merged and unmerged over the same generated bytes and compares the results. That
 * order matters, because running a move that leaves its record would touch memory outside the
 * buffers. Command lists reuse the table check for each row and add a search for repeated host
 * codes.
 */
#include "tests/contract/move_table_lint.h"

#include <cstdint>
#include <vector>

namespace {

// Half-open: end is the first byte after the range, so a width is end minus begin.
struct Range {
    size_t begin;
    size_t end;
};

bool overlap(Range a, Range b) {
    // Ranges that only touch do not overlap: 0 to 4 and 4 to 8 give false, while 0 to 4 and 3 to 4
    // give true.
    return a.begin < b.end && b.begin < a.end;
}

// Writes each side as offset+width, for example "move 1 {host 6+4, library 4+4}". The index must
// be below table.count, as it is used unchecked.
std::string describe(const MoveTable& table, size_t index) {
    const FieldMove& move = table.moves[index];
    return std::string(table.name) + " move " + std::to_string(index) + " {host " +
           std::to_string(move.hostOffset) + "+" + std::to_string(move.hostWidth) + ", library " +
           std::to_string(move.libraryOffset) + "+" + std::to_string(move.libraryWidth) + "}";
}

bool widthsSuitKind(const FieldMove& move) {
    auto isInteger = [](size_t width) { return width == 1 || width == 2 || width == 4; };
    switch (move.kind) {
    case MoveKind::Value:
    case MoveKind::Level:
    case MoveKind::ReversedLevel:
    case MoveKind::ZeroToTwo:
        // The two widths may differ, since a value can narrow or widen on the way.
        return isInteger(move.hostWidth) && isInteger(move.libraryWidth);
    case MoveKind::Text:
    case MoveKind::Block:
        return move.hostWidth == move.libraryWidth && move.hostWidth > 0;
    case MoveKind::FlagMask:
        // The host side has one byte per flag and the mask has at most 32 bits, so the host width
        // here is a number of flags.
        return move.hostWidth <= 32 && isInteger(move.libraryWidth);
    }
    // Reached only by a kind with no case above, so a new kind is reported as a fault until its
    // width rule is added.
    return false;
}

// A write-only and a read-only move never run in one call, so they may share bytes.
bool runTogether(const FieldMove& a, const FieldMove& b) {
    return a.direction == MoveDirection::Both || b.direction == MoveDirection::Both ||
           a.direction == b.direction;
}

// Distinct bytes, so a move taken from the wrong place shows.
std::vector<uint8_t> pattern(size_t size, uint8_t seed) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) {
        // 7 shares no factor with 256, so the bytes differ from each other for 256 positions
        // before they repeat. Seed 3 starts 3, 10, 17.
        bytes[i] = uint8_t(seed + i * 7);
    }
    return bytes;
}

// Merging adjacent copies must not change a single byte in either direction.
void checkMergedAsWritten(const MoveTable& table, std::vector<std::string>& faults) {
    if (table.count == 0) {
        return; // a pass-through row moves nothing
    }
    // The same moves without merging serve as the reference for both directions.
    const MoveTable asWritten = unmergedMoveTable(table);
    const std::vector<uint8_t> host = pattern(table.hostSize, 3);
    std::vector<uint8_t> merged(table.librarySize, 0xEE);
    std::vector<uint8_t> written(table.librarySize, 0xEE);
    writeLibraryRecord(table, host.data(), merged.data());
    writeLibraryRecord(asWritten, host.data(), written.data());
    if (merged != written) {
        faults.push_back(std::string(table.name) + " writes other bytes once merged");
    }
    const std::vector<uint8_t> library = pattern(table.librarySize, 5);
    // Reading leaves uncovered host bytes alone, so both buffers need the same filler; a merged
    // run that spilled into a gap would overwrite it in one buffer only.
    std::vector<uint8_t> mergedHost(table.hostSize, 0xEE);
    std::vector<uint8_t> writtenHost(table.hostSize, 0xEE);
    readLibraryRecord(table, library.data(), mergedHost.data());
    readLibraryRecord(asWritten, library.data(), writtenHost.data());
    if (mergedHost != writtenHost) {
        faults.push_back(std::string(table.name) + " reads other bytes once merged");
    }
}

} // namespace

std::vector<std::string> lintMoveTable(const MoveTable& table) {
    std::vector<std::string> faults;
    for (size_t i = 0; i < table.count; ++i) {
        const FieldMove& move = table.moves[i];
        // The offset is widened before the addition, so the sum is formed in size_t and the bounds
        // test sees the full end.
        const Range host{move.hostOffset, size_t(move.hostOffset) + move.hostWidth};
        const Range library{move.libraryOffset, size_t(move.libraryOffset) + move.libraryWidth};
        // An end equal to the size is allowed: offset 4 with width 4 just fits a record of 8.
        if (host.end > table.hostSize) {
            faults.push_back(describe(table, i) + " runs past the host record");
        }
        if (library.end > table.librarySize) {
            faults.push_back(describe(table, i) + " runs past the library record");
        }
        if (!widthsSuitKind(move)) {
            faults.push_back(describe(table, i) + " has widths its kind cannot move");
        }
        // Looking only at earlier moves visits each pair once and reports it under the later
        // index. One pair can add two faults, one for each side.
        for (size_t j = 0; j < i; ++j) {
            const FieldMove& other = table.moves[j];
            if (!runTogether(move, other)) {
                continue;
            }
            if (overlap(host, {other.hostOffset, size_t(other.hostOffset) + other.hostWidth})) {
                faults.push_back(describe(table, i) + " writes host bytes of move " +
                                 std::to_string(j));
            }
            if (overlap(library,
                        {other.libraryOffset, size_t(other.libraryOffset) + other.libraryWidth})) {
                faults.push_back(describe(table, i) + " writes library bytes of move " +
                                 std::to_string(j));
            }
        }
    }
    // The comparison runs the moves on real buffers, so it needs the bounds and widths proved
    // first.
    if (faults.empty()) {
        checkMergedAsWritten(table, faults);
    }
    return faults;
}

std::vector<std::string> lintConfigCommands(const ConfigCommands& commands) {
    std::vector<std::string> faults;
    for (size_t i = 0; i < commands.count; ++i) {
        const ConfigCommand& row = commands.rows[i];
        for (const std::string& fault : lintMoveTable(row.moves)) {
            faults.push_back(fault);
        }
        // A third row with the same code matches both earlier rows and is reported twice, each
        // time under its own table name.
        for (size_t j = 0; j < i; ++j) {
            if (commands.rows[j].hostCode == row.hostCode) {
                faults.push_back(std::string(row.moves.name) + " has a second row");
            }
        }
    }
    return faults;
}
