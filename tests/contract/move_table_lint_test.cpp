// The lint itself must catch the faults it exists for.
#include <gtest/gtest.h>

#include "tests/contract/move_table_lint.h"

namespace {

struct LintCase {
    const char* name;
    // The test passes a count of 2 for each case, so both entries must be filled in.
    FieldMove moves[2];
    size_t faults;
};

// Each faulty row breaks one rule and keeps the others. In the second row the block ends at host
// byte 6 + 4 = 10 in a record of 8, while its library range, 4 to 8, fits.
const LintCase kCases[] = {
    {"sound", {{0, 4, 0, 4, MoveKind::Value}, {4, 4, 4, 4, MoveKind::Block}}, 0},
    {"past the host record", {{0, 4, 0, 4, MoveKind::Value}, {6, 4, 4, 4, MoveKind::Block}}, 1},
    {"past the library record", {{0, 4, 0, 4, MoveKind::Value}, {4, 4, 6, 4, MoveKind::Block}}, 1},
    {"two moves write one host byte",
     {{0, 4, 0, 4, MoveKind::Value}, {3, 1, 4, 1, MoveKind::Value}},
     1},
    {"two moves write one library byte",
     {{0, 4, 0, 4, MoveKind::Value}, {4, 1, 2, 1, MoveKind::Value}},
     1},
    {"a value of three bytes", {{0, 3, 0, 3, MoveKind::Value}, {4, 4, 4, 4, MoveKind::Block}}, 1},
};

} // namespace

TEST(MoveTableLint, FindsEachKindOfFault) {
    for (const LintCase& c : kCases) {
        const MoveTable table = unmergedMoveTable(c.name, c.moves, 2, 8, 8);
        // Compares the number of faults, not their text, so an extra report fails too.
        EXPECT_EQ(lintMoveTable(table).size(), c.faults) << c.name;
    }
}
