#include "freshdev/event_moves.h"

#include "contract/engine/host_fields.h"
#include "contract/vendor/tav_net_sdk.h"
#include "freshdev/wireless_3g_moves.h"

namespace {

constexpr MoveKind V = MoveKind::Value;
constexpr MoveKind B = MoveKind::Block;

// Each field stays at its offset; the bytes no move names stay zero in the host payload.
using Event = HostFields<QUORVIN_KVR_NET_EVENT_INFO>;
constexpr FieldMove kEventMoves[] = {
    inPlace(Event::wEvent0, V),   inPlace(Event::wEvent2, V),   inPlace(Event::szEvent4, B),
    inPlace(Event::szEvent36, B), inPlace(Event::szEvent68, B), inPlace(Event::szEvent84, B),
};

constexpr MoveList<6> kMessage1002Moves =
    inPlaceValues<6>(HostFields<QUORVIN_KVR_NET_MSG_1002_INFO>::dwWord);

// byCfg105 and bytes 107-111 of every record stay zero.
using Wifi = HostFields<QUORVIN_KVR_NET_WIFI_PARM_INFO>;
constexpr FieldMove kWifiRecordMoves[] = {
    inPlace(Wifi::szCfg0.through(Wifi::szCfg32), B),
    inPlace(Wifi::dwCfg48, V),
    inPlace(Wifi::byCfg52, V),
    inPlace(Wifi::szCfg53, B),
    inPlace(Wifi::szCfg73, B),
    inPlace(Wifi::byCfg106, V),
};

constexpr MoveTable kEventTable = makeMoveTable<kEventMoves>(
    "freshdev message 4096", sizeof(QUORVIN_KVR_NET_EVENT_INFO), sizeof(TAV_NET_EVENT));
constexpr MoveTable kMessage1002Table = makeMoveTable<kMessage1002Moves>(
    "freshdev message 4098", sizeof(QUORVIN_KVR_NET_MSG_1002_INFO), sizeof(TAV_NET_MSG_1002));
constexpr MoveTable k3GTable = makeMoveTable<kWireless3gMoves>(
    "freshdev message 4102", sizeof(QUORVIN_KVR_NET_WIRELESS3GCONFIG), sizeof(TAV_NET_3G_CONFIG));
constexpr MoveTable kWifiRecordTable = makeMoveTable<kWifiRecordMoves>(
    "freshdev message 4103", sizeof(QUORVIN_KVR_NET_WIFI_PARM_INFO), sizeof(TAV_NET_WIFI_PARM));

} // namespace

constexpr TranslatedMessage kFreshdevTranslatedMessages[4] = {
    {KVR_NET_MSG_EVENT, &kEventTable, 1},
    {KVR_NET_MSG_1002, &kMessage1002Table, 1},
    {KVR_NET_MSG_3G_INFO, &k3GTable, 1},
    {KVR_NET_MSG_WIFI_LIST, &kWifiRecordTable, kWifiListRecords},
};

namespace {

constexpr bool everyPayloadFits() {
    for (const TranslatedMessage& message : kFreshdevTranslatedMessages) {
        if (message.moves->hostSize * message.records > kLargestTranslatedPayload) {
            return false;
        }
    }
    return true;
}
static_assert(everyPayloadFits(), "the translator's buffer holds every host payload");

} // namespace

const TranslatedMessage* findTranslatedMessage(long number) {
    for (const TranslatedMessage& message : kFreshdevTranslatedMessages) {
        if (message.number == number) {
            return &message;
        }
    }
    return nullptr;
}
