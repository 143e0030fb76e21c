#include "host/number_text.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>

bool parseUnsigned(const std::string& text, unsigned long long* value) {
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const std::string digits = hex ? text.substr(2) : text;
    // strtoull would accept a sign or leading blanks; a setting never has them.
    if (digits.empty() || !std::isxdigit(static_cast<unsigned char>(digits[0]))) {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    *value = std::strtoull(digits.c_str(), &end, hex ? 16 : 10);
    return *end == '\0' && errno == 0;
}
