// CSkarnSdk as a host built with Microsoft's compiler imports it; skarn.def gives each function
// its decorated name.
#include "contract/plugin_kit/msvc_exports.h"
#include "skarn/skarn_sdk.h"

KVR_MSVC_CONSTRUCTOR(CSkarnSdk)
KVR_MSVC_DESTRUCTOR(CSkarnSdk)
KVR_MSVC_METHOD(CSkarnSdk, int, Callback,
                (CSkarnSdk * self, long user, int event, int value1, int value2, const char* data,
                 int length),
                (user, event, value1, value2, data, length))
KVR_MSVC_METHOD(CSkarnSdk, long, CreateDataPipe,
                (CSkarnSdk * self, const char* peerId, int value, const char* text,
                 const char* service),
                (peerId, value, text, service))
KVR_MSVC_METHOD(CSkarnSdk, void, DestroyDataPipe, (CSkarnSdk * self, DATAPIPE* entry), (entry))
KVR_MSVC_METHOD(CSkarnSdk, void, DataPipeSend,
                (CSkarnSdk * self, long pipe, const char* buffer, int length),
                (pipe, buffer, length))

// The overloads with texts not const, as the class is declared to hosts (the const forms stay
// for hosts built against them).
extern "C" KVR_THISCALL long CSkarnSdk_CreateDataPipeText(CSkarnSdk* self, char* peerId, int value,
                                                          char* text, char* service) {
    return self->CreateDataPipe(peerId, value, text, service);
}

extern "C" KVR_THISCALL void CSkarnSdk_DataPipeSendText(CSkarnSdk* self, long pipe, char* buffer,
                                                        int length) {
    self->DataPipeSend(pipe, buffer, length);
}
