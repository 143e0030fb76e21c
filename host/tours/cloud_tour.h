// The demo's tour of skarn against the simulated cloud service and its cameras.
#pragma once

#include <string>

struct CloudCameraSettings;
struct RecorderAccount;

// Returns false when the plug-in could not be loaded or a step failed.
bool tourCloud(const std::string& pluginPath, const RecorderAccount& account,
               const CloudCameraSettings& camera);
