// TavNetSdk, the network library of new-generation recorders: the functions freshdev calls and
// the library's own records.
#pragma once

#include <cstddef>
#include <cstdint>

#include "contract/interface/callbacks.h"
#include "contract/interface/forwarded_calls.h"
#include "contract/interface/host_records.h"
#include "contract/vendor/export.h"
#include "contract/vendor/net_config_calls.h"
#include "platform/win32.h"

// Six 32-bit values, year to second: the host's date-time without its seventh value.
struct TAV_NET_DATE_TIME {
    uint32_t dwYear;
    uint32_t dwMonth;
    uint32_t dwDay;
    uint32_t dwHour;
    uint32_t dwMinute;
    uint32_t dwSecond;
};
static_assert(offsetof(TAV_NET_DATE_TIME, dwYear) == 0);
static_assert(offsetof(TAV_NET_DATE_TIME, dwMonth) == 4);
static_assert(offsetof(TAV_NET_DATE_TIME, dwDay) == 8);
static_assert(offsetof(TAV_NET_DATE_TIME, dwHour) == 12);
static_assert(offsetof(TAV_NET_DATE_TIME, dwMinute) == 16);
static_assert(offsetof(TAV_NET_DATE_TIME, dwSecond) == 20);
static_assert(sizeof(TAV_NET_DATE_TIME) == 24);

#pragma pack(push, 1)
// The device description login fills; byte-packed, so the blocks at 134 are odd-aligned.
struct TAV_NET_DEVICE_INFO {
    uint8_t byValue0[16];
    uint32_t dwValue16[7];
    uint16_t wValue44[2];
    uint32_t dwValue48[5];
    uint16_t wValue68[2];
    uint8_t byValue72[8];
    TAV_NET_DATE_TIME struTime80;
    uint16_t wValue104[6];
    uint32_t dwValue116[4];
    uint8_t byValue132;
    uint8_t byFamily133; // device family: 0 to 3 are known
    char szBlock134[6][32];
    uint8_t byUnused326[2];
};
#pragma pack(pop)
static_assert(offsetof(TAV_NET_DEVICE_INFO, byValue0) == 0);
static_assert(offsetof(TAV_NET_DEVICE_INFO, dwValue16) == 16);
static_assert(offsetof(TAV_NET_DEVICE_INFO, wValue44) == 44);
static_assert(offsetof(TAV_NET_DEVICE_INFO, dwValue48) == 48);
static_assert(offsetof(TAV_NET_DEVICE_INFO, wValue68) == 68);
static_assert(offsetof(TAV_NET_DEVICE_INFO, byValue72) == 72);
static_assert(offsetof(TAV_NET_DEVICE_INFO, struTime80) == 80);
static_assert(offsetof(TAV_NET_DEVICE_INFO, wValue104) == 104);
static_assert(offsetof(TAV_NET_DEVICE_INFO, dwValue116) == 116);
static_assert(offsetof(TAV_NET_DEVICE_INFO, byValue132) == 132);
static_assert(offsetof(TAV_NET_DEVICE_INFO, byFamily133) == 133);
static_assert(offsetof(TAV_NET_DEVICE_INFO, szBlock134) == 134);
static_assert(offsetof(TAV_NET_DEVICE_INFO, byUnused326) == 326);
static_assert(sizeof(TAV_NET_DEVICE_INFO) == 328);

// The live-view request: three 32-bit words.
struct TAV_NET_PREVIEW {
    uint32_t dwWord0;
    uint32_t dwStream; // 1 main stream, 0x80000001 sub-stream
    uint32_t dwWord8;
};
static_assert(offsetof(TAV_NET_PREVIEW, dwWord0) == 0);
static_assert(offsetof(TAV_NET_PREVIEW, dwStream) == 4);
static_assert(offsetof(TAV_NET_PREVIEW, dwWord8) == 8);
static_assert(sizeof(TAV_NET_PREVIEW) == 12);

// One recording found by a file search.
struct TAV_NET_FILE {
    char szFileName[32];
    uint32_t dwValue32;
    TAV_NET_DATE_TIME struStartTime;
    TAV_NET_DATE_TIME struStopTime;
};
static_assert(offsetof(TAV_NET_FILE, szFileName) == 0);
static_assert(offsetof(TAV_NET_FILE, dwValue32) == 32);
static_assert(offsetof(TAV_NET_FILE, struStartTime) == 36);
static_assert(offsetof(TAV_NET_FILE, struStopTime) == 60);
static_assert(sizeof(TAV_NET_FILE) == 84);

// One entry found by a log search.
struct TAV_NET_LOG {
    uint16_t wMajorType;
    uint16_t wMinorType;
    uint32_t dwValue4;
    TAV_NET_DATE_TIME struTime;
    char szText[32];
};
static_assert(offsetof(TAV_NET_LOG, wMajorType) == 0);
static_assert(offsetof(TAV_NET_LOG, wMinorType) == 2);
static_assert(offsetof(TAV_NET_LOG, dwValue4) == 4);
static_assert(offsetof(TAV_NET_LOG, struTime) == 8);
static_assert(offsetof(TAV_NET_LOG, szText) == 32);
static_assert(sizeof(TAV_NET_LOG) == 64);

// The payload of message 4096, an event: 100 bytes.
struct TAV_NET_EVENT {
    uint16_t wEvent0;
    uint16_t wEvent2;
    uint8_t byEvent4[32];
    uint8_t byEvent36[32];
    uint8_t byEvent68[16];
    uint8_t byEvent84[16];
};
static_assert(offsetof(TAV_NET_EVENT, wEvent0) == 0);
static_assert(offsetof(TAV_NET_EVENT, wEvent2) == 2);
static_assert(offsetof(TAV_NET_EVENT, byEvent4) == 4);
static_assert(offsetof(TAV_NET_EVENT, byEvent36) == 36);
static_assert(offsetof(TAV_NET_EVENT, byEvent68) == 68);
static_assert(offsetof(TAV_NET_EVENT, byEvent84) == 84);
static_assert(sizeof(TAV_NET_EVENT) == 100);

// The payload of message 4098: six 32-bit words.
struct TAV_NET_MSG_1002 {
    uint32_t dwWord[6];
};
static_assert(sizeof(TAV_NET_MSG_1002) == 24);

// Records in the layout of the host's record of the same purpose (its fields and offsets), at
// the library's own size; the bytes are moved by the adapter's tables.
// The 3G record of message 4102 and of KvrNet3GConnect.
struct TAV_NET_3G_CONFIG {
    uint8_t byData[184];
};
// One wifi network: 30 of them make message 4103; one is the request of KvrNetWifiConnect.
struct TAV_NET_WIFI_PARM {
    uint8_t byData[112];
};
struct TAV_NET_PING {
    uint8_t byData[28];
};
struct TAV_NET_EMAIL_TEST {
    uint8_t byData[340];
};
// Byte-packed in the host's layout: its 32-bit value at 99 is unaligned.
struct TAV_NET_UPDATEDEV {
    uint8_t byData[104];
};
// The library reads nine bytes; the first four carry the host's record.
struct TAV_NET_MANUAL_CAPTURE {
    uint8_t byData[9];
};
struct TAV_NET_HARDDISK {
    uint8_t byData[16];
};
struct TAV_NET_PPPOE {
    uint8_t byData[88];
};
static_assert(sizeof(TAV_NET_3G_CONFIG) == 184);
static_assert(sizeof(TAV_NET_WIFI_PARM) == 112);
static_assert(sizeof(TAV_NET_PING) == 28);
static_assert(sizeof(TAV_NET_EMAIL_TEST) == 340);
static_assert(sizeof(TAV_NET_UPDATEDEV) == 104);
static_assert(sizeof(TAV_NET_MANUAL_CAPTURE) == 9);
static_assert(sizeof(TAV_NET_HARDDISK) == 16);
static_assert(sizeof(TAV_NET_PPPOE) == 88);

// The library's notification function: (handle, message number, payload, payload length).
typedef void (*TavNetMessageFunc)(long lHandle, long lType, char* pBuf, unsigned long dwLen);

SDK_API int SDK_CALL KvrNetStartup();
SDK_API int SDK_CALL KvrNetCleanup();
SDK_API int SDK_CALL KvrNetSetCallback(TavNetMessageFunc func);
SDK_API int SDK_CALL KvrNetSetWindowMsg(HWND window, unsigned int message);
SDK_API int SDK_CALL KvrNetGetIPByDDNS(char* server, unsigned int port, char* name,
                                       unsigned int nameLength, char* address);
SDK_API long SDK_CALL KvrNetLogin(char* address, unsigned int port, char* user, char* password,
                                  TAV_NET_DEVICE_INFO* info);
SDK_API long SDK_CALL KvrNetRealPlay(long login, TAV_NET_PREVIEW* preview);

// Search: 0 from a next call means no record was delivered.
SDK_API long SDK_CALL KvrNetFindFile(long login, long channel, unsigned long fileType, int flag,
                                     TAV_NET_DATE_TIME* start, TAV_NET_DATE_TIME* end);
SDK_API int SDK_CALL KvrNetFindNextFile(long find, TAV_NET_FILE* file);
SDK_API long SDK_CALL KvrNetFindLog(long login, unsigned long type, TAV_NET_DATE_TIME* start,
                                    TAV_NET_DATE_TIME* end);
SDK_API int SDK_CALL KvrNetFindNextLog(long find, TAV_NET_LOG* log);

// Maintenance requests; each record has the layout of the host record it is built from. Results
// arrive later as notifications.
SDK_API int SDK_CALL KvrNetDevPing(long handle, TAV_NET_PING* ping);
SDK_API int SDK_CALL KvrNetEmailTest(long handle, TAV_NET_EMAIL_TEST* email);
SDK_API int SDK_CALL KvrNetUpdateDevNetPara(TAV_NET_UPDATEDEV* update);
SDK_API int SDK_CALL KvrNetManualCapture(long handle, TAV_NET_MANUAL_CAPTURE* capture, int value);
SDK_API int SDK_CALL KvrNetHardDiskFormat(long handle, TAV_NET_HARDDISK* disk);
SDK_API int SDK_CALL KvrNetWifiSearch(long handle);
SDK_API int SDK_CALL KvrNetWifiConnect(long handle, TAV_NET_WIFI_PARM* wifi);
SDK_API int SDK_CALL KvrNet3GConnect(long handle, TAV_NET_3G_CONFIG* config);
SDK_API int SDK_CALL KvrNetPPPOEConnect(long handle, TAV_NET_PPPOE* config);

KVR_NET_FORWARDED_CALLS(KVR_DECLARE_LIBRARY_FUNCTION)
TAV_NET_FORWARDED_CALLS(KVR_DECLARE_LIBRARY_FUNCTION)
