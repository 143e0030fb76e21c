// The records of KvrNetSdk, the old-generation network library; apart from its functions, so
// code that also knows the new-generation library's functions can use them. Little-endian,
// every field unsigned.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// The device description login fills; the adapter gives its fields no meaning.
struct KVR_OLD_DEVICE_INFO {
    uint8_t byValue0[6];
    uint16_t wValue6;
    uint16_t wValue8;
    uint16_t wValue10;
    uint8_t byValue12[8];
    uint16_t wValue20;
    uint16_t wValue22;
    uint8_t byValue24[6];
    uint16_t wValue30;
    uint8_t byValue32;
    uint8_t byUnused33[3];
};
#pragma pack(pop)
static_assert(offsetof(KVR_OLD_DEVICE_INFO, byValue0) == 0);
static_assert(offsetof(KVR_OLD_DEVICE_INFO, wValue6) == 6);
static_assert(offsetof(KVR_OLD_DEVICE_INFO, wValue8) == 8);
static_assert(offsetof(KVR_OLD_DEVICE_INFO, wValue10) == 10);
static_assert(offsetof(KVR_OLD_DEVICE_INFO, byValue12) == 12);
static_assert(offsetof(KVR_OLD_DEVICE_INFO, wValue20) == 20);
static_assert(offsetof(KVR_OLD_DEVICE_INFO, wValue22) == 22);
static_assert(offsetof(KVR_OLD_DEVICE_INFO, byValue24) == 24);
static_assert(offsetof(KVR_OLD_DEVICE_INFO, wValue30) == 30);
static_assert(offsetof(KVR_OLD_DEVICE_INFO, byValue32) == 32);
static_assert(offsetof(KVR_OLD_DEVICE_INFO, byUnused33) == 33);
static_assert(sizeof(KVR_OLD_DEVICE_INFO) == 36);

// The live-view request: three 32-bit words, as in the new-generation library.
struct KVR_OLD_PREVIEW {
    uint32_t dwWord0;
    uint32_t dwStream; // 1 main stream, 0x80000001 sub-stream
    uint32_t dwWord8;
};
static_assert(sizeof(KVR_OLD_PREVIEW) == 12);

// A date-time packed in 8 bytes.
struct KVR_OLD_TIME {
    uint16_t wYear;
    uint8_t byMonth;
    uint8_t byDay;
    uint8_t byHour;
    uint8_t byMinute;
    uint8_t bySecond;
    uint8_t bySeventh; // reported by the device; sent as 0
};
static_assert(offsetof(KVR_OLD_TIME, wYear) == 0);
static_assert(offsetof(KVR_OLD_TIME, byMonth) == 2);
static_assert(offsetof(KVR_OLD_TIME, byDay) == 3);
static_assert(offsetof(KVR_OLD_TIME, byHour) == 4);
static_assert(offsetof(KVR_OLD_TIME, byMinute) == 5);
static_assert(offsetof(KVR_OLD_TIME, bySecond) == 6);
static_assert(offsetof(KVR_OLD_TIME, bySeventh) == 7);
static_assert(sizeof(KVR_OLD_TIME) == 8);

// One recording found by a file search.
struct KVR_OLD_FILE {
    char szFileName[32];
    uint32_t dwValue32;
    KVR_OLD_TIME struStart;
    KVR_OLD_TIME struEnd;
};
static_assert(offsetof(KVR_OLD_FILE, szFileName) == 0);
static_assert(offsetof(KVR_OLD_FILE, dwValue32) == 32);
static_assert(offsetof(KVR_OLD_FILE, struStart) == 36);
static_assert(offsetof(KVR_OLD_FILE, struEnd) == 44);
static_assert(sizeof(KVR_OLD_FILE) == 52);

// One entry found by a log search, in the library's own type codes.
struct KVR_OLD_LOG {
    uint16_t wMajorType;
    uint16_t wMinorType;
    KVR_OLD_TIME struTime;
    char szText[32];
};
static_assert(offsetof(KVR_OLD_LOG, wMajorType) == 0);
static_assert(offsetof(KVR_OLD_LOG, wMinorType) == 2);
static_assert(offsetof(KVR_OLD_LOG, struTime) == 4);
static_assert(offsetof(KVR_OLD_LOG, szText) == 12);
static_assert(sizeof(KVR_OLD_LOG) == 44);
