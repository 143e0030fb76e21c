// KvrNetSdk, the network library of old-generation recorders: the functions legacydev calls
// and the library's own records. Its search and configuration calls come with the old-device
// search and configuration work.
#pragma once

#include <cstddef>
#include <cstdint>

#include "contract/callbacks.h"
#include "contract/export.h"
#include "contract/forwarded_calls.h"
#include "contract/host_records.h"
#include "platform/win32.h"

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

// The library's event function: (source, event type, data, data length).
typedef void (*KvrNetEventFunc)(long lSource, long lType, char* pData, unsigned long dwLen);

// Several names below recur in tav_net_sdk.h with that library's own record types, which is why
// the old records have a header of their own.
SDK_API int SDK_CALL KvrNetStartup();
SDK_API int SDK_CALL KvrNetCleanup();
SDK_API int SDK_CALL KvrNetSetCallback(KvrNetEventFunc func);
SDK_API int SDK_CALL KvrNetSetWindowMsg(HWND window, unsigned int message);
SDK_API int SDK_CALL KvrNetGetIPByDDNS(char* server, unsigned int port, char* name,
                                       unsigned int nameLength, char* address);
// Fills the library's 36-byte description, not the host's 356-byte one. The result is the login
// handle that the calls below take.
SDK_API long SDK_CALL KvrNetLogin(char* address, unsigned int port, char* user, char* password,
                                  KVR_OLD_DEVICE_INFO* info);
SDK_API int SDK_CALL KvrNetLogout(long login);
// The request can be built with previewRequest<KVR_OLD_PREVIEW>. The result is the realPlay handle
// that the PTZ calls need in place of the login.
SDK_API long SDK_CALL KvrNetRealPlay(long login, KVR_OLD_PREVIEW* preview);
SDK_API int SDK_CALL KvrNetFormatDisk(long login, long disk);
SDK_API int SDK_CALL KvrNetRealPTZControlWithSpeed(long realPlay, unsigned long command, int stop,
                                                   unsigned long speed);
SDK_API int SDK_CALL KvrNetRealPTZPreset(long realPlay, unsigned long command,
                                         unsigned long preset);
SDK_API int SDK_CALL KvrNetRealPTZTrack(long realPlay, unsigned long command);

// Expands the list shared with tav_net_sdk.h, so a call added to it is declared for both
// libraries.
KVR_NET_FORWARDED_CALLS(KVR_DECLARE_LIBRARY_FUNCTION)
