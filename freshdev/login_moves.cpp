#include "freshdev/login_moves.h"

#include "contract/engine/host_fields.h"
#include "contract/vendor/tav_net_sdk.h"
#include "freshdev/date_time_move.h"

namespace {

constexpr MoveKind V = MoveKind::Value;
constexpr MoveKind B = MoveKind::Block;

using Info = HostFields<QUORVIN_KVR_NET_DEVICE_INFO>;

// {host field, library offset, library width, kind}. The host keeps library bytes 0-3, 6 and 10
// together at its start; dwDevKind comes from the family byte (133) by rule.
constexpr FieldMove kMoves[] = {
    moveTo(Info::byInfo0, 0, 1, V),
    moveTo(Info::byInfo1, 1, 1, V),
    moveTo(Info::byInfo2, 2, 1, V),
    moveTo(Info::byInfo3, 3, 1, V),
    moveTo(Info::byInfo4, 6, 1, V),
    moveTo(Info::byInfo5, 10, 1, V),
    moveTo(Info::byInfo6, 132, 1, V),
    moveTo(Info::byInfo30, 4, 1, V),
    moveTo(Info::byInfo31, 5, 1, V),
    moveTo(Info::byInfo32, 7, 1, V),
    moveTo(Info::byInfo33, 8, 1, V),
    moveTo(Info::byInfo34, 9, 1, V),
    moveTo(Info::byInfo35, 11, 1, V),
    moveTo(Info::byInfo36.through(Info::byInfo39), 12, 4, B),
    moveTo(Info::dwInfo40, 16, 4, V),
    moveTo(Info::dwInfo44, 20, 4, V),
    moveTo(Info::dwInfo48, 24, 4, V),
    moveTo(Info::dwInfo52, 28, 4, V),
    moveTo(Info::dwInfo56, 32, 4, V),
    moveTo(Info::dwInfo60, 36, 4, V),
    moveTo(Info::dwInfo64, 40, 4, V),
    moveTo(Info::wInfo68, 44, 2, V),
    moveTo(Info::wInfo70, 46, 2, V),
    moveTo(Info::dwInfo72, 48, 4, V),
    moveTo(Info::dwInfo76, 52, 4, V),
    moveTo(Info::dwInfo80, 56, 4, V),
    moveTo(Info::dwInfo84, 60, 4, V),
    moveTo(Info::dwInfo88, 64, 4, V),
    moveTo(Info::wInfo92, 68, 2, V),
    moveTo(Info::wInfo94, 70, 2, V),
    moveTo(Info::byInfo96.through(Info::byInfo103), 72, 8, B),
    dateTimeMove(Info::struInfoTime, 80),
    moveTo(Info::wInfo132, 104, 2, V),
    moveTo(Info::wInfo134, 106, 2, V),
    moveTo(Info::wInfo136, 108, 2, V),
    moveTo(Info::wInfo138, 110, 2, V),
    moveTo(Info::wInfo140, 112, 2, V),
    moveTo(Info::wInfo142, 114, 2, V),
    moveTo(Info::dwInfo144, 116, 4, V),
    moveTo(Info::dwInfo148, 120, 4, V),
    moveTo(Info::dwInfo152, 124, 4, V),
    moveTo(Info::dwInfo156, 128, 4, V),
    moveTo(Info::szInfo160, 134, 32, B), // whole blocks, not texts
    moveTo(Info::szInfo192, 166, 32, B),
    moveTo(Info::szInfo224, 198, 32, B),
    moveTo(Info::szInfo256, 230, 32, B),
    moveTo(Info::szInfo288, 262, 32, B),
    moveTo(Info::szInfo320, 294, 32, B),
};

} // namespace

const MoveTable kFreshdevLoginMoves = makeMoveTable<kMoves>(
    "freshdev login", sizeof(QUORVIN_KVR_NET_DEVICE_INFO), sizeof(TAV_NET_DEVICE_INFO));

uint32_t freshdevDeviceKind(uint8_t family) {
    return family <= 3 ? family : 0;
}
