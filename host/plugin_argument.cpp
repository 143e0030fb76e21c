#include "host/plugin_argument.h"

#include "host/plugin_loader.h"

#include <cstdio>

namespace {

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool looksLikePath(const std::string& argument) {
    return argument.find_first_of("/\\") != std::string::npos || endsWith(argument, ".so") ||
           endsWith(argument, ".dll");
}

bool fileExists(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return false;
    }
    std::fclose(file);
    return true;
}

} // namespace

std::string pluginPath(const std::string& nameOrPath, const std::string& folder) {
    if (looksLikePath(nameOrPath)) {
        return nameOrPath;
    }
    return folder + "/" + pluginFileName(nameOrPath);
}

std::string defaultPluginFolder(const std::string& toolDirectory,
                                const std::string& installedFolder) {
    for (const char* name : {"freshdev", "legacydev", "skarn"}) {
        if (fileExists(toolDirectory + "/" + pluginFileName(name))) {
            return toolDirectory;
        }
    }
    return toolDirectory + "/" + installedFolder;
}
