// Every move table of legacydev stays within its records and writes each byte at most once; the
// PTZ ranges are ordered and do not overlap.
#include <gtest/gtest.h>

#include "legacydev/config_tables.h"
#include "legacydev/move_tables.h"
#include "legacydev/ptz_codes.h"
#include "tests/contract/move_table_lint.h"

TEST(LegacydevMoveTables, PassTheLint) {
    for (size_t i = 0; i < kLegacydevMoveTableCount; ++i) {
        for (const std::string& fault : lintMoveTable(*kLegacydevMoveTables[i])) {
            ADD_FAILURE() << fault;
        }
    }
}

TEST(LegacydevCodeTables, PtzRangesAreOrderedAndApart) {
    uint32_t after = 0;
    for (const PtzCodeRange& range : kLegacydevPtzCodes) {
        EXPECT_LE(range.firstHost, range.lastHost) << range.firstHost;
        EXPECT_GT(range.firstHost, after) << "overlaps the range before it";
        after = range.lastHost;
    }
}

TEST(LegacydevConfigTables, PassTheLintAndNameEachHostCommandOnce) {
    for (const std::string& fault : lintConfigCommands(kLegacydevConfigCommands)) {
        ADD_FAILURE() << fault;
    }
}

// A row that starts from a cache must find one of its library record's size.
TEST(LegacydevConfigTables, EveryCachedRowHasACacheOfItsRecordSize) {
    const ConfigCommands& commands = kLegacydevConfigCommands;
    for (size_t i = 0; i < commands.count; ++i) {
        const ConfigCommand& row = commands.rows[i];
        if (row.start != ConfigStart::Cache) {
            continue;
        }
        bool found = false;
        for (size_t c = 0; c < kLegacydevCachedRecordCount; ++c) {
            const ConfigCaches::Record& cache = kLegacydevCachedRecords[c];
            found = found ||
                    (cache.libraryCode == row.libraryCode && cache.size == row.moves.librarySize);
        }
        EXPECT_TRUE(found) << row.moves.name;
    }
}
