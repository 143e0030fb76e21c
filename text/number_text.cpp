#include "text/number_text.h"

#include <charconv>
#include <cstddef>

namespace {

// All of `text` as digits in `base`. from_chars takes no sign for an unsigned value, nor a
// prefix.
NumberReading readDigits(std::string_view text, int base, unsigned long long* value) {
    const char* const end = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), end, *value, base);
    if (text.empty() || read.ptr != end || read.ec == std::errc::invalid_argument) {
        return NumberReading::NotANumber;
    }
    return read.ec == std::errc() ? NumberReading::Read : NumberReading::TooLarge;
}

bool parseDigits(std::string_view text, int base, unsigned long long* value) {
    return readDigits(text, base, value) == NumberReading::Read;
}

// One field of a date: 1 to `digits` decimal digits, then `separator` (none for the last).
struct DateField {
    size_t digits;
    char separator;
};

template <size_t Count>
bool parseDateFields(std::string_view text, const DateField (&fields)[Count], unsigned* values) {
    size_t at = 0;
    for (size_t i = 0; i < Count; ++i) {
        const size_t stop =
            fields[i].separator == '\0' ? text.size() : text.find(fields[i].separator, at);
        if (stop == std::string_view::npos || stop == at || stop - at > fields[i].digits) {
            return false;
        }
        unsigned long long value = 0;
        const std::string_view digits = text.substr(at, stop - at);
        if (!parseDigits(digits, 10, &value)) {
            return false;
        }
        values[i] = static_cast<unsigned>(value);
        at = stop + 1;
    }
    return true;
}

} // namespace

NumberReading readUnsigned(std::string_view text, unsigned long long* value) {
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    return hex ? readDigits(text.substr(2), 16, value) : readDigits(text, 10, value);
}

bool parseUnsigned(std::string_view text, unsigned long long* value) {
    return readUnsigned(text, value) == NumberReading::Read;
}

bool parseHexDigits(std::string_view text, unsigned long long* value) {
    return parseDigits(text, 16, value);
}

bool parseMonth(std::string_view text, unsigned* year, unsigned* month) {
    static const DateField kMonth[] = {{4, '-'}, {2, '\0'}};
    unsigned values[2] = {};
    if (!parseDateFields(text, kMonth, values) || values[1] < 1 || values[1] > 12) {
        return false;
    }
    *year = values[0];
    *month = values[1];
    return true;
}

bool parseDateTime(std::string_view text, unsigned (&values)[6]) {
    static const DateField kDateTime[] = {{4, '-'}, {2, '-'}, {2, ' '},
                                          {2, ':'}, {2, ':'}, {2, '\0'}};
    return parseDateFields(text, kDateTime, values);
}
