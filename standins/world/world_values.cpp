#include "standins/world/world_values.h"

#include "text/number_text.h"
#include "text/settings_text.h"

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

} // namespace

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
    const bool negative = !text.empty() && text[0] == '-';
    unsigned long long magnitude = 0;
    const NumberReading read =
        readUnsigned(std::string_view(text).substr(negative ? 1 : 0), &magnitude);
    if (read == NumberReading::NotANumber) {
        error = "'" + text + "' is not a number";
        return false;
    }
    const uint64_t largest = width >= 8 ? UINT64_MAX : (uint64_t(1) << (8 * width)) - 1;
    if (read == NumberReading::TooLarge || magnitude > largest) {
        error = "'" + text + "' is too large for " + std::to_string(width) + " bytes";
        return false;
    }
    if (negative && magnitude > largest / 2 + 1) {
        error = "'" + text + "' is too small for " + std::to_string(width) + " bytes";
        return false;
    }
    value = negative ? -int64_t(magnitude) : int64_t(magnitude);
    return true;
}

bool parseTime(const std::string& text, WorldTime& time, std::string& error) {
    unsigned values[6] = {};
    if (!parseDateTime(text, values)) {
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
    if (columns[0].empty()) {
        error = "an account needs a user";
        return false;
    }
    account = Account{columns[0], columns[1]};
    return true;
}
