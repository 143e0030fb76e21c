// The notifications freshdev rebuilds in the host's layouts; every other number passes as sent.
#pragma once

#include <cstddef>

#include "contract/engine/field_moves.h"
#include "contract/interface/config_records.h"

struct TranslatedMessage {
    long number;
    const MoveTable* moves; // one record's moves, library to host
    // Consecutive records: moves->librarySize bytes apart in the library's payload,
    // moves->hostSize bytes apart in the host's.
    size_t records;
};

// Message 4103 lists this many wifi networks.
constexpr size_t kWifiListRecords = 30;

// The largest host payload of a translated message, the wifi list; every row fits in it.
constexpr size_t kLargestTranslatedPayload =
    kWifiListRecords * sizeof(QUORVIN_KVR_NET_WIFI_PARM_INFO);

// The row for a message number, or null when the message passes unchanged.
const TranslatedMessage* findTranslatedMessage(long number);

extern const TranslatedMessage kFreshdevTranslatedMessages[4];
