// The SkarnCore stand-in's state and its control API.
#include "standins/skarn/control.h"
#include "standins/common/control_definitions.h"
#include "standins/common/unload_owned.h"
#include "standins/skarn/service.h"

namespace {

// Library gets this table together with its element count, so a name added here is counted without
// a second edit.
const char* const kFunctions[] = {
    "SKC_Create",
    "SKC_SetCallback",
    "SKC_Login",
    "SKC_Logout",
    "SKC_StartPlay",
    "SKC_StopPlay",
    "SKC_GetCamList",
    "SKC_CreateDataPipe",
    "SKC_ReleaseDataPipe",
    "SKC_DataPipeSend",
    "SKC_PlayerSetAudioState",
    "SKC_PlayerSetVolume",
    "SKC_PlayerGetVolume",
    "SKC_PTZCtrl",
    "SKC_Release",
};

// The notifier carries every instance's events; the service hands each to its instance.
void deliverEvent(long core, long code, char* data, unsigned long length) {
    skarnService().deliver(core, code, data, length);
}

// The service goes first (the later owner is destroyed first), and ends the library's thread
// before it goes: that thread delivers through the service.
UnloadOwned<Library> ownedLibrary;
UnloadOwned<SkarnService> ownedService;

} // namespace

Library& standinLibrary() {
    return ownedLibrary.get([] {
        Library* library = new Library("SkarnCore", Generation::None, kFunctions,
                                       sizeof kFunctions / sizeof kFunctions[0]);
        library->notifier.setFunction(deliverEvent);
        return library;
    });
}

SkarnService& skarnService() {
    return ownedService.get([] { return new SkarnService(standinLibrary()); });
}

KVR_STANDIN_SHARED_CONTROL_FUNCTIONS(KVR_STANDIN_DEFINE_CONTROL, SkarnCoreCtl)

// The shared world rows, and the service's sessions with them.
KVR_STANDIN_CONTROL_LINKAGE void SkarnCoreCtl_Reset(void) {
    controlReset(standinLibrary());
    // Leaves instances_ and nextInstance_ alone, which is why old handles and their event
    // functions keep working after a reset.
    skarnService().restart();
}

KVR_STANDIN_CONTROL_LINKAGE int SkarnCoreCtl_LoadWorld(const char* path) {
    const int loaded = controlLoadWorld(standinLibrary(), path);
    // A load that fails leaves logins, live views and pipes untouched; they end only once the load
    // has reported success.
    if (loaded) {
        skarnService().endSessions();
    }
    return loaded;
}

KVR_STANDIN_CONTROL_LINKAGE int SkarnCoreCtl_LoadWorldText(const char* text) {
    const int loaded = controlLoadWorldText(standinLibrary(), text);
    if (loaded) {
        skarnService().endSessions();
    }
    return loaded;
}

KVR_STANDIN_CONTROL_LINKAGE void SkarnCoreCtl_SetAnswerDelay(unsigned int delayMs) {
    // Reaches only answers scheduled from now on: each outcome copies the delay when it is made.
    skarnService().setAnswerDelay(delayMs);
}

KVR_STANDIN_CONTROL_LINKAGE int SkarnCoreCtl_QueueAnswer(const char* function, int eventCode,
                                                         unsigned int delayMs) {
    // The null test must come first, because queueAnswer takes a std::string and building one from
    // a null pointer is undefined.
    return function != nullptr && skarnService().queueAnswer(function, eventCode, delayMs);
}

KVR_STANDIN_CONTROL_LINKAGE int SkarnCoreCtl_RaiseEvent(int core, int code, const void* data,
                                                        int length, unsigned int delayMs) {
    return skarnService().raiseEvent(core, code, data, length, delayMs);
}

KVR_STANDIN_CONTROL_LINKAGE int SkarnCoreCtl_PushAlarm(int core, const char* key,
                                                       const void* body48, unsigned int delayMs) {
    return skarnService().pushAlarm(core, key, body48, delayMs);
}

KVR_STANDIN_CONTROL_LINKAGE int SkarnCoreCtl_RunInside(const char* function,
                                                       SkarnInsideAction action, void* context) {
    if (function == nullptr || action == nullptr) {
        return 0;
    }
    skarnService().runInside(function, action, context);
    return 1;
}

KVR_STANDIN_CONTROL_LINKAGE int SkarnCoreCtl_LastInstance(void) {
    return skarnService().lastInstance();
}
