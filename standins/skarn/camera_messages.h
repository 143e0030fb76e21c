// The messages a simulated camera exchanges over a command pipe: it answers a month-record
// query and an account check, and pushes alarms. A message is a 40-byte header (the camera
// key at 0, then 32-bit little-endian words: command at 20, 0 at 24, 1 at 28, result at 32,
// payload length at 36) and its payload.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "standins/world/world.h"

constexpr uint32_t kMonthRecordCommand = 0x90006;
constexpr uint32_t kCheckUserCommand = 0x20129;
constexpr uint32_t kAlarmCommand = 0x30014;

constexpr size_t kAlarmBodySize = 48;

// The camera's reply to a message of `length` bytes; false when it gives none (a message it
// does not know, or one too short for what it asks).
bool cameraReply(const CloudCamera& camera, const uint8_t* message, size_t length,
                 std::vector<char>& reply);

// The message that pushes an alarm of the camera `key` with its 48-byte body.
std::vector<char> alarmMessage(const std::string& key, const uint8_t* body);
