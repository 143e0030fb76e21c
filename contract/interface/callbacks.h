// Plain callback functions that cross the plug-in interface.
#pragma once

#include "platform/win32.h"

// Host messages (numbers and payloads in host_messages.h). The payload is valid only until the
// callback returns: a host that keeps it must copy it.
typedef void (*MessageCallBack)(long lHandle, long lType, char* pBuf, unsigned long dwLen);

// Handed to the device libraries unchanged; the adapters never call them.
typedef void (*StreamDataCallBack)(long lHandle, unsigned long dwDataType, unsigned char* pBuffer,
                                   unsigned long dwBufSize, unsigned long dwValue4,
                                   unsigned long dwValue5, unsigned long dwUser);
typedef void (*DrawCallBack)(long lPort, HDC hDc, unsigned long dwUser);
typedef void (*PlayFuncCallBack)(long lPort, long lUser);
typedef void (*ScanCallBack)(char* pDeviceText);

// Accepted by the maintenance requests and never called: results arrive as host messages.
typedef void (*ResultCallBack)(void* pResult);
