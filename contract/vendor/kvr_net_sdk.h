// KvrNetSdk, the network library of old-generation recorders: the functions legacydev calls.
// Its records are in kvr_old_records.h, its configuration calls in net_config_calls.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "contract/interface/callbacks.h"
#include "contract/interface/forwarded_calls.h"
#include "contract/interface/host_records.h"
#include "contract/vendor/export.h"
#include "contract/vendor/net_config_calls.h"
#include "platform/win32.h"

#include "contract/vendor/kvr_old_records.h"

// The library's event function: (source, event type, data, data length).
typedef void (*KvrNetEventFunc)(long lSource, long lType, char* pData, unsigned long dwLen);

SDK_API int SDK_CALL KvrNetStartup();
SDK_API int SDK_CALL KvrNetCleanup();
SDK_API int SDK_CALL KvrNetSetCallback(KvrNetEventFunc func);
SDK_API int SDK_CALL KvrNetSetWindowMsg(HWND window, unsigned int message);
SDK_API int SDK_CALL KvrNetGetIPByDDNS(char* server, unsigned int port, char* name,
                                       unsigned int nameLength, char* address);
SDK_API long SDK_CALL KvrNetLogin(char* address, unsigned int port, char* user, char* password,
                                  KVR_OLD_DEVICE_INFO* info);
SDK_API int SDK_CALL KvrNetLogout(long login);
SDK_API long SDK_CALL KvrNetRealPlay(long login, KVR_OLD_PREVIEW* preview);
SDK_API int SDK_CALL KvrNetFormatDisk(long login, long disk);
SDK_API int SDK_CALL KvrNetRealPTZControlWithSpeed(long realPlay, unsigned long command, int stop,
                                                   unsigned long speed);
SDK_API int SDK_CALL KvrNetRealPTZPreset(long realPlay, unsigned long command,
                                         unsigned long preset);
SDK_API int SDK_CALL KvrNetRealPTZTrack(long realPlay, unsigned long command);

// Search: 0 from a next call means no record was delivered.
SDK_API long SDK_CALL KvrNetFindFile(long login, long channel, unsigned long fileType, int flag,
                                     KVR_OLD_TIME* start, KVR_OLD_TIME* end);
SDK_API int SDK_CALL KvrNetFindNextFile(long find, KVR_OLD_FILE* file);
SDK_API long SDK_CALL KvrNetFindLog(long login, unsigned long type, KVR_OLD_TIME* start,
                                    KVR_OLD_TIME* end);
SDK_API int SDK_CALL KvrNetFindNextLog(long find, KVR_OLD_LOG* log);

KVR_NET_FORWARDED_CALLS(KVR_DECLARE_LIBRARY_FUNCTION)
