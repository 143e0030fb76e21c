// Symbol export for the plug-ins and the libraries they sit on.
#pragma once

#if defined(_WIN32)
#define KVR_DLL_EXPORT __declspec(dllexport)
#define KVR_DLL_IMPORT __declspec(dllimport)
// The closed libraries use the Windows API calling convention.
#define SDK_CALL __stdcall
#else
#define KVR_DLL_EXPORT __attribute__((visibility("default")))
#define KVR_DLL_IMPORT
#define SDK_CALL
#endif

// Functions of a closed library: exported by its stand-in, plainly declared for its callers.
#if defined(KVR_BUILDING_SDK)
#define SDK_API extern "C" KVR_DLL_EXPORT
#else
#define SDK_API extern "C"
#endif
