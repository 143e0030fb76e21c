// The one way freshdev's tables move a date-time: year to second, six 32-bit values in the same
// byte order on both sides, moved as one block. The host's seventh value, dwExtra, never moves.
#pragma once

#include <cstdint>

#include "contract/field_moves.h"
#include "contract/tav_net_sdk.h"

constexpr FieldMove dateTimeMove(uint16_t hostOffset, uint16_t libraryOffset) {
    return {hostOffset, sizeof(TAV_NET_DATE_TIME), libraryOffset, sizeof(TAV_NET_DATE_TIME),
            MoveKind::Block};
}
