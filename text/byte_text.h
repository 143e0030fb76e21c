// Bytes shown as text: in hexadecimal, or quoted with the unprintable ones escaped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// "0a 1b ff": two lower-case digits a byte, `separator` between bytes.
std::string hexBytes(const uint8_t* bytes, size_t count, std::string_view separator = " ");
// "text \"q\" \\ \x01": between double quotes, with '"' and '\' escaped by '\' and every byte
// outside printable ASCII as \x and two digits.
std::string quotedBytes(const uint8_t* bytes, size_t count);
