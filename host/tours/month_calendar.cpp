#include "host/tours/month_calendar.h"

#include <cstdio>

namespace {

const char kWeekdayHeader[] = "Mon  Tue  Wed  Thu  Fri  Sat  Sun";
const int kDaysInWeek = 7;
const unsigned kFirstYear = 1;
const unsigned kLastYear = 9999;

bool isLeapYear(unsigned year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::string dayCell(const MonthCalendar& calendar, int day) {
    char cell[8];
    const char* format = calendar.recorded[day - 1] ? "[%2d]" : " %2d ";
    std::snprintf(cell, sizeof(cell), format, day);
    return cell;
}

void endLine(std::string* text, std::string* line) {
    while (!line->empty() && line->back() == ' ') {
        line->pop_back();
    }
    *text += *line + "\n";
    line->clear();
}

} // namespace

int firstWeekday(unsigned year, unsigned month) {
    // Zeller's congruence, with January and February counted as months 13 and 14 of the year
    // before; it gives 0 for Saturday.
    const unsigned m = month < 3 ? month + 12 : month;
    const unsigned y = month < 3 ? year - 1 : year;
    const unsigned saturdayFirst = (1 + 13 * (m + 1) / 5 + y + y / 4 - y / 100 + y / 400) % 7;
    return int((saturdayFirst + 5) % 7);
}

int daysInMonth(unsigned year, unsigned month) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeapYear(year)) {
        return 29;
    }
    return kDays[month - 1];
}

bool calendarOf(const QUORVIN_KVR_NET_MONTHRECORDINFO& reply, MonthCalendar* calendar) {
    if (reply.dwYear < kFirstYear || reply.dwYear > kLastYear || reply.dwMonth < 1 ||
        reply.dwMonth > 12) {
        return false;
    }
    *calendar = MonthCalendar();
    calendar->firstWeekday = firstWeekday(reply.dwYear, reply.dwMonth);
    calendar->dayCount = daysInMonth(reply.dwYear, reply.dwMonth);
    for (int day = 1; day <= calendar->dayCount; ++day) {
        calendar->recorded[day - 1] = reply.byReply[day - 1] != 0;
    }
    return true;
}

std::string drawCalendar(const MonthCalendar& calendar) {
    std::string text = std::string(kWeekdayHeader) + "\n";
    std::string line(size_t(calendar.firstWeekday) * 5, ' ');
    for (int day = 1; day <= calendar.dayCount; ++day) {
        line += dayCell(calendar, day);
        if ((calendar.firstWeekday + day) % kDaysInWeek == 0) {
            endLine(&text, &line);
        } else {
            line += ' ';
        }
    }
    if (!line.empty()) {
        endLine(&text, &line);
    }
    return text;
}
