#include "freshdev/maintenance_moves.h"

#include "contract/config_records.h"
#include "contract/host_records.h"
#include "contract/tav_net_sdk.h"

namespace {

constexpr MoveKind V = MoveKind::Value;
constexpr MoveKind T = MoveKind::Text;
constexpr MoveKind B = MoveKind::Block;

// {host offset, host width, library offset, library width, kind}: each field lands at its own
// offset in a cleared library record; what no row names is sent as zero.
constexpr FieldMove kPing[] = {
    {0, 4, 0, 4, V},   {4, 4, 4, 4, V},   {8, 4, 8, 4, V},   {12, 4, 12, 4, V},
    {16, 4, 16, 4, V}, {20, 4, 20, 4, V}, {24, 4, 24, 4, V},
};

// Only the four leading words; the texts and dwCfg336 are not sent.
constexpr FieldMove kEmailTest[] = {
    {0, 4, 0, 4, V},   // dwCfg0
    {4, 4, 4, 4, V},   // dwCfg4
    {8, 4, 8, 4, V},   // dwCfg8
    {12, 4, 12, 4, V}, // dwCfg12
};

constexpr FieldMove kNetworkUpdate[] = {
    {0, 8, 0, 8, T},     // szText0
    {8, 8, 8, 8, T},     // szText8
    {16, 16, 16, 16, T}, // szText16
    {32, 16, 32, 16, T}, // szText32
    {48, 16, 48, 16, T}, // szText48
    {64, 16, 64, 16, T}, // szText64
    {80, 2, 80, 2, V},   // wValue80
    {82, 16, 82, 16, B}, // byBlock82
    {98, 1, 98, 1, V},   // byValue98
    {99, 4, 99, 4, V},   // dwValue99, unaligned
    {103, 1, 103, 1, V}, // byValue103
};

// Bytes 4 to 8 of the library record stay zero.
constexpr FieldMove kManualCapture[] = {
    {0, 4, 0, 4, B}, // byValue
};

constexpr FieldMove kDiskFormat[] = {
    {0, 4, 0, 4, V},
    {4, 4, 4, 4, V},
    {8, 4, 8, 4, V},
    {12, 4, 12, 4, V},
};

constexpr FieldMove kWifiConnect[] = {
    {0, 16, 0, 16, T},   // szCfg0
    {16, 16, 16, 16, T}, // szCfg16
    {32, 16, 32, 16, T}, // szCfg32
    {48, 4, 48, 4, V},   // dwCfg48
    {52, 1, 52, 1, V},   // byCfg52
    {53, 20, 53, 20, T}, // szCfg53
    {73, 32, 73, 32, T}, // szCfg73
    {105, 1, 105, 1, V}, // byCfg105
    {106, 1, 106, 1, V}, // byCfg106
};

// The four words dwCfg160 .. dwCfg172 are not sent.
constexpr FieldMove k3GConnect[] = {
    {0, 32, 0, 32, B},     // byCfg0
    {32, 32, 32, 32, B},   // byCfg32
    {64, 32, 64, 32, B},   // byCfg64
    {96, 32, 96, 32, B},   // byCfg96
    {128, 32, 128, 32, B}, // byCfg128
    {176, 1, 176, 1, V},   // byCfg176
    {177, 1, 177, 1, V},   // byCfg177
};

// The 16-byte text szCfg64 is not sent.
constexpr FieldMove kPppoeConnect[] = {
    {0, 32, 0, 32, T},   // szCfg0
    {32, 32, 32, 32, T}, // szCfg32
    {80, 4, 80, 4, V},   // dwCfg80
    {84, 4, 84, 4, V},   // dwCfg84
};

} // namespace

const RecordMoveTable<TAV_NET_PING> kFreshdevPingMoves =
    makeRecordMoveTable<TAV_NET_PING, kPing>("freshdev ping", sizeof(QUORVIN_KVR_NET_PING_INFO));
const RecordMoveTable<TAV_NET_EMAIL_TEST> kFreshdevEmailTestMoves =
    makeRecordMoveTable<TAV_NET_EMAIL_TEST, kEmailTest>("freshdev e-mail test",
                                                        sizeof(QUORVIN_KVR_NET_EMAIL_CONFIG));
const RecordMoveTable<TAV_NET_UPDATEDEV> kFreshdevNetworkUpdateMoves =
    makeRecordMoveTable<TAV_NET_UPDATEDEV, kNetworkUpdate>("freshdev network update",
                                                           sizeof(QUORVIN_KVR_NET_UPDATEDEV_INFO));
const RecordMoveTable<TAV_NET_MANUAL_CAPTURE> kFreshdevManualCaptureMoves =
    makeRecordMoveTable<TAV_NET_MANUAL_CAPTURE, kManualCapture>(
        "freshdev manual capture", sizeof(QUORVIN_KVR_NET_MANUAL_CAPTURE_INFO));
const RecordMoveTable<TAV_NET_HARDDISK> kFreshdevDiskFormatMoves =
    makeRecordMoveTable<TAV_NET_HARDDISK, kDiskFormat>("freshdev disk format",
                                                       sizeof(QUORVIN_KVR_NET_HARDDISK));
const RecordMoveTable<TAV_NET_WIFI_PARM> kFreshdevWifiConnectMoves =
    makeRecordMoveTable<TAV_NET_WIFI_PARM, kWifiConnect>("freshdev wifi connect",
                                                         sizeof(QUORVIN_KVR_NET_WIFI_PARM_INFO));
const RecordMoveTable<TAV_NET_3G_CONFIG> kFreshdev3GConnectMoves =
    makeRecordMoveTable<TAV_NET_3G_CONFIG, k3GConnect>("freshdev 3G connect",
                                                       sizeof(QUORVIN_KVR_NET_WIRELESS3GCONFIG));
const RecordMoveTable<TAV_NET_PPPOE> kFreshdevPppoeConnectMoves =
    makeRecordMoveTable<TAV_NET_PPPOE, kPppoeConnect>("freshdev PPPoE connect",
                                                      sizeof(QUORVIN_KVR_NET_PPPOE_CONFIG));
