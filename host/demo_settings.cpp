#include "host/demo_settings.h"

#include <cstdlib>
#include <fstream>

namespace {

std::string trimmed(const std::string& text) {
    const size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) {
        return "";
    }
    const size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

} // namespace

bool readRecorderAccount(const std::string& path, const std::string& section,
                         RecorderAccount* account, std::string* reason) {
    std::ifstream file(path);
    if (!file) {
        *reason = "cannot read " + path;
        return false;
    }
    std::string line;
    bool inSection = false;
    while (std::getline(file, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line[0] == '[') {
            inSection = line == "[" + section + "]";
            continue;
        }
        const size_t equals = line.find('=');
        if (!inSection || equals == std::string::npos) {
            continue;
        }
        const std::string key = trimmed(line.substr(0, equals));
        const std::string value = trimmed(line.substr(equals + 1));
        if (key == "address") {
            account->address = value;
        } else if (key == "port") {
            char* end = nullptr;
            const unsigned long port = std::strtoul(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || port > 65535) {
                *reason = path + ": port must be a number from 0 to 65535";
                return false;
            }
            account->port = static_cast<unsigned short>(port);
        } else if (key == "user") {
            account->user = value;
        } else if (key == "password") {
            account->password = value;
        }
    }
    if (account->address.empty() || account->user.empty()) {
        *reason = path + " has no [" + section + "] address and user";
        return false;
    }
    return true;
}
