#include "host/tours/record_text.h"

#include <cstdio>
#include <cstring>

std::string fieldText(const char* field, size_t width) {
    return std::string(field, strnlen(field, width));
}

std::string number(unsigned long value) {
    return std::to_string(value);
}

std::string dateTime(const QUORVIN_KVR_NET_DATE_TIME& time) {
    char line[32];
    std::snprintf(line, sizeof(line), "%04u-%02u-%02u %02u:%02u:%02u", unsigned(time.dwYear),
                  unsigned(time.dwMonth), unsigned(time.dwDay), unsigned(time.dwHour),
                  unsigned(time.dwMinute), unsigned(time.dwSecond));
    return line;
}

std::vector<char> writableCopy(const std::string& text) {
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back('\0');
    return copy;
}
