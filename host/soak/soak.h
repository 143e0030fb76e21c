// kvrhost soak: runs plug-ins in one process for a while, host threads issuing mixed operations
// while stand-in threads raise events, and reports what the host callback received.
#pragma once

#include <string>
#include <vector>

#include "host/tours/demo_settings.h"

struct SoakOptions {
    int seconds = 10;
    // Names (freshdev, legacydev, skarn) or paths of plug-ins; empty: all three.
    std::vector<std::string> plugins;
    // Where named plug-ins are found; empty: beside kvrhost.
    std::string pluginDirectory;
    // The accounts to log in with; empty: demo.ini beside kvrhost.
    std::string settingsFile;
};

// The accounts of the settings file, one per device family, and the camera to check.
struct SoakSettings {
    RecorderAccount newRecorder;
    RecorderAccount oldRecorder;
    RecorderAccount cloud;
    CloudCameraSettings camera;
};

// The longest soak a command line may ask for: a week.
constexpr int kLongestSoakSeconds = 7 * 24 * 3600;

// Runs the soak and prints its report: 0 when every event raised arrived once and intact and
// every operation succeeded, 1 otherwise or when the soak cannot start.
int runSoak(const SoakOptions& options);
