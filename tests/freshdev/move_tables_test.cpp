// Every move table of freshdev stays within its records and writes each byte at most once.
#include <gtest/gtest.h>

#include "freshdev/config_tables.h"
#include "freshdev/event_moves.h"
#include "freshdev/move_tables.h"
#include "tests/contract/move_table_lint.h"

// Runs the registered move tables and config rows through lintMoveTable, which hands back fault
// texts; no text means a pass. ADD_FAILURE carries on, so one run reports them all.
TEST(FreshdevMoveTables, PassTheLint) {
    for (size_t i = 0; i < kFreshdevMoveTableCount; ++i) {
        for (const std::string& fault : lintMoveTable(*kFreshdevMoveTables[i])) {
            ADD_FAILURE() << fault;
        }
    }
}

TEST(FreshdevMoveTables, TranslatedMessagesFitTheLargestPayload) {
    for (const TranslatedMessage& message : kFreshdevTranslatedMessages) {
        // A message may hold several records, so size times count is what must fit.
        EXPECT_LE(message.moves->hostSize * message.records, 3360u) << message.number;
    }
}

TEST(FreshdevConfigTables, PassTheLintAndNameEachHostCommandOnce) {
    const ConfigCommands& commands = kFreshdevConfigCommands;
    for (size_t i = 0; i < commands.count; ++i) {
        const ConfigCommand& row = commands.rows[i];
        for (const std::string& fault : lintMoveTable(row.moves)) {
            ADD_FAILURE() << fault;
        }
        // Looking only at earlier rows compares each pair once.
        for (size_t j = 0; j < i; ++j) {
            EXPECT_NE(row.hostCode, commands.rows[j].hostCode) << row.moves.name;
        }
    }
}
