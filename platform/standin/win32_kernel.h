// Kernel services of the Win32 stand-in: last error, threads, events, critical sections, modules.
#pragma once

#include "platform/standin/win32_types.h"

#define ERROR_SUCCESS 0
#define NO_ERROR 0
#define ERROR_ACCESS_DENIED 5
#define ERROR_INVALID_HANDLE 6
#define ERROR_NOT_SUPPORTED 50
#define ERROR_INVALID_PARAMETER 87
#define ERROR_MOD_NOT_FOUND 126
#define ERROR_PROC_NOT_FOUND 127
#define ERROR_ALREADY_EXISTS 183
#define ERROR_INVALID_WINDOW_HANDLE 1400
#define ERROR_TLW_WITH_WSCHILD 1406
#define ERROR_CANNOT_FIND_WND_CLASS 1407
#define ERROR_CLASS_ALREADY_EXISTS 1410
#define ERROR_CLASS_DOES_NOT_EXIST 1411
#define ERROR_CLASS_HAS_WINDOWS 1412
#define ERROR_INVALID_INDEX 1413
#define ERROR_CONTROL_ID_NOT_FOUND 1421
#define ERROR_INVALID_MSGBOX_STYLE 1438
#define ERROR_INVALID_THREAD_ID 1444
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814

#define INFINITE 0xffffffff
#define WAIT_OBJECT_0 0x00000000
#define WAIT_TIMEOUT 258
#define WAIT_FAILED ((DWORD)0xffffffff)

#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

// Room for the stand-in's recursive lock; only the critical-section calls look inside.
typedef struct _RTL_CRITICAL_SECTION {
    alignas(void*) unsigned char Opaque[64];
} CRITICAL_SECTION, *LPCRITICAL_SECTION;

KVR_WIN32_API DWORD WINAPI GetLastError(void);
KVR_WIN32_API void WINAPI SetLastError(DWORD error);
KVR_WIN32_API DWORD WINAPI GetCurrentThreadId(void);
KVR_WIN32_API DWORD WINAPI GetTickCount(void);
KVR_WIN32_API void WINAPI Sleep(DWORD milliseconds);

// Unnamed events only: a name gives NULL and ERROR_NOT_SUPPORTED.
KVR_WIN32_API HANDLE WINAPI CreateEventA(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset,
                                         BOOL initialState, LPCSTR name);
KVR_WIN32_API BOOL WINAPI SetEvent(HANDLE event);
KVR_WIN32_API BOOL WINAPI ResetEvent(HANDLE event);
KVR_WIN32_API DWORD WINAPI WaitForSingleObject(HANDLE object, DWORD milliseconds);
KVR_WIN32_API BOOL WINAPI CloseHandle(HANDLE object);

KVR_WIN32_API void WINAPI InitializeCriticalSection(LPCRITICAL_SECTION section);
KVR_WIN32_API void WINAPI EnterCriticalSection(LPCRITICAL_SECTION section);
KVR_WIN32_API BOOL WINAPI TryEnterCriticalSection(LPCRITICAL_SECTION section);
KVR_WIN32_API void WINAPI LeaveCriticalSection(LPCRITICAL_SECTION section);
KVR_WIN32_API void WINAPI DeleteCriticalSection(LPCRITICAL_SECTION section);

// A module handle is the address the module is loaded at. GetModuleHandleA knows only NULL (the
// program itself). LoadLibraryA looks beside the program first, then where dlopen looks.
KVR_WIN32_API HMODULE WINAPI GetModuleHandleA(LPCSTR moduleName);
KVR_WIN32_API HMODULE WINAPI LoadLibraryA(LPCSTR fileName);
KVR_WIN32_API BOOL WINAPI FreeLibrary(HMODULE module);
KVR_WIN32_API FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR procName);

// The handle of the module that holds this address (code or data).
KVR_WIN32_API HINSTANCE KvrModuleHandleOf(const void* address);

// Plays the loader's part for a module: `KVR_DLL_ENTRY(DllMain);`, once in one source file of
// the module, calls DllMain with DLL_PROCESS_ATTACH when the module is loaded and with
// DLL_PROCESS_DETACH when it is unloaded, giving the module's handle. The calls come among the
// module's static constructors and destructors (on Windows they come after the constructors and
// before the destructors), so DllMain must not rely on statics of other files. Its result is not
// examined.
class KvrDllEntry {
public:
    typedef BOOL(WINAPI* Entry)(HINSTANCE, DWORD, LPVOID);
    explicit KvrDllEntry(Entry entry) : entry_(entry), module_(KvrModuleHandleOf(this)) {
        entry_(module_, DLL_PROCESS_ATTACH, nullptr);
    }
    ~KvrDllEntry() { entry_(module_, DLL_PROCESS_DETACH, nullptr); }
    KvrDllEntry(const KvrDllEntry&) = delete;
    KvrDllEntry& operator=(const KvrDllEntry&) = delete;

private:
    Entry entry_;
    HINSTANCE module_;
};

#define KVR_DLL_ENTRY(entry) static const KvrDllEntry kvrDllEntry(entry)
