// The demo's tour of legacydev against a simulated old-generation recorder.
#pragma once

#include <string>

struct RecorderAccount;

// Returns false when the plug-in could not be loaded or driven.
bool tourLegacydev(const std::string& pluginPath, const RecorderAccount& account);
