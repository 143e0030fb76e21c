// The host records' fields as the demo prints them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "contract/interface/host_records.h"

// A fixed-width text field: up to its first zero byte, never past `width`.
std::string fieldText(const char* field, size_t width);

std::string number(unsigned long value);

// "2024-03-01 08:00:00"
std::string dateTime(const QUORVIN_KVR_NET_DATE_TIME& time);

// The plug-in interface takes texts as char*: a terminated copy it may write.
std::vector<char> writableCopy(const std::string& text);
