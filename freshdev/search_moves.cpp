#include "freshdev/search_moves.h"

#include "contract/host_records.h"
#include "contract/tav_net_sdk.h"

namespace {

constexpr MoveKind V = MoveKind::Value;
constexpr MoveKind T = MoveKind::Text;

// {host offset, host width, library offset, library width, kind}. The host's seventh value,
// dwExtra, is never sent and never written.
const FieldMove kDateTime[] = {
    {0, 4, 0, 4, V},   // dwYear
    {4, 4, 4, 4, V},   // dwMonth
    {8, 4, 8, 4, V},   // dwDay
    {12, 4, 12, 4, V}, // dwHour
    {16, 4, 16, 4, V}, // dwMinute
    {20, 4, 20, 4, V}, // dwSecond
};

const FieldMove kFile[] = {
    {0, 32, 0, 32, T}, // szFileName
    {32, 4, 32, 4, V}, // dwValue32
    {36, 4, 36, 4, V}, // struStartTime, year to second
    {40, 4, 40, 4, V}, //
    {44, 4, 44, 4, V}, //
    {48, 4, 48, 4, V}, //
    {52, 4, 52, 4, V}, //
    {56, 4, 56, 4, V}, //
    {64, 4, 60, 4, V}, // struStopTime, year to second
    {68, 4, 64, 4, V}, //
    {72, 4, 68, 4, V}, //
    {76, 4, 72, 4, V}, //
    {80, 4, 76, 4, V}, //
    {84, 4, 80, 4, V}, //
};

const FieldMove kLog[] = {
    {0, 2, 0, 2, V},     // wMajorType: the host's codes, unchanged
    {2, 2, 2, 2, V},     // wMinorType
    {4, 4, 8, 4, V},     // struTime, year to second
    {8, 4, 12, 4, V},    //
    {12, 4, 16, 4, V},   //
    {16, 4, 20, 4, V},   //
    {20, 4, 24, 4, V},   //
    {24, 4, 28, 4, V},   //
    {32, 4, 4, 4, V},    // dwValue32
    {36, 32, 32, 32, T}, // szText
};

} // namespace

const MoveTable kFreshdevDateTimeMoves =
    makeMoveTable("freshdev search date-time", kDateTime, sizeof(QUORVIN_KVR_NET_DATE_TIME),
                  sizeof(TAV_NET_DATE_TIME));
const MoveTable kFreshdevFileMoves =
    makeMoveTable("freshdev found file", kFile, sizeof(QUORVIN_KVR_NET_FILE), sizeof(TAV_NET_FILE));
const MoveTable kFreshdevLogMoves =
    makeMoveTable("freshdev found log", kLog, sizeof(QUORVIN_KVR_NET_LOG), sizeof(TAV_NET_LOG));
