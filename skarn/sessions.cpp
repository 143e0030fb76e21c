// Login, camera list, live view, audio, volume and PTZ: single core calls, their results turned
// into the host's convention, and the two that wait for the core's answer.
#include <cstring>
#include <string>

#include "contract/host_messages.h"
#include "contract/skarn_core.h"
#include "skarn/event_tables.h"
#include "skarn/ptz_codes.h"
#include "skarn/request.h"
#include "skarn/settings.h"
#include "skarn/skarn_sdk.h"
#include "skarn/terminated_text.h"

namespace {

constexpr uint32_t kAnswerWaitMs = 5000;
constexpr int kLoginMode = 1;
constexpr const char* kCoreVersion = "3.0.0.0";

// The core answers 0 for success; the host expects 1.
int hostResult(int coreResult) {
    return coreResult == 0 ? 1 : 0;
}

} // namespace

long CSkarnSdk::Quorvin_KvrNetLogin(char* address, unsigned short port, char* user, char* password,
                                    QUORVIN_KVR_NET_DEVICE_INFO* info) {
    if (info == nullptr) {
        return -1;
    }
    std::memset(info, 0, sizeof(*info));
    SkarnRequest request(*this, kSkarnLoginAnswer);
    // A session still open is ended first; one that will not end blocks the new login.
    if (__atomic_load_n(&loggedIn, __ATOMIC_ACQUIRE) == 1 && Quorvin_KvrNetLogout(0, 0) == 0) {
        return -1;
    }
    const std::string server = address != nullptr ? address : defaultCloudServer();
    const int serverPort = address != nullptr ? int(port) : kDefaultCloudPort;
    const int login = SKC_Login(coreHandle, server.c_str(), serverPort, kLoginMode, "", user,
                                password, kCoreVersion);
    info->dwDevKind = uint32_t(KVR_NET_HANDLE_P2P);
    if (!request.waitForAnswer(kAnswerWaitMs) || request.answerCode() != kLoginSucceeded) {
        return -1;
    }
    __atomic_store_n(&loggedIn, 1, __ATOMIC_RELEASE);
    return login;
}

// A logout the core refuses leaves the object logged in: the next login tries once more.
int CSkarnSdk::Quorvin_KvrNetLogout(long, int) {
    const int result = hostResult(SKC_Logout(coreHandle));
    if (result == 1) {
        __atomic_store_n(&loggedIn, 0, __ATOMIC_RELEASE);
    }
    return result;
}

// The preview record names the camera; its first word and stream flag are not read. The core
// reads the camera's text to its terminator, so it gets a terminated copy of the field.
long CSkarnSdk::Quorvin_KvrNetRealPlay(long, QUORVIN_KVR_NET_PREVIEW* preview) {
    if (preview == nullptr) {
        return -1;
    }
    const TerminatedText camera(preview->szText16);
    return SKC_StartPlay(coreHandle, int(preview->dwValue12), camera.c_str(),
                         int(preview->dwValue80), "", preview->byData84);
}

int CSkarnSdk::Quorvin_KvrNetStopRealPlay(long realPlay) {
    return hostResult(SKC_StopPlay(coreHandle, int(realPlay)));
}

const char* CSkarnSdk::Quorvin_KvrNetGetRemoteDevList() {
    SkarnRequest request(*this, kSkarnCameraListAnswer);
    SKC_GetCamList(coreHandle);
    if (!request.waitForAnswer(kAnswerWaitMs) || request.answerCode() != kCameraListDelivered) {
        return nullptr;
    }
    return __atomic_load_n(&camListText, __ATOMIC_ACQUIRE);
}

int CSkarnSdk::Quorvin_KvrNetOpenSound(long realPlay) {
    return hostResult(SKC_PlayerSetAudioState(coreHandle, int(realPlay), 1));
}

int CSkarnSdk::Quorvin_KvrNetCloseSound(long realPlay) {
    return hostResult(SKC_PlayerSetAudioState(coreHandle, int(realPlay), 0));
}

int CSkarnSdk::Quorvin_KvrNetSetVolume(long realPlay, long, long volume) {
    return hostResult(SKC_PlayerSetVolume(coreHandle, int(realPlay), int(volume)));
}

int CSkarnSdk::Quorvin_KvrNetGetVolume(long realPlay, long* left, long* right) {
    if (left == nullptr || right == nullptr) {
        return 0;
    }
    const int level = SKC_PlayerGetVolume(coreHandle, int(realPlay));
    if (level < 0 || level > 100) {
        return 0;
    }
    *left = level;
    *right = level;
    return 1;
}

int CSkarnSdk::Quorvin_KvrNetRealPTZControlWithSpeed(long realPlay, unsigned long command, int stop,
                                                     unsigned long speed) {
    const int coreCommand = corePtzCommand(uint32_t(command), stop);
    if (coreCommand >= 0) {
        SKC_PTZCtrl(coreHandle, int(realPlay), coreCommand, int(speed));
    }
    return 0;
}
