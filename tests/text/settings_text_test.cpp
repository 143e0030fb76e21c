// The one reader of settings texts: what it hands a receiver, and where it stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/settings_text.h"

namespace {

// Writes down what it is handed; refuses a section or key named "bad", and the end when told.
class Transcript final : public SettingsReceiver {
public:
    std::vector<std::string> lines;
    bool refuseEnd = false;

    bool section(const std::string& name, std::string* reason) override {
        lines.push_back("[" + name + "]");
        *reason = "no " + name;
        return name != "bad";
    }
    bool setting(const std::string& key, const std::string& value, size_t line,
                 std::string* reason) override {
        lines.push_back(std::to_string(line) + ": " + key + "=" + value);
        *reason = "no " + key;
        return key != "bad";
    }
    bool end(std::string* reason) override {
        *reason = "unfinished";
        return !refuseEnd;
    }
};

TEST(SettingsText, HandsOverSectionsAndTrimmedSettingsWithTheirLines) {
    Transcript transcript;
    SettingsFault fault;
    ASSERT_TRUE(readSettings("# a comment\n"
                             "  [first]  \r\n"
                             "\n"
                             "\tkey = value with = inside \r\n"
                             "   # indented comment\n"
                             "empty =\n"
                             " = no key\n"
                             "[second]\n"
                             "last=1",
                             transcript, &fault));
    const std::vector<std::string> expected = {
        "[first]", "4: key=value with = inside", "6: empty=", "7: =no key", "[second]", "9: last=1",
    };
    EXPECT_EQ(transcript.lines, expected);
}

struct RefusedText {
    const char* name;
    const char* text;
    size_t line;
    bool atEnd;
    const char* reason;
};

TEST(SettingsText, StopsAtTheFirstRefusedLineNamingIt) {
    const RefusedText cases[] = {
        {"no equals sign", "[a]\nkey value\n", 2, false, "expected [section] or key = value"},
        {"setting before a section", "\nkey = 1\n[a]\n", 2, false, "'key' before any [section]"},
        {"a half bracket", "[a]\n[b\n", 2, false, "expected [section] or key = value"},
        {"section refused", "[a]\nx = 1\n[bad]\ny = 2\n", 3, false, "no bad"},
        {"key refused", "[a]\nx = 1\nbad = 2\ny = 3\n", 3, false, "no bad"},
        {"end refused, last line ended", "[a]\nx = 1\n", 2, true, "unfinished"},
        {"end refused, last line open", "[a]\nx = 1", 2, true, "unfinished"},
    };
    for (const RefusedText& row : cases) {
        Transcript transcript;
        transcript.refuseEnd = std::string(row.name).rfind("end", 0) == 0;
        SettingsFault fault;
        EXPECT_FALSE(readSettings(row.text, transcript, &fault)) << row.name;
        EXPECT_EQ(fault.line, row.line) << row.name;
        EXPECT_EQ(fault.atEnd, row.atEnd) << row.name;
        EXPECT_EQ(fault.reason, row.reason) << row.name;
        // Nothing after the refused line reaches the receiver.
        for (const std::string& line : transcript.lines) {
            EXPECT_NE(line.rfind("4: ", 0), 0u) << row.name << ": " << line;
        }
    }
}

} // namespace
