// Numbers as this system's text files and command lines write them.
#pragma once

#include <string_view>

enum class NumberReading { Read, NotANumber, TooLarge };

// Decimal, or hexadecimal after "0x" or "0X": the whole text, with no sign and no blanks, in
// at most 64 bits.
NumberReading readUnsigned(std::string_view text, unsigned long long* value);
// The same, true when read.
bool parseUnsigned(std::string_view text, unsigned long long* value);
// Hexadecimal digits only, upper or lower case: the whole text, no prefix.
bool parseHexDigits(std::string_view text, unsigned long long* value);
// "YYYY-MM": a year of one to four digits and a month from 1 to 12.
bool parseMonth(std::string_view text, unsigned* year, unsigned* month);
// "YYYY-MM-DD hh:mm:ss": year, month, day, hour, minute and second, each of one to as many
// digits as its letters; the values are not checked against the calendar.
bool parseDateTime(std::string_view text, unsigned (&values)[6]);
