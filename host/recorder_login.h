// The demo's login to a recorder through a plug-in, with the account from the settings.
#pragma once

#include "contract/host_records.h"

class DevicePlugin;
struct RecorderAccount;

// Logs in and prints one line with the handle (and the plug-in's error code when it failed);
// returns the handle, above 0 on success. The password is never printed.
long logIn(DevicePlugin& plugin, const RecorderAccount& account, QUORVIN_KVR_NET_DEVICE_INFO* info);
