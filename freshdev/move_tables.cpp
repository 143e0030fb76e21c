#include "freshdev/move_tables.h"

#include "freshdev/event_moves.h"
#include "freshdev/login_moves.h"

const MoveTable* const kFreshdevMoveTables[] = {
    &kFreshdevLoginMoves,
    kFreshdevTranslatedMessages[0].moves,
    kFreshdevTranslatedMessages[1].moves,
    kFreshdevTranslatedMessages[2].moves,
    kFreshdevTranslatedMessages[3].moves,
};

const size_t kFreshdevMoveTableCount = sizeof(kFreshdevMoveTables) / sizeof(kFreshdevMoveTables[0]);
