// The exported class: lifetime, the event dispatcher's entry and the fixed answers.
#include "skarn/skarn_sdk.h"

#include <cstring>

#include "contract/plugin_kit/fixed_answers.h"
#include "contract/vendor/skarn_core.h"
#include "skarn/pipe_registry.h"
#include "skarn/process_state.h"

CSkarnSdk::CSkarnSdk()
    : hostCallback(nullptr), coreHandle(0), requestEvent(nullptr), lastStatus(0),
      camListText(nullptr), loggedIn(0), askedYear(0), askedMonth(0), eventsInside(0) {
    std::memset(&replyRecord, 0, sizeof(replyRecord));
    std::memset(answerWindow, 0, sizeof(answerWindow));
    std::memset(answerCode, 0, sizeof(answerCode));
    std::memset(answerOwed, 0, sizeof(answerOwed));
    std::memset(askedKey, 0, sizeof(askedKey));
    InitializeCriticalSection(&requestLock);
    InitializeCriticalSection(&replyLock);
    coreHandle = SKC_Create();
    SKC_SetCallback(coreHandle, OnCoreEvent, this);
    requestEvent = CreateEventA(nullptr, FALSE, TRUE, nullptr);
    skarnProcess().instance.occupy(this);
}

CSkarnSdk::~CSkarnSdk() {
    DataPipeRegistry& registry = skarnPipeRegistry();
    long pipe = 0;
    for (size_t i = 0; i < registry.Count(); ++i) {
        if (registry.PipeAt(i, pipe)) {
            SKC_ReleaseDataPipe(coreHandle, int(pipe));
        }
    }
    registry.Clear();
    // The core's release waits out its running events; events of other cores that found this
    // object are waited out below, and none of any other object. Only then is anything an event
    // touches freed.
    if (coreHandle != 0) {
        SKC_Release(coreHandle);
        coreHandle = 0;
    }
    skarnProcess().instance.vacate(this);
    SkarnDeliveries::waitOut(*this);
    CloseHandle(requestEvent);
    DeleteCriticalSection(&replyLock);
    DeleteCriticalSection(&requestLock);
}

KVR_DEFINE_OPERATION_BOXES(CSkarnSdk)

void CSkarnSdk::Quorvin_KvrCleanUp() {}

// These three answer 0 here, not the interface's -1.
long CSkarnSdk::Quorvin_KvrPlayConvertToAviFile(char*, char*) {
    return 0;
}

long CSkarnSdk::Quorvin_KvrPlayGetConvertAviFilePos(long) {
    return 0;
}

long CSkarnSdk::Quorvin_KvrPlayOpenFile(char*, HWND) {
    return 0;
}

float CSkarnSdk::Quorvin_KvrPlayGetPosition(long) {
    return 0.0f;
}

unsigned long CSkarnSdk::Quorvin_KvrNetGetLastError() {
    // The latest status the dispatcher stored, not necessarily an error: after a successful login
    // it can be 0x10001.
    return __atomic_load_n(&lastStatus, __ATOMIC_ACQUIRE);
}

int CSkarnSdk::Quorvin_KvrNetSetCallback(MessageCallBack callback) {
    // Atomic because alarm pushes load the pointer while events are being delivered. Setting null
    // stops the pushes from being forwarded.
    __atomic_store_n(&hostCallback, callback, __ATOMIC_RELEASE);
    return 0;
}

KVR_DEFINE_NO_PROVIDER_TABLES(CSkarnSdk)

int CSkarnSdk::IsSurportSubStream() {
    return 1;
}
