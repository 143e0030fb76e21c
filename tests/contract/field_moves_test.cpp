// The field-move engine: each kind, both directions, and the bytes it leaves alone.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "contract/engine/bounded_text.h"
#include "contract/engine/field_moves.h"

namespace {

using Bytes = std::vector<uint8_t>;

// One write case. The table built from it takes its two record sizes from the lengths of host and
// expectedLibrary, so both vectors must span their whole record, including bytes that no move
// touches.
struct MoveCase {
    const char* name;
    FieldMove move;
    Bytes host;            // the host record before writing
    Bytes expectedLibrary; // the library record writing produces
};

// The braces of each move hold host offset, host width, library offset, library width and kind. In
// the first row the host value 0x44332211, low byte first, shrinks to 0x11 and lands at library
// offset 1; the other three library bytes are zero because writing clears them.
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
        // The filler is nonzero, so an expected zero proves that the write put it there.
        Bytes library(c.expectedLibrary.size(), 0x5A);
        writeLibraryRecord(table, c.host.data(), library.data());
        EXPECT_EQ(library, c.expectedLibrary) << c.name;
    }
}

TEST(FieldMoves, ReadingMovesBackAndLeavesOtherHostBytes) {
    // Library byte 2 (0x7F) widens into host bytes 0 and 1, and the two text bytes land at host 4
    // with zeros after them. No move covers host bytes 2 and 3 or library byte 3, so 3 and 4 stay
    // and 0x99 appears nowhere.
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
    // Three different nonzero values show that a flag counts as set whenever it is not zero. Flag
    // n becomes bit n: bits 0 and 3 give 0x09 in the first byte, and bit 31 gives 0x80 in the
    // last.
    flags[0] = 1;
    flags[3] = 7;
    flags[31] = 0xFF;
    Bytes mask(4);
    writeLibraryRecord(table, flags.data(), mask.data());
    EXPECT_EQ(mask, (Bytes{0x09, 0x00, 0x00, 0x80}));

    // Prefilled so that reading has to store a zero for each clear flag as well as a one for each
    // set flag.
    Bytes back(32, 0x55);
    readLibraryRecord(table, mask.data(), back.data());
    Bytes expected(32, 0);
    expected[0] = expected[3] = expected[31] = 1;
    EXPECT_EQ(back, expected);
}

TEST(FieldMoves, LibraryExtentIsTheEndOfTheFurthestMove) {
    // The moves end at library bytes 14 and 3. The furthest one comes first, and the record size
    // is 20, so neither the last move nor the declared size would give the right answer.
    const FieldMove moves[] = {{0, 4, 10, 4, MoveKind::Value}, {4, 1, 2, 1, MoveKind::Value}};
    EXPECT_EQ(libraryExtent(unmergedMoveTable("extent", moves, 2, 8, 20)), 14u);
}

TEST(BoundedText, NeverReadsPastTheWidth) {
    // The source has no terminator within reach: only its first four bytes may be read.
    const char source[4] = {'w', 'x', 'y', 'z'};
    char field[4];
    copyBoundedText(field, source, sizeof(field));
    // Compared by length because the field holds four characters and no NUL.
    EXPECT_EQ(std::memcmp(field, "wxyz", 4), 0);
}

} // namespace

namespace {

// The list holds 16 + 1 + 16 = 33 moves, exactly its capacity, and the last run ends at 68 + 16 =
// 84, the record size used in the test.
constexpr MoveList<33> sixteenValuesAndAText() {
    MoveList<33> moves;
    moves.addValues(16, 4, 0, 0);              // one run of 64 bytes
    moves.add({64, 4, 64, 4, MoveKind::Text}); // a text ends the run
    moves.addValues(16, 1, 68, 68);            // a second run
    return moves;
}
constexpr MoveList<33> kRuns = sixteenValuesAndAText();

// The two moves touch on both sides, so only the change from four bytes to two keeps them apart.
// The array is at namespace scope because a template argument that refers to it needs static
// storage.
constexpr FieldMove kNarrowing[] = {{0, 4, 0, 2, MoveKind::Value}, {4, 4, 2, 2, MoveKind::Value}};

} // namespace

TEST(FieldMoves, AdjacentCopiesMergeWhenTheTableIsBuilt) {
    constexpr MoveTable runs = makeMoveTable<kRuns>("runs", 84, 84);
    EXPECT_EQ(runs.count, 33u);
    ASSERT_EQ(runs.runCount, 3u);
    EXPECT_EQ(runs.runs[0].hostWidth, 64u);
    EXPECT_EQ(runs.runs[2].libraryOffset, 68u);
    // The runs cover library bytes 0 to 64, 64 to 68 and 68 to 84, which leaves no gap in the
    // record.
    EXPECT_TRUE(runs.writeFillsLibrary);
    // A value that changes width is not a copy of bytes.
    constexpr MoveTable narrowing = makeMoveTable<kNarrowing>("narrowing", 8, 4);
    EXPECT_EQ(narrowing.runCount, 2u);
}

TEST(FieldMoves, ConditionalKindsMoveOnlyValuesInRange) {
    struct Case {
        MoveKind kind;
        uint8_t value;
        uint8_t written; // into a library byte holding 0x77
    };
    // Level accepts 0 to 5 unchanged, ReversedLevel turns v into 5 - v, and ZeroToTwo accepts 0 to
    // 2. 0x77 is outside these ranges, so it can mark an untouched byte.
    const Case cases[] = {
        {MoveKind::Level, 0, 0},         {MoveKind::Level, 5, 5},
        {MoveKind::Level, 6, 0x77},      {MoveKind::ReversedLevel, 0, 5},
        {MoveKind::ReversedLevel, 3, 2}, {MoveKind::ReversedLevel, 9, 0x77},
        {MoveKind::ZeroToTwo, 2, 2},     {MoveKind::ZeroToTwo, 3, 0x77},
    };
    for (const Case& c : cases) {
        const FieldMove move = {0, 1, 0, 1, c.kind};
        const MoveTable table = unmergedMoveTable("conditional", &move, 1, 1, 1);
        uint8_t library = 0x77;
        // writeLibraryRecord would clear the byte first and hide whether an out-of-range value was
        // skipped.
        writeOverLibraryRecord(table, &c.value, &library);
        EXPECT_EQ(library, c.written) << int(c.kind) << " " << int(c.value);
        // Reading maps back the same way and leaves the host byte alone out of range.
        uint8_t host = 0x77;
        // The byte just written is the input here: ReversedLevel 3 was stored as 2 and must come
        // back as 3, while a byte still at 0x77 must not be moved.
        readLibraryRecord(table, &library, &host);
        EXPECT_EQ(host, c.written == 0x77 ? 0x77 : c.value) << int(c.kind) << " " << int(c.value);
    }
}

TEST(FieldMoves, OneDirectionMovesTakePartOnlyInTheirs) {
    // Both moves start at byte 0 on each side. If the block also ran while writing, library bytes
    // 2 and 3 would be 3 and 4 instead of the cleared zeros expected below.
    const FieldMove moves[] = {{0, 2, 0, 2, MoveKind::Value, MoveDirection::WriteOnly},
                               {0, 4, 0, 4, MoveKind::Block, MoveDirection::ReadOnly}};
    const MoveTable table = unmergedMoveTable("directions", moves, 2, 4, 4);
    const Bytes host = {1, 2, 3, 4};
    Bytes library(4, 0x5A);
    writeLibraryRecord(table, host.data(), library.data());
    EXPECT_EQ(library, (Bytes{1, 2, 0, 0}));
    Bytes back(4, 0);
    const Bytes source = {9, 8, 7, 6};
    readLibraryRecord(table, source.data(), back.data());
    EXPECT_EQ(back, source);
}
