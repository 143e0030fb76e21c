// The values of a world file line: numbers, lists, rows, times and texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "standins/world/world.h"

// Columns of a row, separated by '|', each trimmed.
std::vector<std::string> rowColumns(const std::string& text);
// Numbers of a list, separated by spaces.
std::vector<std::string> listItems(const std::string& text);

// The columns of a row that must have exactly `count` of them.
bool columnsOf(const std::string& value, size_t count, std::vector<std::string>& columns,
               std::string& error);
// "user | password"; the user cannot be empty.
bool readAccount(const std::string& value, Account& account, std::string& error);

// A decimal or 0x-hexadecimal number that fits `width` bytes, signed or unsigned.
bool parseNumber(const std::string& text, size_t width, int64_t& value, std::string& error);
// "YYYY-MM-DD hh:mm:ss".
bool parseTime(const std::string& text, WorldTime& time, std::string& error);
// A text that fits a field of `width` bytes (it may fill it, without terminator).
bool checkText(const std::string& text, size_t width, std::string& error);
