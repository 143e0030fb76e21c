// How the library's device description lands in the host's device-information record.
#pragma once

#include "contract/engine/field_moves.h"

extern const MoveTable kFreshdevLoginMoves;

// The host's dwDevKind for the library's family byte: the known families 0 to 3, else 0.
uint32_t freshdevDeviceKind(uint8_t family);
