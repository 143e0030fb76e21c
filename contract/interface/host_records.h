// Records the host and the plug-ins exchange, in the host's 32-bit Windows layout.
//
// Every offset and size is a contract with a host built separately: each field is checked against
// its row. Integers are little-endian; text fields of N bytes hold a NUL-terminated text or
// exactly N characters without terminator, and are never read past N bytes.
#pragma once

#include <cstddef>
#include <cstdint>

// The records of contract/interface/host_records.def.
#define KVR_RECORD_ROWS "contract/interface/host_records.def"
#include "contract/interface/record_declarations.h"
#undef KVR_RECORD_ROWS

#pragma pack(push, 1)
// Byte-packed: the 32-bit value at 99 is unaligned.
struct QUORVIN_KVR_NET_UPDATEDEV_INFO {
    char szText0[8];
    char szText8[8];
    char szText16[16];
    char szText32[16];
    char szText48[16];
    char szText64[16];
    uint16_t wValue80;
    uint8_t byBlock82[16];
    uint8_t byValue98;
    uint32_t dwValue99;
    uint8_t byValue103;
};
#pragma pack(pop)
static_assert(offsetof(QUORVIN_KVR_NET_UPDATEDEV_INFO, szText0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_UPDATEDEV_INFO, szText8) == 8);
static_assert(offsetof(QUORVIN_KVR_NET_UPDATEDEV_INFO, szText16) == 16);
static_assert(offsetof(QUORVIN_KVR_NET_UPDATEDEV_INFO, szText32) == 32);
static_assert(offsetof(QUORVIN_KVR_NET_UPDATEDEV_INFO, szText48) == 48);
static_assert(offsetof(QUORVIN_KVR_NET_UPDATEDEV_INFO, szText64) == 64);
static_assert(offsetof(QUORVIN_KVR_NET_UPDATEDEV_INFO, wValue80) == 80);
static_assert(offsetof(QUORVIN_KVR_NET_UPDATEDEV_INFO, byBlock82) == 82);
static_assert(offsetof(QUORVIN_KVR_NET_UPDATEDEV_INFO, byValue98) == 98);
static_assert(offsetof(QUORVIN_KVR_NET_UPDATEDEV_INFO, dwValue99) == 99);
static_assert(offsetof(QUORVIN_KVR_NET_UPDATEDEV_INFO, byValue103) == 103);
static_assert(sizeof(QUORVIN_KVR_NET_UPDATEDEV_INFO) == 104);

// Handed by address to the device library without being read: their layout is the library's.
struct QUORVIN_KVR_NET_ENLARGEVIEW;
struct QUORVIN_KVR_NET_MIXER;
struct QUORVIN_KVR_NET_WORKING_STATE;
struct QUORVIN_KVR_NET_ONLINE_USER;
struct QUORVIN_KVR_NET_ALARM_INPUT;
struct QUORVIN_KVR_NET_ALARM_OUTPUT;
struct QUORVIN_KVR_NET_RECORD_CONTROL;
