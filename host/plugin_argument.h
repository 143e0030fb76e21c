// A plug-in as the user names it on kvrhost's command line: a name or a path alike.
#pragma once

#include <string>

// "freshdev" names the plug-in in `folder` (libfreshdev.so or freshdev.dll there); anything
// with a folder separator or a library suffix is a path and is taken as it is.
std::string pluginPath(const std::string& nameOrPath, const std::string& folder);

// Where plug-ins given by name are found by default: beside the tool when they are there (the
// build folder), otherwise in `installedFolder`, relative to the tool (the installed layout,
// where the tool lies among the simulators).
std::string defaultPluginFolder(const std::string& toolDirectory,
                                const std::string& installedFolder);
