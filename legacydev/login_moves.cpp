#include "legacydev/login_moves.h"

#include "contract/host_records.h"
#include "contract/kvr_old_records.h"

namespace {

constexpr MoveKind V = MoveKind::Value;
constexpr MoveKind B = MoveKind::Block;

// {host offset, host width, library offset, library width, kind}, in the library's order;
// library bytes 33-35 are not read.
constexpr FieldMove kMoves[] = {
    {0, 1, 0, 1, V},    // byInfo0
    {1, 1, 1, 1, V},    // byInfo1
    {2, 1, 2, 1, V},    // byInfo2
    {3, 1, 3, 1, V},    // byInfo3
    {4, 1, 4, 1, V},    // byInfo4
    {5, 1, 5, 1, V},    // byInfo5
    {8, 2, 6, 2, V},    // wInfo8
    {138, 2, 8, 2, V},  // wInfo138
    {140, 2, 10, 2, V}, // wInfo140
    {10, 8, 12, 8, B},  // byInfo10 .. byInfo17
    {18, 2, 20, 2, V},  // wInfo18
    {20, 2, 22, 2, V},  // wInfo20
    {22, 6, 24, 6, B},  // byInfo22 .. byInfo27
    {28, 2, 30, 2, V},  // wInfo28
    {6, 1, 32, 1, V},   // byInfo6
};

} // namespace

const MoveTable kLegacydevLoginMoves = makeMoveTable<kMoves>(
    "legacydev login", sizeof(QUORVIN_KVR_NET_DEVICE_INFO), sizeof(KVR_OLD_DEVICE_INFO));
