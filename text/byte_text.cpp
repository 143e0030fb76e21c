#include "text/byte_text.h"

namespace {

const char kHexDigits[] = "0123456789abcdef";

void appendHex(std::string& text, uint8_t byte) {
    text += kHexDigits[byte >> 4];
    text += kHexDigits[byte & 15];
}

} // namespace

std::string hexBytes(const uint8_t* bytes, size_t count, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        if (i != 0) {
            text += separator;
        }
        appendHex(text, bytes[i]);
    }
    return text;
}

std::string quotedBytes(const uint8_t* bytes, size_t count) {
    std::string text = "\"";
    for (size_t i = 0; i < count; ++i) {
        const char c = static_cast<char>(bytes[i]);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (bytes[i] >= 0x20 && bytes[i] < 0x7F) {
            text += c;
        } else {
            text += "\\x";
            appendHex(text, bytes[i]);
        }
    }
    return text + "\"";
}
