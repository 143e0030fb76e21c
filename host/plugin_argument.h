// A plug-in as the user names it on kvrhost's command line: a name or a path alike.
#pragma once

#include <string>

// "freshdev" names the plug-in in `folder` (libfreshdev.so or freshdev.dll there); anything
// with a folder separator or a library suffix is a path and is taken as it is.
std::string pluginPath(const std::string& nameOrPath, const std::string& folder);
