#include "skarn/event_tables.h"

#include "skarn/pipe_message.h"

namespace {

constexpr SkarnAnswer Login = kSkarnLoginAnswer;
constexpr SkarnAnswer CameraList = kSkarnCameraListAnswer;
constexpr SkarnAnswer PipeOpen = kSkarnPipeOpenAnswer;

template <typename Row, size_t Count>
const Row* findRow(const Row (&rows)[Count], uint32_t Row::*key, uint32_t value) {
    for (const Row& row : rows) {
        if (row.*key == value) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

// {code, signals, kind}. A login is answered by the signalling session events
// (0x100xx), a list request by the signalling list events (0x1100x), a pipe open by the
// signalling pipe events (0x1500x); each request succeeds only on its own success code.
// clang-format off
const CoreEventRow kSkarnCoreEvents[] = {
    {0x10001, true, Login},         // login succeeded
    {0x10002, true, Login},
    {0x10010, false, Login},
    {0x10011, true, Login},
    {0x10012, false, Login},
    {0x10020, true, Login},
    {0x10021, false, Login},
    {0x10022, false, Login},
    {0x10023, true, Login},
    {0x10030, true, Login},
    {0x11001, false, CameraList},
    {0x11002, false, CameraList},
    {0x11003, false, CameraList},
    {0x11004, true, CameraList},    // camera list delivered: the data is its text
    {0x11005, true, CameraList},
    {0x15001, false, PipeOpen},
    {0x15002, true, PipeOpen},
    {0x15003, true, PipeOpen},      // pipe opened
    {0x15004, true, PipeOpen},
};
// clang-format on
const size_t kSkarnCoreEventCount = sizeof(kSkarnCoreEvents) / sizeof(kSkarnCoreEvents[0]);

// {command, kind, shortest message read}
const PipeMessageRow kSkarnPipeMessages[] = {
    {PIPE_CMD_CHECK_USER, PipeMessageKind::AccountReply, kPipeResultOffset + 4},
    {PIPE_CMD_ALARM, PipeMessageKind::AlarmPush, kPipeAlarmMessageSize},
    {PIPE_CMD_MONTH_RECORD, PipeMessageKind::MonthReply, kPipeMonthMessageSize},
};
const size_t kSkarnPipeMessageCount = sizeof(kSkarnPipeMessages) / sizeof(kSkarnPipeMessages[0]);

const CoreEventRow* findCoreEvent(uint32_t code) {
    return findRow(kSkarnCoreEvents, &CoreEventRow::code, code);
}

const PipeMessageRow* findPipeMessage(uint32_t command) {
    return findRow(kSkarnPipeMessages, &PipeMessageRow::command, command);
}
