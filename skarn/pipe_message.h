// The messages sent over a command pipe to a camera, and those it sends back: a 40-byte header
// of 32-bit little-endian words after the device key, then a payload.
#pragma once

#include <cstddef>
#include <cstdint>

#include "contract/interface/host_records.h"

constexpr uint32_t PIPE_CMD_CHECK_USER = 0x20129;
constexpr uint32_t PIPE_CMD_ALARM = 0x30014;
constexpr uint32_t PIPE_CMD_MONTH_RECORD = 0x90006;

// The header of every message; the payload follows it. Incoming messages are read through
// pipeWord, at any alignment.
#pragma pack(push, 1)
struct PIPE_MESSAGE {
    char szDevKey[20];        // terminated, rest zero
    uint32_t dwCommand;       // PIPE_CMD_...
    uint32_t dwFixed24;       // 0 in every request
    uint32_t dwFixed28;       // 1 in every request
    uint32_t dwResult;        // 0 in every request; an account reply's verdict, 0 accepted
    uint32_t dwPayloadLength; // the bytes after the header
};
#pragma pack(pop)
static_assert(sizeof(PIPE_MESSAGE) == 40);

constexpr size_t kPipeKeySize = sizeof(PIPE_MESSAGE::szDevKey);
constexpr size_t kPipeCommandOffset = offsetof(PIPE_MESSAGE, dwCommand);
constexpr size_t kPipeResultOffset = offsetof(PIPE_MESSAGE, dwResult);
constexpr size_t kPipeHeaderSize = sizeof(PIPE_MESSAGE);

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
