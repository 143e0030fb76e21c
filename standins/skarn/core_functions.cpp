// SkarnCore: every function logs its call, then answers from the script or the simulated
// service.
#include "contract/vendor/skarn_core.h"
#include "standins/common/net_calls.h"
#include "standins/common/plain_call.h"
#include "standins/skarn/service.h"

namespace {

template <typename WorldAnswer> int answerCall(CallRecord call, WorldAnswer worldAnswer) {
    const char* function = call.function;
    Answer answer = beginCall(standinLibrary(), std::move(call));
    skarnService().runQueuedInside(function);
    return scriptedOr<int>(answer, worldAnswer);
}

} // namespace

SDK_API int SDK_CALL SKC_Create() {
    // A scripted result creates no instance, so a scripted handle is unknown to the service unless
    // it happens to equal one created earlier.
    return answerCall(CallRecord{"SKC_Create", {}, {}}, [] { return skarnService().create(); });
}

// Turns the service's bool into the API's convention: 0 when the function was set, -1 for an
// unknown instance.
SDK_API int SDK_CALL SKC_SetCallback(int core, SkarnEventFunc func, void* user) {
    return answerCall(CallRecord{"SKC_SetCallback", loggedArgs(core, func, user), {}},
                      [&] { return skarnService().setCallback(core, func, user) ? 0 : kFailed; });
}

SDK_API int SDK_CALL SKC_Login(int core, const char* server, int port, int mode, const char* token,
                               const char* user, const char* password, const char* version) {
    // The mode, token and version are logged but play no part in the answer; server, port, user
    // and password decide it.
    CallRecord call{
        "SKC_Login", loggedArgs(core, server, port, mode, token, user, password, version), {}};
    call.addText("server", server, kLoggedTextLimit);
    call.addText("token", token, kLoggedTextLimit);
    call.addText("user", user, kLoggedTextLimit);
    call.addPresence("password", password);
    call.addText("version", version, kLoggedTextLimit);
    return answerCall(std::move(call),
                      [&] { return skarnService().login(core, server, port, user, password); });
}

// Gives 0 when a login was ended and 1 when there was none to end or the instance is unknown.
SDK_API int SDK_CALL SKC_Logout(int core) {
    return answerCall(CallRecord{"SKC_Logout", loggedArgs(core), {}},
                      [&] { return skarnService().logout(core); });
}

// Only the instance and text decide the result: text must be the peer of a camera in the world.
// The other arguments go to the log.
SDK_API int SDK_CALL SKC_StartPlay(int core, int channel, const char* text, int value,
                                   const char* option, void* data) {
    CallRecord call{"SKC_StartPlay", loggedArgs(core, channel, text, value, option, data), {}};
    call.addText("text", text, kLoggedTextLimit);
    call.addText("option", option, kLoggedTextLimit);
    return answerCall(std::move(call), [&] { return skarnService().startPlay(core, text); });
}

// The first stop of a live view gives 0; a second stop of the same handle gives 1, since the view
// is gone by then.
SDK_API int SDK_CALL SKC_StopPlay(int core, int live) {
    return answerCall(CallRecord{"SKC_StopPlay", loggedArgs(core, live), {}},
                      [&] { return skarnService().stopPlay(core, live); });
}

// A 0 here says only that the request was taken. The list itself comes later with event 69636,
// unless a queued answer changes or drops it.
SDK_API int SDK_CALL SKC_GetCamList(int core) {
    return answerCall(CallRecord{"SKC_GetCamList", loggedArgs(core), {}},
                      [&] { return skarnService().requestCameraList(core); });
}

// The handle comes back whether or not the pipe will open; the later event tells which. Kind,
// flags and text are only logged.
SDK_API int SDK_CALL SKC_CreateDataPipe(int core, int kind, const char* peerId, int flags,
                                        const char* text, const char* service) {
    CallRecord call{"SKC_CreateDataPipe", loggedArgs(core, kind, peerId, flags, text, service), {}};
    call.addText("peer", peerId, kLoggedTextLimit);
    call.addText("text", text, kLoggedTextLimit);
    call.addText("service", service, kLoggedTextLimit);
    return answerCall(std::move(call),
                      [&] { return skarnService().createPipe(core, peerId, service); });
}

SDK_API int SDK_CALL SKC_ReleaseDataPipe(int core, int pipe) {
    return answerCall(CallRecord{"SKC_ReleaseDataPipe", loggedArgs(core, pipe), {}},
                      [&] { return skarnService().releasePipe(core, pipe); });
}

SDK_API int SDK_CALL SKC_DataPipeSend(int core, int pipe, const char* buffer, int length) {
    // A negative length counts as 0. Converted directly, -1 would become the largest size_t and
    // the log would read far past the buffer.
    const size_t size = length > 0 ? size_t(length) : 0;
    CallRecord call{"SKC_DataPipeSend", loggedArgs(core, pipe, buffer, length), {}};
    // With a null buffer the record has no "message" entry at all, which a test can tell apart
    // from an empty message.
    if (buffer != nullptr) {
        call.addBytes("message", buffer, size);
    }
    return answerCall(std::move(call), [&] {
        return skarnService().send(core, pipe, reinterpret_cast<const uint8_t*>(buffer), size);
    });
}

// Any nonzero value of on switches the sound on; the service stores it as a bool.
SDK_API int SDK_CALL SKC_PlayerSetAudioState(int core, int live, int on) {
    return answerCall(CallRecord{"SKC_PlayerSetAudioState", loggedArgs(core, live, on), {}},
                      [&] { return skarnService().setAudio(core, live, on); });
}

// A volume outside 0 to 100 gives 1, the same result as an unknown live view, and the old volume
// stays.
SDK_API int SDK_CALL SKC_PlayerSetVolume(int core, int live, int volume) {
    return answerCall(CallRecord{"SKC_PlayerSetVolume", loggedArgs(core, live, volume), {}},
                      [&] { return skarnService().setVolume(core, live, volume); });
}

// An unknown live view gives -1 here, not the 1 of the setters, because 1 is a valid volume.
SDK_API int SDK_CALL SKC_PlayerGetVolume(int core, int live) {
    return answerCall(CallRecord{"SKC_PlayerGetVolume", loggedArgs(core, live), {}},
                      [&] { return skarnService().volume(core, live); });
}

// The call log is the record of PTZ commands; the simulated cameras do not move.
SDK_API int SDK_CALL SKC_PTZCtrl(int core, int live, int command, int speed) {
    return answerCall(CallRecord{"SKC_PTZCtrl", loggedArgs(core, live, command, speed), {}},
                      [] { return 0; });
}

// May block: the service waits for an event of this instance that is running on another thread.
SDK_API int SDK_CALL SKC_Release(int core) {
    return answerCall(CallRecord{"SKC_Release", loggedArgs(core), {}},
                      [&] { return skarnService().release(core) ? 0 : kFailed; });
}
