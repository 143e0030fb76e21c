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

struct QUORVIN_KVR_NET_EVENT_INFO {
    uint16_t wEvent0;
    uint16_t wEvent2;
    char szEvent4[32];
    char szEvent36[32];
    char szEvent68[16];
    char szEvent84[16];
    uint32_t dwEvent100; // the four words are filled for old-generation devices only
    uint32_t dwEvent104;
    uint32_t dwEvent108;
    uint32_t dwEvent112;
};
static_assert(offsetof(QUORVIN_KVR_NET_EVENT_INFO, wEvent0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_EVENT_INFO, wEvent2) == 2);
static_assert(offsetof(QUORVIN_KVR_NET_EVENT_INFO, szEvent4) == 4);
static_assert(offsetof(QUORVIN_KVR_NET_EVENT_INFO, szEvent36) == 36);
static_assert(offsetof(QUORVIN_KVR_NET_EVENT_INFO, szEvent68) == 68);
static_assert(offsetof(QUORVIN_KVR_NET_EVENT_INFO, szEvent84) == 84);
static_assert(offsetof(QUORVIN_KVR_NET_EVENT_INFO, dwEvent100) == 100);
static_assert(offsetof(QUORVIN_KVR_NET_EVENT_INFO, dwEvent104) == 104);
static_assert(offsetof(QUORVIN_KVR_NET_EVENT_INFO, dwEvent108) == 108);
static_assert(offsetof(QUORVIN_KVR_NET_EVENT_INFO, dwEvent112) == 112);
static_assert(sizeof(QUORVIN_KVR_NET_EVENT_INFO) == 116);

// Payload of KVR_NET_MSG_1002.
struct QUORVIN_KVR_NET_MSG_1002_INFO {
    uint32_t dwWord[6];
};
static_assert(offsetof(QUORVIN_KVR_NET_MSG_1002_INFO, dwWord) == 0);
static_assert(sizeof(QUORVIN_KVR_NET_MSG_1002_INFO) == 24);

// Payload of KVR_NET_MSG_ALARM_PUSH.
struct QUORVIN_KVR_NET_ALARM_PUSH_INFO {
    char szDevKey[20];
    uint8_t byBody[48];
};
static_assert(offsetof(QUORVIN_KVR_NET_ALARM_PUSH_INFO, szDevKey) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_ALARM_PUSH_INFO, byBody) == 20);
static_assert(sizeof(QUORVIN_KVR_NET_ALARM_PUSH_INFO) == 68);
