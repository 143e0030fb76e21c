#include "host/tours/demo_settings.h"

#include <map>

#include "text/number_text.h"
#include "text/settings_text.h"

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

std::string atLine(const std::string& path, size_t line) {
    return path + ", line " + std::to_string(line);
}

// Collects one [section] of a settings text; refuses any section or key that is not known.
class SectionReader : public SettingsReceiver {
public:
    SectionReader(const std::string& wanted, Section* section) : wanted_(wanted), into_(section) {}

    bool section(const std::string& name, std::string* reason) override {
        current_ = findSection(name);
        if (current_ == nullptr) {
            *reason = "unknown section [" + name + "] (" + sectionList() + ")";
            return false;
        }
        return true;
    }

    bool setting(const std::string& key, const std::string& value, size_t line,
                 std::string* reason) override {
        if (!hasKey(*current_, key)) {
            *reason = "unknown key '" + key + "' in [" + current_->name + "] (" +
                      keyList(*current_) + ")";
            return false;
        }
        if (current_->name == wanted_) {
            (*into_)[key] = Setting{value, line};
        }
        return true;
    }

private:
    const std::string& wanted_;
    Section* into_;
    const SectionKeys* current_ = nullptr;
};

// The key = value lines of one [section]; a key given twice keeps its last value. Every line of
// the file is checked, whichever section is asked for.
bool readSection(const std::string& path, const std::string& name, Section* section,
                 std::string* reason) {
    std::string text;
    if (!readTextFile(path, &text)) {
        *reason = "cannot read " + path;
        return false;
    }
    SectionReader reader(name, section);
    SettingsFault fault;
    if (!readSettings(text, reader, &fault)) {
        *reason = atLine(path, fault.line) + ": " + fault.reason;
        return false;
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
    unsigned long long number = 0;
    if (!parseUnsigned(valueOf(section, "port"), &number) || number > 65535) {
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
    if (account->address.empty() || account->user.empty()) {
        *reason = path + " has no [" + name + "] " + addressKey + " and user";
        return false;
    }
    return true;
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
