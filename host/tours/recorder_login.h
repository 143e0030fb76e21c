// The demo's login to a recorder through a plug-in, with the account from the settings.
#pragma once

#include <string>

#include "contract/interface/host_records.h"

class DevicePlugin;
class LoadedPlugin;
struct RecorderAccount;

// Logs in and prints one line with the handle (and the plug-in's error code when it failed);
// returns the handle, above 0 on success. The password is never printed.
long logIn(DevicePlugin& plugin, const RecorderAccount& account, QUORVIN_KVR_NET_DEVICE_INFO* info);

// A tour's start: prints the loaded plug-in's heading, registers the host callback and logs in;
// returns the handle, or 0 or less when the tour cannot go on.
long beginTour(const char* label, LoadedPlugin& loaded, const std::string& pluginPath,
               const RecorderAccount& account, QUORVIN_KVR_NET_DEVICE_INFO* info);
