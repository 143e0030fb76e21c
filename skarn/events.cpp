// The event dispatcher: each core event, by its code and then by the command word of a pipe
// message, stores what it carries and hands it to the request that waits for it, or becomes a
// host message.
#include <cstring>

#include "contract/interface/host_messages.h"
#include "skarn/event_tables.h"
#include "skarn/pipe_message.h"
#include "skarn/request.h"
#include "skarn/section_lock.h"
#include "skarn/skarn_sdk.h"

namespace {

// Where a month reply names the month it answers: the first two words of its payload.
constexpr size_t kReplyYearOffset = kPipeHeaderSize;
constexpr size_t kReplyMonthOffset = kPipeHeaderSize + 4;

} // namespace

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
    if (code == kCameraListDelivered) {
        __atomic_store_n(&camListText, data, __ATOMIC_RELEASE);
    }
    __atomic_store_n(&lastStatus, code, __ATOMIC_RELEASE);
    if (row->signals) {
        RecordAnswer(row->kind, code);
    }
    return 0;
}

bool CSkarnSdk::TakesAnswerLocked(SkarnAnswer kind) {
    if (answerOwed[kind] != 0) {
        answerOwed[kind] = 0;
        if (answerWindow[kind] == kSkarnWindowOpen) {
            answerWindow[kind] = kSkarnWindowOpenPastLate;
        }
        return false;
    }
    return answerWindow[kind] == kSkarnWindowOpen || answerWindow[kind] == kSkarnWindowOpenPastLate;
}

void CSkarnSdk::TakeAnswerLocked(SkarnAnswer kind, uint32_t code) {
    answerCode[kind] = code;
    answerWindow[kind] = kSkarnWindowAnswered;
}

bool CSkarnSdk::RecordAnswer(SkarnAnswer kind, uint32_t code) {
    bool taken = false;
    {
        SectionLock locked(replyLock);
        taken = TakesAnswerLocked(kind);
        if (taken) {
            TakeAnswerLocked(kind, code);
        }
    }
    if (taken) {
        SetEvent(requestEvent);
    }
    return taken;
}

// A camera that leaves the key field empty is taken at its word.
bool CSkarnSdk::NamesAskedDeviceLocked(const char* reply) const {
    return reply[0] == '\0' || std::strncmp(reply, askedKey, kPipeKeySize) == 0;
}

void CSkarnSdk::HandleAccountReply(const char* data) {
    const uint32_t status = pipeWord(data, kPipeResultOffset) == 0 ? 0 : 0xFFFFFFFFu;
    __atomic_store_n(&lastStatus, status, __ATOMIC_RELEASE);
    bool taken = false;
    {
        SectionLock locked(replyLock);
        taken = TakesAnswerLocked(kSkarnAccountReply) && NamesAskedDeviceLocked(data);
        if (taken) {
            TakeAnswerLocked(kSkarnAccountReply, status);
        }
    }
    if (taken) {
        SetEvent(requestEvent);
    }
}

void CSkarnSdk::HandleMonthReply(const char* data) {
    bool taken = false;
    {
        SectionLock locked(replyLock);
        taken = TakesAnswerLocked(kSkarnMonthReply) && NamesAskedDeviceLocked(data) &&
                pipeWord(data, kReplyYearOffset) == askedYear &&
                pipeWord(data, kReplyMonthOffset) == askedMonth;
        if (taken) {
            std::memcpy(&replyRecord, data + kPipeHeaderSize, sizeof(replyRecord));
            TakeAnswerLocked(kSkarnMonthReply, PIPE_CMD_MONTH_RECORD);
        }
    }
    if (taken) {
        SetEvent(requestEvent);
    }
}

// The host may delete this object from inside its callback: nothing of it is touched after.
void CSkarnSdk::HandleAlarmPush(const char* data) {
    QUORVIN_KVR_NET_ALARM_PUSH_INFO push;
    std::memcpy(push.szDevKey, data, sizeof(push.szDevKey));
    std::memcpy(push.byBody, data + kPipeHeaderSize, sizeof(push.byBody));
    if (MessageCallBack callback = __atomic_load_n(&hostCallback, __ATOMIC_ACQUIRE)) {
        callback(KVR_NET_HANDLE_P2P, KVR_NET_MSG_ALARM_PUSH, reinterpret_cast<char*>(&push),
                 sizeof(push));
    }
}

void CSkarnSdk::HandlePipeMessage(const char* data, int length) {
    if (data == nullptr || length < int(kPipeCommandOffset + 4)) {
        return;
    }
    const PipeMessageRow* row = findPipeMessage(pipeWord(data, kPipeCommandOffset));
    if (row == nullptr || size_t(length) < row->shortest) {
        return;
    }
    switch (row->kind) {
    case PipeMessageKind::AccountReply:
        HandleAccountReply(data);
        break;
    case PipeMessageKind::MonthReply:
        HandleMonthReply(data);
        break;
    case PipeMessageKind::AlarmPush:
        HandleAlarmPush(data);
        break;
    }
}
