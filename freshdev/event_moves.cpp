#include "freshdev/event_moves.h"

#include "contract/config_records.h"
#include "contract/host_messages.h"
#include "contract/tav_net_sdk.h"

namespace {

constexpr MoveKind V = MoveKind::Value;
constexpr MoveKind B = MoveKind::Block;

// {host offset, host width, library offset, library width, kind}: each field stays at its
// offset; the bytes no move names stay zero in the host payload.
constexpr FieldMove kEventMoves[] = {
    {0, 2, 0, 2, V},     // wEvent0
    {2, 2, 2, 2, V},     // wEvent2
    {4, 32, 4, 32, B},   // szEvent4
    {36, 32, 36, 32, B}, // szEvent36
    {68, 16, 68, 16, B}, // szEvent68
    {84, 16, 84, 16, B}, // szEvent84
};

constexpr FieldMove kMessage1002Moves[] = {
    {0, 4, 0, 4, V},   {4, 4, 4, 4, V},   {8, 4, 8, 4, V},
    {12, 4, 12, 4, V}, {16, 4, 16, 4, V}, {20, 4, 20, 4, V},
};

constexpr FieldMove k3GMoves[] = {
    {0, 32, 0, 32, B},     // byCfg0
    {32, 32, 32, 32, B},   // byCfg32
    {64, 32, 64, 32, B},   // byCfg64
    {96, 32, 96, 32, B},   // byCfg96
    {128, 32, 128, 32, B}, // byCfg128
    {160, 4, 160, 4, V},   // dwCfg160
    {164, 4, 164, 4, V},   // dwCfg164
    {168, 4, 168, 4, V},   // dwCfg168
    {172, 4, 172, 4, V},   // dwCfg172
    {176, 1, 176, 1, V},   // byCfg176
    {177, 1, 177, 1, V},   // byCfg177
};

// byCfg105 and bytes 107-111 of every record stay zero.
constexpr FieldMove kWifiRecordMoves[] = {
    {0, 48, 0, 48, B},   // szCfg0, szCfg16, szCfg32
    {48, 4, 48, 4, V},   // dwCfg48
    {52, 1, 52, 1, V},   // byCfg52
    {53, 20, 53, 20, B}, // szCfg53
    {73, 32, 73, 32, B}, // szCfg73
    {106, 1, 106, 1, V}, // byCfg106
};

constexpr MoveTable kEventTable = makeMoveTable<kEventMoves>(
    "freshdev message 4096", sizeof(QUORVIN_KVR_NET_EVENT_INFO), sizeof(TAV_NET_EVENT));
constexpr MoveTable kMessage1002Table = makeMoveTable<kMessage1002Moves>(
    "freshdev message 4098", sizeof(QUORVIN_KVR_NET_MSG_1002_INFO), sizeof(TAV_NET_MSG_1002));
constexpr MoveTable k3GTable = makeMoveTable<k3GMoves>(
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
