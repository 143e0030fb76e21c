// Login: the library describes the device in its own record, moved into the host's.
#include <cstring>

#include "contract/vendor/tav_net_sdk.h"
#include "freshdev/login_moves.h"
#include "freshdev/quorvin_new_dev.h"

long CQuorvinNewDev::Quorvin_KvrNetLogin(char* address, unsigned short port, char* user,
                                         char* password, QUORVIN_KVR_NET_DEVICE_INFO* info) {
    if (info == nullptr) {
        return 0;
    }
    // Both records start clear, so a failed login never leaves an earlier device's data.
    std::memset(info, 0, sizeof(*info));
    TAV_NET_DEVICE_INFO device;
    std::memset(&device, 0, sizeof(device));
    long login = KvrNetLogin(address, port, user, password, &device);
    readLibraryRecord(kFreshdevLoginMoves, &device, info);
    info->dwDevKind = freshdevDeviceKind(device.byFamily133);
    return login;
}
