// The event dispatcher: each core event, by its code and then by the command word of a pipe
// message, stores what it carries and wakes a waiting request, or becomes a host message.
#include <cstring>

#include "contract/host_messages.h"
#include "skarn/event_tables.h"
#include "skarn/pipe_message.h"
#include "skarn/skarn_sdk.h"

// Runs inside OnCoreEvent, on whichever thread delivers the event. It returns 0 on each path;
// results reach a waiting request through the atomics and requestEvent.
int CSkarnSdk::Callback(long, int event, int, int, const char* data, int length) {
    const uint32_t code = uint32_t(event);
    if (code == kPipeDataEvent || code == kPipeDataEventAlso) {
        HandlePipeMessage(data, length);
        return 0;
    }
    const CoreEventRow* row = findCoreEvent(code);
    if (row == nullptr) {
        return 0;
    }
    // Only the pointer is kept, not a copy of the text. It is stored before RecordAnswer raises
    // the count, so a request that sees the new count also sees this pointer.
    if (code == kCameraListDelivered) {
        __atomic_store_n(&camListText, data, __ATOMIC_RELEASE);
    }
    // Listed codes that do not signal are recorded too: 0x10010 changes lastStatus but wakes no
    // one.
    __atomic_store_n(&lastStatus, code, __ATOMIC_RELEASE);
    if (row->signals) {
        RecordAnswer(row->kind, code);
        SetEvent(requestEvent);
    }
    return 0;
}

// The code goes in before the count rises. A waiter watches the count, so once it sees a change
// the code that belongs to it is already there.
void CSkarnSdk::RecordAnswer(SkarnAnswer kind, uint32_t code) {
    __atomic_store_n(&answerCode[kind], code, __ATOMIC_RELEASE);
    __atomic_fetch_add(&answerCount[kind], 1, __ATOMIC_ACQ_REL);
}

void CSkarnSdk::HandlePipeMessage(const char* data, int length) {
    // The command word occupies bytes 20 to 23, so at least 24 bytes are needed before the table
    // can be consulted.
    if (data == nullptr || length < int(kPipeCommandOffset + 4)) {
        return;
    }
    const PipeMessageRow* row = findPipeMessage(pipeWord(data, kPipeCommandOffset));
    if (row == nullptr || size_t(length) < row->shortest) {
        return;
    }
    switch (row->kind) {
    case PipeMessageKind::AccountReply: {
        // A non-zero verdict is folded into 0xFFFFFFFF, whatever its value.
        const uint32_t status = pipeWord(data, kPipeResultOffset) == 0 ? 0 : 0xFFFFFFFFu;
        __atomic_store_n(&lastStatus, status, __ATOMIC_RELEASE);
        RecordAnswer(kSkarnAccountReply, status);
        break;
    }
    case PipeMessageKind::MonthReply:
        EnterCriticalSection(&replyLock);
        std::memcpy(&replyRecord, data + kPipeHeaderSize, sizeof(replyRecord));
        LeaveCriticalSection(&replyLock);
        // Counted only after the copy is complete, so the woken request finds the whole record.
        // The code stored here is not examined by the month request.
        RecordAnswer(kSkarnMonthReply, PIPE_CMD_MONTH_RECORD);
        break;
    case PipeMessageKind::AlarmPush: {
        // Lives on this stack frame, so the pointer given to the host is good only until its
        // callback returns.
        QUORVIN_KVR_NET_ALARM_PUSH_INFO push;
        std::memcpy(push.szDevKey, data, sizeof(push.szDevKey));
        std::memcpy(push.byBody, data + kPipeHeaderSize, sizeof(push.byBody));
        // Loaded once, so the null test and the call use the same pointer even if the host changes
        // its callback meanwhile.
        if (MessageCallBack callback = __atomic_load_n(&hostCallback, __ATOMIC_ACQUIRE)) {
            callback(KVR_NET_HANDLE_P2P, KVR_NET_MSG_ALARM_PUSH, reinterpret_cast<char*>(&push),
                     sizeof(push));
        }
        break;
    }
    }
    if (row->signals) {
        SetEvent(requestEvent);
    }
}
