// freshdev as a module: the factory a host that loads it by path resolves, and the library load
// notification, which gives the relay dialog the module it comes from.
#include "contract/plugin_kit/plugin_factory.h"
#include "freshdev/process_state.h"
#include "freshdev/quorvin_new_dev.h"
#include "platform/win32.h"

KVR_DEFINE_PLUGIN_FACTORY(CQuorvinNewDev)

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        freshdevProcess().module = module;
    }
    return TRUE;
}

KVR_DLL_ENTRY(DllMain);
