#include "text/settings_text.h"

#include <fstream>
#include <sstream>

namespace {

constexpr std::string_view kBlanks = " \t\r";

// Reads one line; false with the reason when the line or the receiver refuses it.
bool readLine(std::string_view line, size_t number, bool* inSection, SettingsReceiver& receiver,
              std::string* reason) {
    const std::string content = trimmed(line);
    if (content.empty() || content[0] == '#') {
        return true;
    }
    if (content.front() == '[' && content.back() == ']') {
        *inSection = true;
        return receiver.section(content.substr(1, content.size() - 2), reason);
    }
    const size_t equals = content.find('=');
    if (equals == std::string::npos) {
        *reason = "expected [section] or key = value";
        return false;
    }
    const std::string key = trimmed(std::string_view(content).substr(0, equals));
    if (!*inSection) {
        *reason = "'" + key + "' before any [section]";
        return false;
    }
    const std::string value = trimmed(std::string_view(content).substr(equals + 1));
    return receiver.setting(key, value, number, reason);
}

} // namespace

bool readSettings(std::string_view text, SettingsReceiver& receiver, SettingsFault* fault) {
    size_t number = 0;
    bool inSection = false;
    for (size_t begin = 0; begin < text.size();) {
        size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        ++number;
        const std::string_view line = text.substr(begin, end - begin);
        std::string reason;
        if (!readLine(line, number, &inSection, receiver, &reason)) {
            *fault = SettingsFault{number, false, reason};
            return false;
        }
        begin = end + 1;
    }
    std::string reason;
    if (!receiver.end(&reason)) {
        *fault = SettingsFault{number, true, reason};
        return false;
    }
    return true;
}

bool readTextFile(const std::string& path, std::string* text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::ostringstream content;
    content << file.rdbuf();
    *text = content.str();
    return true;
}

std::string trimmed(std::string_view text) {
    const size_t begin = text.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos) {
        return "";
    }
    const size_t end = text.find_last_not_of(kBlanks);
    return std::string(text.substr(begin, end - begin + 1));
}
