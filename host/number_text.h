// Numbers as kvrhost's command line writes them.
#pragma once

#include <string>

// Decimal, or hexadecimal after "0x"; false for a sign, other characters, or more than 64 bits.
bool parseUnsigned(const std::string& text, unsigned long long* value);
