// The Win32 services the plug-ins use: <windows.h> on Windows, the stand-in elsewhere.
// Plug-ins call the ...A functions by their full names.
#pragma once

#if defined(_WIN32)

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// The loader calls a DLL's entry itself.
#define KVR_DLL_ENTRY(entry)
// C linkage, so the C runtime of a DLL finds the entry that a C++ file defines.
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

#else

#include "platform/standin/win32_kernel.h"
#include "platform/standin/win32_types.h"
#include "platform/standin/win32_user.h"

// Hidden, so each module's KVR_DLL_ENTRY calls its own DllMain, never another module's.
extern "C" __attribute__((visibility("hidden"))) BOOL WINAPI DllMain(HINSTANCE module, DWORD reason,
                                                                     LPVOID reserved);

#endif
