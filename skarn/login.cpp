// Login, logout and the camera list: the two that wait for the core's answer, and the logout
// whose result decides whether the session ended.
#include <cstring>
#include <string>

#include "contract/interface/host_messages.h"
#include "contract/vendor/skarn_core.h"
#include "skarn/core_result.h"
#include "skarn/event_tables.h"
#include "skarn/request.h"
#include "skarn/settings.h"
#include "skarn/skarn_sdk.h"

namespace {

constexpr uint32_t kAnswerWaitMs = 5000;
constexpr int kLoginMode = 1;
constexpr const char* kCoreVersion = "3.0.0.0";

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

const char* CSkarnSdk::Quorvin_KvrNetGetRemoteDevList() {
    SkarnRequest request(*this, kSkarnCameraListAnswer);
    SKC_GetCamList(coreHandle);
    if (!request.waitForAnswer(kAnswerWaitMs) || request.answerCode() != kCameraListDelivered) {
        return nullptr;
    }
    return __atomic_load_n(&camListText, __ATOMIC_ACQUIRE);
}
