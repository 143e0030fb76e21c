// The one way freshdev's tables move a date-time: year to second, six 32-bit values in the same
// byte order on both sides, moved as one block. The host's seventh value, dwExtra, never moves.
#pragma once

#include <cstdint>

#include "contract/engine/field_moves.h"
#include "contract/engine/host_fields.h"
#include "contract/vendor/tav_net_sdk.h"

// Year to second of a host date-time: the library's whole date-time.
constexpr HostField kYearToSecond = HostFields<QUORVIN_KVR_NET_DATE_TIME>::dwYear.through(
    HostFields<QUORVIN_KVR_NET_DATE_TIME>::dwSecond);
static_assert(kYearToSecond.width == sizeof(TAV_NET_DATE_TIME), "both sides hold six values");

// The host date-time `dateTime` to the library's at libraryOffset.
constexpr FieldMove dateTimeMove(const HostField& dateTime, uint16_t libraryOffset) {
    return moveTo(dateTime.member(kYearToSecond), libraryOffset, sizeof(TAV_NET_DATE_TIME),
                  MoveKind::Block);
}
