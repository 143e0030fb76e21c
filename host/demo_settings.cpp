/*
 * Reads the demo's accounts from an ini-style file. Each public reader opens the file anew,
 * gathers the lines of its one section into a map and then checks the fields it needs. The first
 * failure writes the reason and ends the read. Fields are stored as they are accepted, so after a
 * false return the caller's struct may be partly filled.
 */
#include "host/demo_settings.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

namespace {

using Section = std::map<std::string, std::string>;

// The carriage return is in the set so that a file with Windows line ends reads the same. Text of
// blanks alone needs the early return: substr at npos would throw.
std::string trimmed(const std::string& text) {
    const size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) {
        return "";
    }
    const size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// The key = value lines of one [section]; a key given twice keeps its last value.
bool readSection(const std::string& path, const std::string& name, Section* section,
                 std::string* reason) {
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
            // The whole trimmed line must match, so "[cloud] x" opens no section. Any other header
            // ends the current one, and a section that appears twice is merged.
            inSection = line == "[" + name + "]";
            continue;
        }
        // Splits at the first '=' only: "password = a=b" gives the value "a=b".
        const size_t equals = line.find('=');
        if (inSection && equals != std::string::npos) {
            (*section)[trimmed(line.substr(0, equals))] = trimmed(line.substr(equals + 1));
        }
    }
    // A section that is absent still counts as read; the map stays empty and the caller reports
    // the missing keys.
    return true;
}

std::string valueOf(const Section& section, const std::string& key) {
    const auto found = section.find(key);
    return found != section.end() ? found->second : "";
}

bool readPort(const std::string& path, const Section& section, unsigned short* port,
              std::string* reason) {
    // Without a port line the port keeps the value it had, 0 in a fresh RecorderAccount.
    if (section.count("port") == 0) {
        return true;
    }
    const std::string value = valueOf(section, "port");
    char* end = nullptr;
    const unsigned long number = std::strtoul(value.c_str(), &end, 10);
    // An empty value would convert to 0 with nothing left over, so it is tested by itself. "80x"
    // fails on the leftover x, 65536 on the range.
    if (value.empty() || *end != '\0' || number > 65535) {
        *reason = path + ": port must be a number from 0 to 65535";
        return false;
    }
    *port = static_cast<unsigned short>(number);
    return true;
}

// An account whose address is given under `addressKey`.
bool readAccount(const std::string& path, const std::string& name, const std::string& addressKey,
                 RecorderAccount* account, std::string* reason) {
    Section section;
    if (!readSection(path, name, &section, reason) ||
        !readPort(path, section, &account->port, reason)) {
        return false;
    }
    account->address = valueOf(section, addressKey);
    account->user = valueOf(section, "user");
    account->password = valueOf(section, "password");
    // An empty password is accepted; only the address and the user are required.
    if (account->address.empty() || account->user.empty()) {
        *reason = path + " has no [" + name + "] " + addressKey + " and user";
        return false;
    }
    return true;
}

// "2024-03": a year and a month from 1 to 12.
bool parseMonth(const std::string& text, unsigned* year, unsigned* month) {
    // Catches anything after the month: "2024-03x" converts three items instead of two and is
    // refused.
    char rest = 0;
    return std::sscanf(text.c_str(), "%4u-%2u%c", year, month, &rest) == 2 && *month >= 1 &&
           *month <= 12;
}

} // namespace

bool readRecorderAccount(const std::string& path, const std::string& section,
                         RecorderAccount* account, std::string* reason) {
    return readAccount(path, section, "address", account, reason);
}

bool readCloudAccount(const std::string& path, RecorderAccount* account, std::string* reason) {
    return readAccount(path, "cloud", "server", account, reason);
}

bool readCloudCamera(const std::string& path, CloudCameraSettings* camera, std::string* reason) {
    Section section;
    if (!readSection(path, "cloud-camera", &section, reason)) {
        return false;
    }
    camera->key = valueOf(section, "key");
    camera->user = valueOf(section, "user");
    camera->password = valueOf(section, "password");
    if (camera->key.empty() || camera->user.empty()) {
        *reason = path + " has no [cloud-camera] key and user";
        return false;
    }
    if (!parseMonth(valueOf(section, "calendar"), &camera->year, &camera->month)) {
        *reason = path + ": [cloud-camera] calendar must be a month as YYYY-MM";
        return false;
    }
    return true;
}
