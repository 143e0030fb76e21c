// Every move table of freshdev, for the lint that checks them against their records.
#pragma once

#include <cstddef>

#include "contract/engine/field_moves.h"

extern const MoveTable* const kFreshdevMoveTables[];
extern const size_t kFreshdevMoveTableCount;
