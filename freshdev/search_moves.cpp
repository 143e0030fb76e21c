#include "freshdev/search_moves.h"

#include "contract/host_records.h"
#include "contract/tav_net_sdk.h"
#include "freshdev/date_time_move.h"

namespace {

constexpr MoveKind V = MoveKind::Value;
constexpr MoveKind T = MoveKind::Text;

// {host offset, host width, library offset, library width, kind}.
constexpr FieldMove kDateTime[] = {
    dateTimeMove(0, 0),
};

constexpr FieldMove kFile[] = {
    {0, 32, 0, 32, T},    // szFileName
    {32, 4, 32, 4, V},    // dwValue32
    dateTimeMove(36, 36), // struStartTime
    dateTimeMove(64, 60), // struStopTime
};

constexpr FieldMove kLog[] = {
    {0, 2, 0, 2, V},     // wMajorType: the host's codes, unchanged
    {2, 2, 2, 2, V},     // wMinorType
    dateTimeMove(4, 8),  // struTime
    {32, 4, 4, 4, V},    // dwValue32
    {36, 32, 32, 32, T}, // szText
};

} // namespace

const MoveTable kFreshdevDateTimeMoves = makeMoveTable<kDateTime>(
    "freshdev search date-time", sizeof(QUORVIN_KVR_NET_DATE_TIME), sizeof(TAV_NET_DATE_TIME));
const MoveTable kFreshdevFileMoves =
    makeMoveTable<kFile>("freshdev found file", sizeof(QUORVIN_KVR_NET_FILE), sizeof(TAV_NET_FILE));
const MoveTable kFreshdevLogMoves =
    makeMoveTable<kLog>("freshdev found log", sizeof(QUORVIN_KVR_NET_LOG), sizeof(TAV_NET_LOG));
