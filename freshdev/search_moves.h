// How search dates and results cross between the host's records and the library's.
#pragma once

#include "contract/engine/field_moves.h"

extern const MoveTable kFreshdevDateTimeMoves; // host date-time <-> six library values
extern const MoveTable kFreshdevFileMoves;     // a found recording
extern const MoveTable kFreshdevLogMoves;      // a found log entry
