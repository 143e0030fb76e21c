#include "freshdev/login_moves.h"

#include "contract/host_records.h"
#include "contract/tav_net_sdk.h"
#include "freshdev/date_time_move.h"

namespace {

constexpr MoveKind V = MoveKind::Value;
constexpr MoveKind B = MoveKind::Block;

// {host offset, host width, library offset, library width, kind}. The host keeps library bytes
// 0-3, 6 and 10 together at its start; dwDevKind comes from the family byte (133) by rule.
constexpr FieldMove kMoves[] = {
    {0, 1, 0, 1, V},       // byInfo0
    {1, 1, 1, 1, V},       // byInfo1
    {2, 1, 2, 1, V},       // byInfo2
    {3, 1, 3, 1, V},       // byInfo3
    {4, 1, 6, 1, V},       // byInfo4
    {5, 1, 10, 1, V},      // byInfo5
    {6, 1, 132, 1, V},     // byInfo6
    {30, 1, 4, 1, V},      // byInfo30
    {31, 1, 5, 1, V},      // byInfo31
    {32, 1, 7, 1, V},      // byInfo32
    {33, 1, 8, 1, V},      // byInfo33
    {34, 1, 9, 1, V},      // byInfo34
    {35, 1, 11, 1, V},     // byInfo35
    {36, 4, 12, 4, B},     // byInfo36 .. byInfo39
    {40, 4, 16, 4, V},     // dwInfo40
    {44, 4, 20, 4, V},     // dwInfo44
    {48, 4, 24, 4, V},     // dwInfo48
    {52, 4, 28, 4, V},     // dwInfo52
    {56, 4, 32, 4, V},     // dwInfo56
    {60, 4, 36, 4, V},     // dwInfo60
    {64, 4, 40, 4, V},     // dwInfo64
    {68, 2, 44, 2, V},     // wInfo68
    {70, 2, 46, 2, V},     // wInfo70
    {72, 4, 48, 4, V},     // dwInfo72
    {76, 4, 52, 4, V},     // dwInfo76
    {80, 4, 56, 4, V},     // dwInfo80
    {84, 4, 60, 4, V},     // dwInfo84
    {88, 4, 64, 4, V},     // dwInfo88
    {92, 2, 68, 2, V},     // wInfo92
    {94, 2, 70, 2, V},     // wInfo94
    {96, 8, 72, 8, B},     // byInfo96 .. byInfo103
    dateTimeMove(104, 80), // struInfoTime
    {132, 2, 104, 2, V},   // wInfo132
    {134, 2, 106, 2, V},   // wInfo134
    {136, 2, 108, 2, V},   // wInfo136
    {138, 2, 110, 2, V},   // wInfo138
    {140, 2, 112, 2, V},   // wInfo140
    {142, 2, 114, 2, V},   // wInfo142
    {144, 4, 116, 4, V},   // dwInfo144
    {148, 4, 120, 4, V},   // dwInfo148
    {152, 4, 124, 4, V},   // dwInfo152
    {156, 4, 128, 4, V},   // dwInfo156
    {160, 32, 134, 32, B}, // szInfo160: whole blocks, not texts
    {192, 32, 166, 32, B}, // szInfo192
    {224, 32, 198, 32, B}, // szInfo224
    {256, 32, 230, 32, B}, // szInfo256
    {288, 32, 262, 32, B}, // szInfo288
    {320, 32, 294, 32, B}, // szInfo320
};

} // namespace

const MoveTable kFreshdevLoginMoves = makeMoveTable<kMoves>(
    "freshdev login", sizeof(QUORVIN_KVR_NET_DEVICE_INFO), sizeof(TAV_NET_DEVICE_INFO));

uint32_t freshdevDeviceKind(uint8_t family) {
    return family <= 3 ? family : 0;
}
