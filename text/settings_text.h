// The one reader of settings texts: the world files of the stand-ins and the host's demo.ini.
// A text is lines; a line is blank, a comment (its first non-blank character '#'), a section
// header "[name]" or a setting "key = value", blanks around the key and the value dropped.
// A setting before the first section header is refused. What the sections and keys mean is
// the receiver's: the reader hands them over in file order.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class SettingsReceiver {
public:
    // Each returns false, with the reason, to refuse the line and stop reading.
    virtual bool section(const std::string& name, std::string* reason) = 0;
    // `line`: where the setting stands, from 1.
    virtual bool setting(const std::string& key, const std::string& value, size_t line,
                         std::string* reason) = 0;
    // After the last line: what a section left open still lacks.
    virtual bool end(std::string* /*reason*/) { return true; }

protected:
    ~SettingsReceiver() = default;
};

// Where a settings text was refused: its line (from 1) and why. `atEnd` when the end of the
// text was refused, `line` then being the last line.
struct SettingsFault {
    size_t line = 0;
    bool atEnd = false;
    std::string reason;
};

// False with the fault at the first line the reader or the receiver refuses.
bool readSettings(std::string_view text, SettingsReceiver& receiver, SettingsFault* fault);

// The whole file, bytes as they are; false when it cannot be read.
bool readTextFile(const std::string& path, std::string* text);

// The text without the blanks (spaces, tabs, carriage returns) at its ends.
std::string trimmed(std::string_view text);
