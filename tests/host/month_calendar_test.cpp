// The month calendar kvrhost draws from a camera's month reply.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/tours/month_calendar.h"

namespace {

// Checks the calendar from date arithmetic to drawn text. Each month in the table is tested for
// its first weekday and length, then turned into a reply, converted by calendarOf and drawn by
// drawCalendar, with each day looked up at the place the table implies. One month is also compared
// as a whole text. The last tests feed calendarOf stray bytes after the month's end and replies
// whose year or month is out of range.
struct MonthCase {
    unsigned year;
    unsigned month;
    int firstWeekday; // 0 Monday .. 6 Sunday
    int dayCount;
    std::set<int> recorded;
};

const MonthCase kMonths[] = {
    {2024, 3, 4, 31, {1, 2, 3, 15, 31}}, // the default world's recordings
    {2024, 2, 3, 29, {29}},              // a leap year
    {2023, 2, 2, 28, {}},
    {1900, 2, 3, 28, {28}}, // a century that is not a leap year
    {2000, 2, 1, 29, {1, 29}},
    {2024, 9, 6, 30, {1, 30}}, // starts on a Sunday: six week lines
    {2026, 6, 0, 30, {7, 8}},
    {2021, 2, 0, 28, {}}, // exactly four weeks
    {1, 1, 0, 31, {31}},  // the first year: January counts in the year before
    {9999, 12, 2, 31, {5}},
};

// Day d is marked at byReply[d - 1]. The year and month are stored unchecked, which lets the
// refusal test build replies for months that do not exist.
QUORVIN_KVR_NET_MONTHRECORDINFO replyFor(unsigned year, unsigned month, const std::set<int>& days) {
    QUORVIN_KVR_NET_MONTHRECORDINFO reply;
    std::memset(&reply, 0, sizeof(reply));
    reply.dwYear = year;
    reply.dwMonth = month;
    for (int day : days) {
        reply.byReply[day - 1] = 1;
    }
    return reply;
}

// A newline at the very end adds no empty line, so the count of lines is the header plus the
// weeks.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line)) {
        lines.push_back(line);
    }
    return lines;
}

// The 4-character cell of a weekday column; short lines are padded as the screen shows them.
std::string cellAt(const std::string& line, int column) {
    // Columns are five characters apart, a cell of four and a space, so Sunday's cell covers
    // positions 30 to 33. Forty added spaces keep substr in range even for an empty line.
    std::string padded = line + std::string(40, ' ');
    return padded.substr(size_t(column) * 5, 4);
}

// Both forms are four characters wide for days 1 to 31: day 3 gives "[ 3]" when recorded and "  3
// " when not.
std::string dayCell(int day, bool recorded) {
    char cell[8];
    std::snprintf(cell, sizeof(cell), recorded ? "[%2d]" : " %2d ", day);
    return cell;
}

} // namespace

TEST(MonthCalendar, KnowsEachMonthsFirstWeekdayAndLength) {
    for (const MonthCase& month : kMonths) {
        SCOPED_TRACE(std::to_string(month.year) + "-" + std::to_string(month.month));
        EXPECT_EQ(firstWeekday(month.year, month.month), month.firstWeekday);
        EXPECT_EQ(daysInMonth(month.year, month.month), month.dayCount);
    }
}

TEST(MonthCalendar, DrawsEveryDayUnderItsWeekdayMarkedWhenRecorded) {
    for (const MonthCase& month : kMonths) {
        SCOPED_TRACE(std::to_string(month.year) + "-" + std::to_string(month.month));
        MonthCalendar calendar;
        ASSERT_TRUE(calendarOf(replyFor(month.year, month.month, month.recorded), &calendar));
        const std::vector<std::string> lines = linesOf(drawCalendar(calendar));
        // Rounds up to whole weeks, counting the empty cells before day 1. March 2024 gives (4 +
        // 31 + 6) / 7 = 5, September 2024 gives (6 + 30 + 6) / 7 = 6.
        const int weeks = (month.firstWeekday + month.dayCount + 6) / 7;
        ASSERT_EQ(lines.size(), size_t(1 + weeks));
        EXPECT_EQ(lines[0], "Mon  Tue  Wed  Thu  Fri  Sat  Sun");
        for (int column = 0; column < month.firstWeekday; ++column) {
            EXPECT_EQ(cellAt(lines[1], column), "    ");
        }
        for (int day = 1; day <= month.dayCount; ++day) {
            const int slot = month.firstWeekday + day - 1;
            EXPECT_EQ(cellAt(lines[size_t(1 + slot / 7)], slot % 7),
                      dayCell(day, month.recorded.count(day) == 1))
                << "day " << day;
        }
        for (const std::string& line : lines) {
            // Lines must not end in padding, so an unmarked last day loses its trailing space;
            // cellAt puts it back for the comparison.
            EXPECT_NE(line.back(), ' ');
        }
    }
}

TEST(MonthCalendar, DrawsTheDefaultWorldsMarch) {
    MonthCalendar calendar;
    ASSERT_TRUE(calendarOf(replyFor(2024, 3, {1, 2, 3, 15, 31}), &calendar));
    // Comparing the whole text also covers what the cell checks pass over: the single spaces
    // between cells and the final newline.
    EXPECT_EQ(drawCalendar(calendar), "Mon  Tue  Wed  Thu  Fri  Sat  Sun\n"
                                      "                    [ 1] [ 2] [ 3]\n"
                                      "  4    5    6    7    8    9   10\n"
                                      " 11   12   13   14  [15]  16   17\n"
                                      " 18   19   20   21   22   23   24\n"
                                      " 25   26   27   28   29   30  [31]\n");
}

TEST(MonthCalendar, ReadsTheReplyBytesOfTheMonthsDaysOnly) {
    QUORVIN_KVR_NET_MONTHRECORDINFO reply = replyFor(2023, 2, {});
    reply.byReply[4] = 0x80;                  // any non-zero byte marks its day
    std::memset(reply.byReply + 28, 0xFF, 4); // days 29 to 32 do not exist in February 2023
    MonthCalendar calendar;
    ASSERT_TRUE(calendarOf(reply, &calendar));
    // The loop runs to 31 rather than 28, so the days after the month's end must come out as not
    // recorded despite their 0xFF bytes.
    for (int day = 1; day <= 31; ++day) {
        EXPECT_EQ(calendar.recorded[day - 1], day == 5) << "day " << day;
    }
}

TEST(MonthCalendar, RefusesAReplyThatNamesNoMonth) {
    // Years 0 and 10000 lie just outside the years 1 and 9999 that the table above expects to be
    // accepted. 0xFFFFFFFF would turn into -1 if the month were read as a signed number.
    const unsigned kBadMonths[][2] = {
        {2024, 0}, {2024, 13}, {0, 3}, {10000, 3}, {2024, 0xFFFFFFFF}};
    for (const auto& bad : kBadMonths) {
        MonthCalendar calendar;
        EXPECT_FALSE(calendarOf(replyFor(bad[0], bad[1], {}), &calendar))
            << bad[0] << "-" << bad[1];
    }
}
