#include "legacydev/move_tables.h"

#include "legacydev/login_moves.h"
#include "legacydev/search_moves.h"

const MoveTable* const kLegacydevMoveTables[] = {
    &kLegacydevLoginMoves, &kLegacydevSearchTimeMoves, &kLegacydevResultTimeMoves,
    &kLegacydevFileMoves,  &kLegacydevLogMoves,
};

const size_t kLegacydevMoveTableCount =
    sizeof(kLegacydevMoveTables) / sizeof(kLegacydevMoveTables[0]);
