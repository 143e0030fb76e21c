// Numbers as the text files and command lines write them: exactly the forms they document.
#include <gtest/gtest.h>

#include "text/number_text.h"

namespace {

struct NumberCase {
    const char* text;
    NumberReading reading;
    unsigned long long value;
};

TEST(NumberText, ReadsDecimalAndPrefixedHexadecimalAndNothingElse) {
    const NumberCase cases[] = {
        {"0", NumberReading::Read, 0},
        {"8080", NumberReading::Read, 8080},
        {"0x10001", NumberReading::Read, 0x10001},
        {"0XfF", NumberReading::Read, 255},
        {"18446744073709551615", NumberReading::Read, 18446744073709551615ull},
        {"0xffffffffffffffff", NumberReading::Read, 0xffffffffffffffffull},
        {"18446744073709551616", NumberReading::TooLarge, 0},
        {"0x10000000000000000", NumberReading::TooLarge, 0},
        {"", NumberReading::NotANumber, 0},
        {"0x", NumberReading::NotANumber, 0},
        {"+1", NumberReading::NotANumber, 0},
        {"-1", NumberReading::NotANumber, 0},
        {" 1", NumberReading::NotANumber, 0},
        {"1 ", NumberReading::NotANumber, 0},
        {"0x-1", NumberReading::NotANumber, 0},
        {"0x0x10", NumberReading::NotANumber, 0}, // strtoull took a second prefix
        {"ff", NumberReading::NotANumber, 0},
        {"12a", NumberReading::NotANumber, 0},
        {"99999999999999999999x", NumberReading::NotANumber, 0},
    };
    for (const NumberCase& row : cases) {
        unsigned long long value = 0;
        EXPECT_EQ(readUnsigned(row.text, &value), row.reading) << row.text;
        EXPECT_EQ(parseUnsigned(row.text, &value), row.reading == NumberReading::Read) << row.text;
        if (row.reading == NumberReading::Read) {
            EXPECT_EQ(value, row.value) << row.text;
        }
    }
}

TEST(NumberText, HexDigitsTakeNoPrefix) {
    unsigned long long value = 0;
    EXPECT_TRUE(parseHexDigits("0a", &value));
    EXPECT_EQ(value, 10u);
    EXPECT_FALSE(parseHexDigits("0x0a", &value));
    EXPECT_FALSE(parseHexDigits("", &value));
    EXPECT_FALSE(parseHexDigits("g0", &value));
}

struct MonthCase {
    const char* text;
    bool read;
    unsigned year;
    unsigned month;
};

TEST(NumberText, AMonthIsAYearAndAMonthFrom1To12) {
    const MonthCase cases[] = {
        {"2024-03", true, 2024, 3}, {"2024-12", true, 2024, 12}, {"24-3", true, 24, 3},
        {"2024-00", false, 0, 0},   {"2024-13", false, 0, 0},    {"2024", false, 0, 0},
        {"2024-03x", false, 0, 0},  {"2024-", false, 0, 0},      {"-03", false, 0, 0},
        {"20245-03", false, 0, 0},  {"2024-+3", false, 0, 0},    {"2024- 3", false, 0, 0},
        {"March", false, 0, 0},     {"", false, 0, 0},
    };
    for (const MonthCase& row : cases) {
        unsigned year = 0;
        unsigned month = 0;
        EXPECT_EQ(parseMonth(row.text, &year, &month), row.read) << row.text;
        if (row.read) {
            EXPECT_EQ(year, row.year) << row.text;
            EXPECT_EQ(month, row.month) << row.text;
        }
    }
}

TEST(NumberText, ADateTimeIsSixNumbersInItsOwnSeparators) {
    unsigned values[6] = {};
    ASSERT_TRUE(parseDateTime("2024-03-01 08:59:07", values));
    const unsigned expected[6] = {2024, 3, 1, 8, 59, 7};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(values[i], expected[i]) << i;
    }
    const char* const refused[] = {
        "2024-03-01",           "2024-03-01 08:00",     "2024-03-0108:00:00", // sscanf took this
        "2024-03-01  08:00:00", "2024-03-01 08:00:00 ", "2024-03-01T08:00:00",
        "2024-03-01 08:00:000", "2024-03-01 -8:00:00",
    };
    for (const char* text : refused) {
        EXPECT_FALSE(parseDateTime(text, values)) << text;
    }
}

} // namespace
