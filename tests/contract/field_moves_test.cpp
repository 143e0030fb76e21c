// The field-move engine: each kind, both directions, and the bytes it leaves alone.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "contract/bounded_text.h"
#include "contract/field_moves.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct MoveCase {
    const char* name;
    FieldMove move;
    Bytes host;            // the host record before writing
    Bytes expectedLibrary; // the library record writing produces
};

const MoveCase kWriteCases[] = {
    {"value narrows to the low bits",
     {0, 4, 1, 1, MoveKind::Value},
     {0x11, 0x22, 0x33, 0x44},
     {0x00, 0x11, 0x00, 0x00}},
    {"value widens with zeros",
     {1, 2, 0, 4, MoveKind::Value},
     {0xEE, 0x01, 0x02, 0xEE},
     {0x01, 0x02, 0x00, 0x00}},
    {"value at an odd offset",
     {1, 2, 2, 2, MoveKind::Value},
     {0, 0xCD, 0xAB, 0},
     {0, 0, 0xCD, 0xAB}},
    {"text stops at the NUL and zero-fills",
     {0, 4, 0, 4, MoveKind::Text},
     {'a', 0, 'b', 'c'},
     {'a', 0, 0, 0}},
    {"text filling its field has no terminator",
     {0, 4, 0, 4, MoveKind::Text},
     {'a', 'b', 'c', 'd'},
     {'a', 'b', 'c', 'd'}},
    {"block keeps bytes after a NUL",
     {0, 4, 0, 4, MoveKind::Block},
     {'a', 0, 'b', 'c'},
     {'a', 0, 'b', 'c'}},
};

TEST(FieldMoves, WritingClearsTheLibraryRecordAndMovesEachKind) {
    for (const MoveCase& c : kWriteCases) {
        const MoveTable table =
            unmergedMoveTable(c.name, &c.move, 1, c.host.size(), c.expectedLibrary.size());
        Bytes library(c.expectedLibrary.size(), 0x5A);
        writeLibraryRecord(table, c.host.data(), library.data());
        EXPECT_EQ(library, c.expectedLibrary) << c.name;
    }
}

TEST(FieldMoves, ReadingMovesBackAndLeavesOtherHostBytes) {
    const FieldMove moves[] = {{0, 2, 2, 1, MoveKind::Value}, {4, 4, 0, 2, MoveKind::Text}};
    const MoveTable table = unmergedMoveTable("read", moves, 2, 8, 4);
    const Bytes library = {'x', 'y', 0x7F, 0x99};
    Bytes host = {1, 2, 3, 4, 5, 6, 7, 8};
    readLibraryRecord(table, library.data(), host.data());
    EXPECT_EQ(host, (Bytes{0x7F, 0x00, 3, 4, 'x', 'y', 0, 0}));
}

TEST(FieldMoves, FlagsBecomeAMaskAndComeBackAsZeroOrOne) {
    const FieldMove move = {0, 32, 0, 4, MoveKind::FlagMask};
    const MoveTable table = unmergedMoveTable("flags", &move, 1, 32, 4);
    Bytes flags(32, 0);
    flags[0] = 1;
    flags[3] = 7;
    flags[31] = 0xFF;
    Bytes mask(4);
    writeLibraryRecord(table, flags.data(), mask.data());
    EXPECT_EQ(mask, (Bytes{0x09, 0x00, 0x00, 0x80}));

    Bytes back(32, 0x55);
    readLibraryRecord(table, mask.data(), back.data());
    Bytes expected(32, 0);
    expected[0] = expected[3] = expected[31] = 1;
    EXPECT_EQ(back, expected);
}

TEST(FieldMoves, LibraryExtentIsTheEndOfTheFurthestMove) {
    const FieldMove moves[] = {{0, 4, 10, 4, MoveKind::Value}, {4, 1, 2, 1, MoveKind::Value}};
    EXPECT_EQ(libraryExtent(unmergedMoveTable("extent", moves, 2, 8, 20)), 14u);
}

TEST(BoundedText, NeverReadsPastTheWidth) {
    // The source has no terminator within reach: only its first four bytes may be read.
    const char source[4] = {'w', 'x', 'y', 'z'};
    char field[4];
    copyBoundedText(field, source, sizeof(field));
    EXPECT_EQ(std::memcmp(field, "wxyz", 4), 0);
}

} // namespace
