// A camera's month of recordings drawn as a calendar grid, weeks from Monday.
#pragma once

#include <cstdint>
#include <string>

#include "contract/interface/host_records.h"

// Day 1's weekday, 0 for Monday to 6 for Sunday (Gregorian calendar; year 1 to 9999, month 1
// to 12).
int firstWeekday(unsigned year, unsigned month);
int daysInMonth(unsigned year, unsigned month);

struct MonthCalendar {
    int firstWeekday = 0;
    int dayCount = 0;
    bool recorded[31] = {}; // recorded[d - 1]: the camera has recordings on day d
};

// The calendar of a camera's month reply: byte d-1 of byReply non-zero marks day d. False when
// the reply names no year from 1 to 9999 or no month from 1 to 12; marks past the month's last day
// are not shown.
bool calendarOf(const QUORVIN_KVR_NET_MONTHRECORDINFO& reply, MonthCalendar* calendar);

// A header of weekdays, then a line per week; a day is "  5 ", or "[ 5]" with recordings.
// Lines end without trailing spaces.
std::string drawCalendar(const MonthCalendar& calendar);
