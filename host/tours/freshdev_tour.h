// The demo's tour of freshdev against a simulated new-generation recorder.
#pragma once

#include <string>

struct RecorderAccount;

// Returns false when the plug-in could not be loaded or driven.
bool tourFreshdev(const std::string& pluginPath, const RecorderAccount& account);
