// Command pipes: opening one and waiting for the core to confirm it, sending on it, and finding
// the pipe a camera command goes over.
#include <cstring>

#include "contract/engine/bounded_text.h"
#include "contract/vendor/skarn_core.h"
#include "skarn/event_tables.h"
#include "skarn/pipe_registry.h"
#include "skarn/request.h"
#include "skarn/skarn_sdk.h"
#include "skarn/terminated_text.h"

namespace {

constexpr uint32_t kPipeOpenWaitMs = 10000;

// The caller names the service: the camera commands open the command service. (Handing the
// core one fixed name instead would drop the argument that says which service is wanted.)
constexpr const char* kCommandService = "IPCCMP";

} // namespace

long CSkarnSdk::CreateDataPipe(const char* peerId, int, const char* text, const char* service) {
    SkarnRequest request(*this, kSkarnPipeOpenAnswer);
    const long pipe = SKC_CreateDataPipe(coreHandle, int(kPipeDataEvent), peerId, 0, text, service);
    if (!request.waitForAnswer(kPipeOpenWaitMs) || request.answerCode() != kPipeOpened) {
        return -1;
    }
    return pipe;
}

long CSkarnSdk::CreateDataPipe(char* peerId, int value, char* text, char* service) {
    return CreateDataPipe(static_cast<const char*>(peerId), value, static_cast<const char*>(text),
                          static_cast<const char*>(service));
}

void CSkarnSdk::DestroyDataPipe(DATAPIPE* entry) {
    if (entry == nullptr) {
        return;
    }
    SKC_ReleaseDataPipe(coreHandle, int(entry->hPipe));
    skarnPipeRegistry().Remove(entry);
}

void CSkarnSdk::DataPipeSend(long pipe, const char* buffer, int length) {
    SKC_DataPipeSend(coreHandle, int(pipe), buffer, length);
}

void CSkarnSdk::DataPipeSend(long pipe, char* buffer, int length) {
    DataPipeSend(pipe, static_cast<const char*>(buffer), length);
}

// The caller has checked that the key fits the registry's key field.
long CSkarnSdk::AcquireCommandPipe(const QUORVIN_DEVICEINFO& device) {
    DataPipeRegistry& registry = skarnPipeRegistry();
    char key[sizeof(DATAPIPE::szKey)];
    copyBoundedText(key, device.szDevKey, sizeof(key));
    long pipe = 0;
    if (registry.FindPipe(key, pipe)) {
        return pipe;
    }
    // Every pipe to another device is closed and forgotten before the new one is opened.
    for (size_t i = 0; i < registry.Count(); ++i) {
        if (registry.PipeAt(i, pipe)) {
            SKC_ReleaseDataPipe(coreHandle, int(pipe));
        }
    }
    registry.Clear();
    const TerminatedText peer(device.szPeerId); // the core reads it to its terminator
    pipe = CreateDataPipe(peer.c_str(), 0, "", kCommandService);
    if (pipe == -1) {
        return -1;
    }
    DATAPIPE* entry = new DATAPIPE;
    std::memcpy(entry->szKey, key, sizeof(entry->szKey));
    entry->hPipe = pipe;
    registry.Add(entry);
    return pipe;
}
