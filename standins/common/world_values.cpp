/*
 * Parses the pieces of a world file line and stores numbers, times and texts as record bytes.
 * Parsers return false with a message in `error` and write their result only on success, except
 * columnsOf, which fills the columns before it counts them. The store functions check nothing: the
 * caller supplies a buffer of the full field width.
 */
#include "standins/common/world_values.h"

#include <cstdio>
#include <cstring>

namespace {

// '\r' counts as space, so lines that end in "\r\n" lose it when trimmed after being cut at '\n'.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Gives -1 for a character that is no digit of the base: 'a' is 10 in base 16 but fails 10 < 10 in
// base 10.
int digitValue(char c, int base) {
    int digit = -1;
    if (c >= '0' && c <= '9') {
        digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        digit = c - 'A' + 10;
    }
    return digit < base ? digit : -1;
}

} // namespace

// Packs the parts into one number that sorts by time, as long as each stays below its factor.
// 2024-01-31 gives (2024 * 13 + 1) * 32 + 31 = 842047 and 2024-02-01 gives 842049, so differences
// are not durations.
uint64_t WorldTime::key() const {
    return ((((uint64_t(year) * 13 + month) * 32 + day) * 24 + hour) * 60 + minute) * 60 + second;
}

std::string trimmed(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isSpace(text[begin])) {
        ++begin;
    }
    while (end > begin && isSpace(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
}

// Returns one column more than there are bars: "a||b" gives "a", "" and "b", and an empty text
// gives one empty column. A bar cannot be escaped, so no column can contain one.
std::vector<std::string> rowColumns(const std::string& text) {
    std::vector<std::string> columns;
    size_t begin = 0;
    while (true) {
        size_t bar = text.find('|', begin);
        columns.push_back(
            trimmed(text.substr(begin, bar == std::string::npos ? bar : bar - begin)));
        if (bar == std::string::npos) {
            return columns;
        }
        begin = bar + 1;
    }
}

std::vector<std::string> listItems(const std::string& text) {
    std::vector<std::string> items;
    std::string item;
    // The added space ends the last item, which would otherwise never be pushed.
    for (char c : text + " ") {
        if (isSpace(c)) {
            if (!item.empty()) {
                items.push_back(item);
            }
            item.clear();
        } else {
            item += c;
        }
    }
    return items;
}

bool parseNumber(const std::string& text, size_t width, int64_t& value, std::string& error) {
    size_t at = 0;
    bool negative = false;
    if (at < text.size() && text[at] == '-') {
        negative = true;
        ++at;
    }
    int base = 10;
    if (text.compare(at, 2, "0x") == 0 || text.compare(at, 2, "0X") == 0) {
        base = 16;
        at += 2;
    }
    const uint64_t largest = width >= 8 ? UINT64_MAX : (uint64_t(1) << (8 * width)) - 1;
    uint64_t magnitude = 0;
    bool anyDigit = false;
    for (; at < text.size(); ++at) {
        int digit = digitValue(text[at], base);
        // Tests for overflow before multiplying. For one byte, 255 passes because 25 <= (255 - 5)
        // / 10 = 25, while 256 fails because 25 > (255 - 6) / 10 = 24.
        if (digit < 0 || magnitude > (largest - uint64_t(digit)) / uint64_t(base)) {
            error = digit < 0
                        ? "'" + text + "' is not a number"
                        : "'" + text + "' is too large for " + std::to_string(width) + " bytes";
            return false;
        }
        magnitude = magnitude * uint64_t(base) + uint64_t(digit);
        anyDigit = true;
    }
    // Catches an empty text and a lone "-" or "0x", for which the loop never runs.
    if (!anyDigit) {
        error = "'" + text + "' is not a number";
        return false;
    }
    // The negative side reaches one further than half the range: for one byte the bound is 255 / 2
    // + 1 = 128, so -128 passes and -129 does not.
    if (negative && magnitude > largest / 2 + 1) {
        error = "'" + text + "' is too small for " + std::to_string(width) + " bytes";
        return false;
    }
    value = negative ? -int64_t(magnitude) : int64_t(magnitude);
    return true;
}

bool parseTime(const std::string& text, WorldTime& time, std::string& error) {
    unsigned values[6];
    int used = 0;
    int read = std::sscanf(text.c_str(), "%4u-%2u-%2u %2u:%2u:%2u%n", &values[0], &values[1],
                           &values[2], &values[3], &values[4], &values[5], &used);
    // %n stores the characters consumed and is not counted in the result, so six means all parts
    // were read. Comparing `used` with the size refuses anything after the seconds.
    if (read != 6 || size_t(used) != text.size()) {
        error = "'" + text + "' is not a time (YYYY-MM-DD hh:mm:ss)";
        return false;
    }
    time = WorldTime{values[0], values[1], values[2], values[3], values[4], values[5]};
    return true;
}

bool checkText(const std::string& text, size_t width, std::string& error) {
    if (text.size() > width) {
        error = "'" + text + "' is longer than its " + std::to_string(width) + " bytes";
        return false;
    }
    return true;
}

// Writes the lowest byte first whatever the host's order: 0x1234 in two bytes becomes 34 12, and
// -2 becomes fe ff. The width must not exceed 8, or the shift would pass 64 bits.
void storeNumber(uint8_t* bytes, size_t width, int64_t value) {
    for (size_t i = 0; i < width; ++i) {
        bytes[i] = uint8_t(uint64_t(value) >> (8 * i));
    }
}

void storeTime(uint8_t* bytes, const WorldTime& time) {
    const uint32_t values[6] = {time.year, time.month,  time.day,
                                time.hour, time.minute, time.second};
    for (size_t i = 0; i < 6; ++i) {
        storeNumber(bytes + 4 * i, 4, values[i]);
    }
}

void storeText(uint8_t* bytes, size_t width, const std::string& text) {
    // A longer text is cut to the field, and one that fills it exactly gets no terminating zero.
    size_t length = text.size() < width ? text.size() : width;
    std::memcpy(bytes, text.data(), length);
    std::memset(bytes + length, 0, width - length);
}

bool columnsOf(const std::string& value, size_t count, std::vector<std::string>& columns,
               std::string& error) {
    columns = rowColumns(value);
    if (columns.size() != count) {
        error = "expected " + std::to_string(count) + " columns separated by |";
        return false;
    }
    return true;
}

bool readAccount(const std::string& value, Account& account, std::string& error) {
    std::vector<std::string> columns;
    if (!columnsOf(value, 2, columns, error)) {
        return false;
    }
    // Only the user is tested: "viewer |" is an account with an empty password, while "viewer"
    // without the bar already failed the column count.
    if (columns[0].empty()) {
        error = "an account needs a user";
        return false;
    }
    account = Account{columns[0], columns[1]};
    return true;
}
