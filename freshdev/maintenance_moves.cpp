#include "freshdev/maintenance_moves.h"

#include "contract/engine/host_fields.h"
#include "contract/vendor/tav_net_sdk.h"

namespace {

constexpr MoveKind V = MoveKind::Value;
constexpr MoveKind T = MoveKind::Text;
constexpr MoveKind B = MoveKind::Block;

// Each field lands at its own offset in a cleared library record; what no row names is sent as
// zero.
constexpr MoveList<7> kPing = inPlaceValues<7>(HostFields<QUORVIN_KVR_NET_PING_INFO>::dwWord);

// Only the four leading words; the texts and dwCfg336 are not sent.
using Email = HostFields<QUORVIN_KVR_NET_EMAIL_CONFIG>;
constexpr FieldMove kEmailTest[] = {
    inPlace(Email::dwCfg0, V),
    inPlace(Email::dwCfg4, V),
    inPlace(Email::dwCfg8, V),
    inPlace(Email::dwCfg12, V),
};

// dwValue99 is unaligned: the record is byte-packed.
using Update = HostFields<QUORVIN_KVR_NET_UPDATEDEV_INFO>;
constexpr FieldMove kNetworkUpdate[] = {
    inPlace(Update::szText0, T),   inPlace(Update::szText8, T),    inPlace(Update::szText16, T),
    inPlace(Update::szText32, T),  inPlace(Update::szText48, T),   inPlace(Update::szText64, T),
    inPlace(Update::wValue80, V),  inPlace(Update::byBlock82, B),  inPlace(Update::byValue98, V),
    inPlace(Update::dwValue99, V), inPlace(Update::byValue103, V),
};

// Bytes 4 to 8 of the library record stay zero.
constexpr FieldMove kManualCapture[] = {
    inPlace(HostFields<QUORVIN_KVR_NET_MANUAL_CAPTURE_INFO>::byValue, B),
};

constexpr MoveList<4> kDiskFormat = inPlaceValues<4>(HostFields<QUORVIN_KVR_NET_HARDDISK>::dwWord);

using Wifi = HostFields<QUORVIN_KVR_NET_WIFI_PARM_INFO>;
constexpr FieldMove kWifiConnect[] = {
    inPlace(Wifi::szCfg0, T),  inPlace(Wifi::szCfg16, T),  inPlace(Wifi::szCfg32, T),
    inPlace(Wifi::dwCfg48, V), inPlace(Wifi::byCfg52, V),  inPlace(Wifi::szCfg53, T),
    inPlace(Wifi::szCfg73, T), inPlace(Wifi::byCfg105, V), inPlace(Wifi::byCfg106, V),
};

// The four words dwCfg160 .. dwCfg172 are not sent.
using Wireless3g = HostFields<QUORVIN_KVR_NET_WIRELESS3GCONFIG>;
constexpr FieldMove k3GConnect[] = {
    inPlace(Wireless3g::byCfg0, B),   inPlace(Wireless3g::byCfg32, B),
    inPlace(Wireless3g::byCfg64, B),  inPlace(Wireless3g::byCfg96, B),
    inPlace(Wireless3g::byCfg128, B), inPlace(Wireless3g::byCfg176, V),
    inPlace(Wireless3g::byCfg177, V),
};

// The 16-byte text szCfg64 is not sent.
using Pppoe = HostFields<QUORVIN_KVR_NET_PPPOE_CONFIG>;
constexpr FieldMove kPppoeConnect[] = {
    inPlace(Pppoe::szCfg0, T),
    inPlace(Pppoe::szCfg32, T),
    inPlace(Pppoe::dwCfg80, V),
    inPlace(Pppoe::dwCfg84, V),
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
