/*
 * Lays out, field by field, how a search's dates, found recordings and found log entries
 * correspond between host and library records. Each private list becomes one exported table, built
 * together with the sizes of both records.
 */
#include "freshdev/search_moves.h"

#include "contract/engine/host_fields.h"
#include "contract/vendor/tav_net_sdk.h"
#include "freshdev/date_time_move.h"

namespace {

constexpr MoveKind V = MoveKind::Value;
constexpr MoveKind T = MoveKind::Text;
constexpr MoveKind B = MoveKind::Block;

// {host field, library offset, library width, kind}.
constexpr FieldMove kDateTime[] = {
    inPlace(kYearToSecond, B),
};

using File = HostFields<QUORVIN_KVR_NET_FILE>;
// The library's dates start at 36 and 60, and those 24 bytes hold six values of four bytes.
constexpr FieldMove kFile[] = {
    inPlace(File::szFileName, T),
    inPlace(File::dwValue32, V),
    dateTimeMove(File::struStartTime, 36),
    dateTimeMove(File::struStopTime, 60),
};

using Log = HostFields<QUORVIN_KVR_NET_LOG>;
// The library's value fills bytes 4 to 7, its date 8 to 31 and its text 32 to 63.
constexpr FieldMove kLog[] = {
    inPlace(Log::wMajorType, V), // the host's codes, unchanged
    inPlace(Log::wMinorType, V),     dateTimeMove(Log::struTime, 8),
    moveTo(Log::dwValue32, 4, 4, V), moveTo(Log::szText, 32, 32, T),
};

} // namespace

const MoveTable kFreshdevDateTimeMoves = makeMoveTable<kDateTime>(
    "freshdev search date-time", sizeof(QUORVIN_KVR_NET_DATE_TIME), sizeof(TAV_NET_DATE_TIME));
const MoveTable kFreshdevFileMoves =
    makeMoveTable<kFile>("freshdev found file", sizeof(QUORVIN_KVR_NET_FILE), sizeof(TAV_NET_FILE));
const MoveTable kFreshdevLogMoves =
    makeMoveTable<kLog>("freshdev found log", sizeof(QUORVIN_KVR_NET_LOG), sizeof(TAV_NET_LOG));
