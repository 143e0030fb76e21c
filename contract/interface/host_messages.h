// Messages the plug-ins hand to the host's MessageCallBack, and the payloads they build.
// A payload built by a plug-in lives on that plug-in's stack until the callback returns.
#pragma once

#include <cstddef>
#include <cstdint>

enum : long {
    KVR_NET_MSG_EVENT = 0x1000,      // QUORVIN_KVR_NET_EVENT_INFO, 116 bytes
    KVR_NET_MSG_1001 = 0x1001,       // device bytes as sent
    KVR_NET_MSG_1002 = 0x1002,       // six 32-bit words, 24 bytes
    KVR_NET_MSG_1003 = 0x1003,       // device bytes as sent
    KVR_NET_MSG_1004 = 0x1004,       // device bytes as sent
    KVR_NET_MSG_1005 = 0x1005,       // device bytes as sent
    KVR_NET_MSG_3G_INFO = 0x1006,    // one QUORVIN_KVR_NET_WIRELESS3GCONFIG, 184 bytes
    KVR_NET_MSG_WIFI_LIST = 0x1007,  // 30 QUORVIN_KVR_NET_WIFI_PARM_INFO, 3360 bytes
    KVR_NET_MSG_ALARM_PUSH = 0x1008, // camera key and alarm body, 68 bytes
};

// The first argument of every message from the cloud-camera plug-in, and its dwDevKind.
constexpr long KVR_NET_HANDLE_P2P = 0xF000;

// Relay dialog message re-posted to the host window as the host's message number.
constexpr unsigned int KVR_RELAY_MESSAGE = 0xCFC;

// The payloads of contract/interface/host_messages.def.
#define KVR_RECORD_ROWS "contract/interface/host_messages.def"
#include "contract/interface/record_declarations.h"
#undef KVR_RECORD_ROWS
