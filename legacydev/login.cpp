// Login re-packs the library's device description; logout ends what the login's configuration
// caches kept.
#include <cstring>

#include "contract/vendor/kvr_net_sdk.h"
#include "legacydev/config_caches.h"
#include "legacydev/login_moves.h"
#include "legacydev/quorvin_old_dev.h"

namespace {

// What KvrNetLogin returns when it grants no session.
constexpr long kLoginRefused = -1;

} // namespace

long CQuorvinOldDev::Quorvin_KvrNetLogin(char* address, unsigned short port, char* user,
                                         char* password, QUORVIN_KVR_NET_DEVICE_INFO* info) {
    if (info == nullptr) {
        return 0;
    }
    std::memset(info, 0, sizeof(*info));
    KVR_OLD_DEVICE_INFO device;
    std::memset(&device, 0, sizeof(device));
    long login = KvrNetLogin(address, port, user, password, &device);
    readLibraryRecord(kLegacydevLoginMoves, &device, info);
    info->dwDevKind = kOldDeviceKind;
    // A new session under this number: nothing an earlier one kept is the recorder's now.
    if (login != kLoginRefused) {
        legacydevConfigCaches().openLogin(login);
    }
    return login;
}

int CQuorvinOldDev::Quorvin_KvrNetLogout(long login, int) {
    const int result = KvrNetLogout(login);
    // A session that ended takes its configuration caches along; one still open keeps them.
    if (result != 0) {
        legacydevConfigCaches().dropLogin(login);
    }
    return result;
}
