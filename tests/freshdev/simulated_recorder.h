// Logging in to the first new-generation recorder of the stand-ins' default world.
#pragma once

#include "contract/interface/device_plugin.h"

// The login handle; 0 or less when the world refused.
inline long loginToSimulatedRecorder(DevicePlugin& plugin) {
    char address[] = "192.168.10.20";
    char user[] = "admin";
    char password[] = "admin-test-pass";
    QUORVIN_KVR_NET_DEVICE_INFO info;
    return plugin.Quorvin_KvrNetLogin(address, 8000, user, password, &info);
}
