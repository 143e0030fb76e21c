// Every move table of legacydev, for the lint that checks them against their records.
#pragma once

#include <cstddef>

#include "contract/engine/field_moves.h"

extern const MoveTable* const kLegacydevMoveTables[];
extern const size_t kLegacydevMoveTableCount;
