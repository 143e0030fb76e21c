#include "host/tours/recorder_login.h"

#include <cstdio>
#include <string>
#include <vector>

#include "contract/interface/device_plugin.h"
#include "host/plugin_loader.h"
#include "host/tours/demo_settings.h"
#include "host/tours/received_messages.h"
#include "host/tours/record_text.h"

namespace {} // namespace

long logIn(DevicePlugin& plugin, const RecorderAccount& account,
           QUORVIN_KVR_NET_DEVICE_INFO* info) {
    std::vector<char> address = writableCopy(account.address);
    std::vector<char> user = writableCopy(account.user);
    std::vector<char> password = writableCopy(account.password);
    const long login = plugin.Quorvin_KvrNetLogin(address.data(), account.port, user.data(),
                                                  password.data(), info);
    std::printf("Login to %s:%u as %s: handle %ld", account.address.c_str(), account.port,
                account.user.c_str(), login);
    if (login <= 0) {
        std::printf(", failed with code %lu\n", plugin.Quorvin_KvrNetGetLastError());
    } else {
        std::printf("\n");
    }
    return login;
}

long beginTour(const char* label, LoadedPlugin& loaded, const std::string& pluginPath,
               const RecorderAccount& account, QUORVIN_KVR_NET_DEVICE_INFO* info) {
    if (!loaded.ok()) {
        std::fprintf(stderr, "kvrhost: %s\n", loaded.error().c_str());
        return 0;
    }
    DevicePlugin& plugin = loaded.plugin();
    std::printf("== %s: class %s, loaded from %s\n", label, loaded.className().c_str(),
                pluginPath.c_str());
    std::printf("   sub-streams supported: %s\n\n", plugin.IsSurportSubStream() ? "yes" : "no");
    plugin.Quorvin_KvrNetSetCallback(receiveMessage);
    return logIn(plugin, account, info);
}
