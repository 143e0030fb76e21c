#include "host/demo_settings.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

namespace {

// A key's value and the line that gave it.
struct Setting {
    std::string value;
    size_t line = 0;
};

using Section = std::map<std::string, Setting>;

// The sections a settings file may hold and the keys of each: anything else is a typo, refused
// so that a misspelt key is not read as a missing one.
struct SectionKeys {
    const char* name;
    const char* keys[4];
};

const SectionKeys kSectionKeys[] = {
    {"new-recorder", {"address", "port", "user", "password"}},
    {"old-recorder", {"address", "port", "user", "password"}},
    {"cloud", {"server", "port", "user", "password"}},
    {"cloud-camera", {"key", "user", "password", "calendar"}},
};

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

const SectionKeys* findSection(const std::string& name) {
    for (const SectionKeys& known : kSectionKeys) {
        if (name == known.name) {
            return &known;
        }
    }
    return nullptr;
}

bool hasKey(const SectionKeys& section, const std::string& key) {
    for (const char* known : section.keys) {
        if (key == known) {
            return true;
        }
    }
    return false;
}

std::string keyList(const SectionKeys& section) {
    std::string list;
    for (const char* known : section.keys) {
        list += (list.empty() ? "" : ", ") + std::string(known);
    }
    return list;
}

std::string sectionList() {
    std::string list;
    for (const SectionKeys& known : kSectionKeys) {
        list += (list.empty() ? "[" : ", [") + std::string(known.name) + "]";
    }
    return list;
}

// One line of a settings file: why it is refused, or the key and value it gives (none for a
// blank line, a comment or a known [section], which becomes `current`).
struct LineReading {
    std::string fault;
    std::string key;
    std::string value;
};

LineReading readLine(const std::string& line, const SectionKeys*& current) {
    if (line.empty() || line[0] == '#') {
        return {};
    }
    if (line.front() == '[' && line.back() == ']') {
        current = findSection(line.substr(1, line.size() - 2));
        if (current == nullptr) {
            return {"unknown section " + line + " (" + sectionList() + ")", "", ""};
        }
        return {};
    }
    const size_t equals = line.find('=');
    if (equals == std::string::npos) {
        return {"expected [section] or key = value", "", ""};
    }
    const std::string key = trimmed(line.substr(0, equals));
    if (current == nullptr) {
        return {"'" + key + "' before any [section]", "", ""};
    }
    if (!hasKey(*current, key)) {
        return {"unknown key '" + key + "' in [" + current->name + "] (" + keyList(*current) + ")",
                "", ""};
    }
    return {"", key, trimmed(line.substr(equals + 1))};
}

std::string atLine(const std::string& path, size_t line) {
    return path + ", line " + std::to_string(line);
}

// The key = value lines of one [section]; a key given twice keeps its last value. Every line of
// the file is checked, whichever section is asked for.
bool readSection(const std::string& path, const std::string& name, Section* section,
                 std::string* reason) {
    std::ifstream file(path);
    if (!file) {
        *reason = "cannot read " + path;
        return false;
    }
    std::string line;
    size_t number = 0;
    const SectionKeys* current = nullptr;
    while (std::getline(file, line)) {
        ++number;
        const LineReading read = readLine(trimmed(line), current);
        if (!read.fault.empty()) {
            *reason = atLine(path, number) + ": " + read.fault;
            return false;
        }
        if (!read.key.empty() && current->name == name) {
            (*section)[read.key] = Setting{read.value, number};
        }
    }
    return true;
}

std::string valueOf(const Section& section, const std::string& key) {
    const auto found = section.find(key);
    return found != section.end() ? found->second.value : "";
}

// Where a refused value stands: its line, or only the file when the key is missing.
std::string placeOf(const std::string& path, const Section& section, const std::string& key) {
    const auto found = section.find(key);
    return found != section.end() ? atLine(path, found->second.line) : path;
}

bool readPort(const std::string& path, const Section& section, unsigned short* port,
              std::string* reason) {
    if (section.count("port") == 0) {
        return true;
    }
    const std::string value = valueOf(section, "port");
    char* end = nullptr;
    const unsigned long number = std::strtoul(value.c_str(), &end, 10);
    if (value.empty() || *end != '\0' || number > 65535) {
        *reason = placeOf(path, section, "port") + ": port must be a number from 0 to 65535";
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
        *reason = placeOf(path, section, "calendar") +
                  ": [cloud-camera] calendar must be a month as YYYY-MM";
        return false;
    }
    return true;
}
