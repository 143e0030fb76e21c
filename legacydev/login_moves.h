// How the library's 36-byte device description becomes the host's device record.
#pragma once

#include "contract/engine/field_moves.h"

extern const MoveTable kLegacydevLoginMoves;

// What dwDevKind says of every old-generation recorder.
constexpr uint32_t kOldDeviceKind = 4;
