// The messages sent over a command pipe to a camera, and those it sends back: a 40-byte header
// of 32-bit little-endian words after the device key, then a payload.
#pragma once

#include <cstddef>
#include <cstdint>

#include "contract/host_records.h"

constexpr uint32_t kPipeCommandCheckUser = 0x20129;
constexpr uint32_t kPipeCommandAlarm = 0x30014;
constexpr uint32_t kPipeCommandMonthRecord = 0x90006;

constexpr size_t kPipeKeySize = 20; // the device key, terminated, rest zero
constexpr size_t kPipeCommandOffset = 20;
constexpr size_t kPipeResultOffset = 32; // an account reply's verdict: 0 accepted
constexpr size_t kPipeLengthOffset = 36;
constexpr size_t kPipeHeaderSize = 40;

constexpr size_t kPipeMonthMessageSize = kPipeHeaderSize + 40;
constexpr size_t kPipeAccountMessageSize = kPipeHeaderSize + 48;
constexpr size_t kPipeAlarmMessageSize = kPipeHeaderSize + 48;

// The longest texts the messages hold: longer ones are refused, never cut, since a cut key
// could name another camera and a cut secret check a different one.
constexpr size_t kLongestDeviceKey = kPipeKeySize - 1;
constexpr size_t kLongestUserName = 8; // fills its field without a terminator
constexpr size_t kLongestPassword = 39;

// True when the text is no longer than `longest` characters (a null text is not).
bool fitsText(const char* text, size_t longest);

void buildMonthQuery(const char* deviceKey, const QUORVIN_KVR_NET_MONTHRECORDINFO& month,
                     uint8_t (&message)[kPipeMonthMessageSize]);
void buildAccountCheck(const char* deviceKey, const char* user, const char* password,
                       uint8_t (&message)[kPipeAccountMessageSize]);

uint32_t pipeWord(const char* message, size_t offset);
