#include "host/plugin_argument.h"

#include "host/plugin_loader.h"

namespace {

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool looksLikePath(const std::string& argument) {
    return argument.find_first_of("/\\") != std::string::npos || endsWith(argument, ".so") ||
           endsWith(argument, ".dll");
}

} // namespace

std::string pluginPath(const std::string& nameOrPath, const std::string& folder) {
    if (looksLikePath(nameOrPath)) {
        return nameOrPath;
    }
    return folder + "/" + pluginFileName(nameOrPath);
}
