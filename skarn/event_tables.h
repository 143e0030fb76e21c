// What the dispatcher does with each core event and each pipe message, as data.
#pragma once

#include <cstddef>
#include <cstdint>

#include "skarn/skarn_sdk.h"

// Pipe data arrives under these two event codes; the message's command word picks the row of
// the pipe table.
constexpr uint32_t kPipeDataEvent = 0x5001; // also the number the plug-in opens pipes under
constexpr uint32_t kPipeDataEventAlso = 0x15005;

constexpr uint32_t kLoginSucceeded = 0x10001;
constexpr uint32_t kCameraListDelivered = 0x11004;
constexpr uint32_t kPipeOpened = 0x15003;

// Event codes that are recorded in lastStatus. A signalling code answers the request of its kind
// that waits, and ends its wait; a code that does not signal answers nothing.
struct CoreEventRow {
    uint32_t code;
    bool signals;
    SkarnAnswer kind;
};

extern const CoreEventRow kSkarnCoreEvents[];
extern const size_t kSkarnCoreEventCount;

// The row of a code, or null: the code is ignored.
const CoreEventRow* findCoreEvent(uint32_t code);

enum class PipeMessageKind : uint8_t { AccountReply, AlarmPush, MonthReply };

// Messages are told apart by the command word at offset 20. A message shorter than `shortest`
// (what is read from it) is dropped. A reply answers the command of its kind that waits when it
// names the device key asked (or leaves the key field empty) and, for a month, the month asked.
struct PipeMessageRow {
    uint32_t command;
    PipeMessageKind kind;
    size_t shortest;
};

extern const PipeMessageRow kSkarnPipeMessages[];
extern const size_t kSkarnPipeMessageCount;

const PipeMessageRow* findPipeMessage(uint32_t command);
