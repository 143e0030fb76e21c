// The 3G settings record moves the same way whether the host reads it (configuration 0x1304)
// or the recorder reports it (message 4102): the new generation's library record has the host's
// layout, so every field stays where it is.
#pragma once

#include "contract/engine/field_moves.h"
#include "contract/engine/host_fields.h"

using Wireless3gFields = HostFields<QUORVIN_KVR_NET_WIRELESS3GCONFIG>;

inline constexpr FieldMove kWireless3gMoves[] = {
    inPlace(Wireless3gFields::byCfg0, MoveKind::Block),
    inPlace(Wireless3gFields::byCfg32, MoveKind::Block),
    inPlace(Wireless3gFields::byCfg64, MoveKind::Block),
    inPlace(Wireless3gFields::byCfg96, MoveKind::Block),
    inPlace(Wireless3gFields::byCfg128, MoveKind::Block),
    inPlace(Wireless3gFields::dwCfg160, MoveKind::Value),
    inPlace(Wireless3gFields::dwCfg164, MoveKind::Value),
    inPlace(Wireless3gFields::dwCfg168, MoveKind::Value),
    inPlace(Wireless3gFields::dwCfg172, MoveKind::Value),
    inPlace(Wireless3gFields::byCfg176, MoveKind::Value),
    inPlace(Wireless3gFields::byCfg177, MoveKind::Value),
};
