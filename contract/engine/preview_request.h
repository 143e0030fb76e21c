// The live-view request both recorder libraries take: three 32-bit words built from the host's.
#pragma once

#include "contract/interface/host_records.h"

// Request: a record of dwWord0, dwStream and dwWord8 (each library declares its own).
template <typename Request> Request previewRequest(const QUORVIN_KVR_NET_PREVIEW& preview) {
    Request request;
    request.dwWord0 = preview.dwValue0;
    request.dwStream = preview.dwStreamFlag == 0 ? 1u : 0x80000001u; // sub-stream: bit 31
    request.dwWord8 = preview.dwValue12;
    return request;
}
