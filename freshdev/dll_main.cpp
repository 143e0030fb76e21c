// The library load notification gives freshdev the module handle its relay dialog comes from.
#include "freshdev/process_state.h"
#include "platform/win32.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        freshdevProcess().module = module;
    }
    return TRUE;
}

KVR_DLL_ENTRY(DllMain);
