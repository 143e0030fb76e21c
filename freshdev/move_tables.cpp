/*
 * Gathers the addresses of freshdev's move tables in one array with its length, so a checker can
 * walk them without including their headers.
 */
#include "freshdev/move_tables.h"

#include "freshdev/event_moves.h"
#include "freshdev/login_moves.h"
#include "freshdev/maintenance_moves.h"
#include "freshdev/search_moves.h"

// The message tables are picked by index 0 to 3, so a further translated message needs its own row
// here.
const MoveTable* const kFreshdevMoveTables[] = {
    &kFreshdevLoginMoves,
    kFreshdevTranslatedMessages[0].moves,
    kFreshdevTranslatedMessages[1].moves,
    kFreshdevTranslatedMessages[2].moves,
    kFreshdevTranslatedMessages[3].moves,
    &kFreshdevDateTimeMoves,
    &kFreshdevFileMoves,
    &kFreshdevLogMoves,
    &kFreshdevPingMoves.table,
    &kFreshdevEmailTestMoves.table,
    &kFreshdevNetworkUpdateMoves.table,
    &kFreshdevManualCaptureMoves.table,
    &kFreshdevDiskFormatMoves.table,
    &kFreshdevWifiConnectMoves.table,
    &kFreshdev3GConnectMoves.table,
    &kFreshdevPppoeConnectMoves.table,
};

const size_t kFreshdevMoveTableCount = sizeof(kFreshdevMoveTables) / sizeof(kFreshdevMoveTables[0]);
