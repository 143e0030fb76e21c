#include "legacydev/login_moves.h"

#include "contract/engine/host_fields.h"
#include "contract/vendor/kvr_old_records.h"

namespace {

constexpr MoveKind V = MoveKind::Value;
constexpr MoveKind B = MoveKind::Block;

using Info = HostFields<QUORVIN_KVR_NET_DEVICE_INFO>;

// {host field, library offset, library width, kind}, in the library's order; library bytes 33-35
// are not read.
constexpr FieldMove kMoves[] = {
    moveTo(Info::byInfo0, 0, 1, V),
    moveTo(Info::byInfo1, 1, 1, V),
    moveTo(Info::byInfo2, 2, 1, V),
    moveTo(Info::byInfo3, 3, 1, V),
    moveTo(Info::byInfo4, 4, 1, V),
    moveTo(Info::byInfo5, 5, 1, V),
    moveTo(Info::wInfo8, 6, 2, V),
    moveTo(Info::wInfo138, 8, 2, V),
    moveTo(Info::wInfo140, 10, 2, V),
    moveTo(Info::byInfo10.through(Info::byInfo17), 12, 8, B),
    moveTo(Info::wInfo18, 20, 2, V),
    moveTo(Info::wInfo20, 22, 2, V),
    moveTo(Info::byInfo22.through(Info::byInfo27), 24, 6, B),
    moveTo(Info::wInfo28, 30, 2, V),
    moveTo(Info::byInfo6, 32, 1, V),
};

} // namespace

const MoveTable kLegacydevLoginMoves = makeMoveTable<kMoves>(
    "legacydev login", sizeof(QUORVIN_KVR_NET_DEVICE_INFO), sizeof(KVR_OLD_DEVICE_INFO));
