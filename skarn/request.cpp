#include "skarn/request.h"

#include <chrono>
#include <cstring>

#include "contract/engine/bounded_text.h"
#include "skarn/section_lock.h"

namespace {

bool answersEveryRequest(SkarnAnswer kind) {
    return kind == kSkarnLoginAnswer || kind == kSkarnAccountReply;
}

} // namespace

SkarnRequest::SkarnRequest(CSkarnSdk& sdk, SkarnAnswer kind, SkarnOpening opening)
    : sdk_(sdk), kind_(kind) {
    EnterCriticalSection(&sdk_.requestLock);
    if (opening == SkarnOpening::Now) {
        open();
    }
}

SkarnRequest::~SkarnRequest() {
    {
        SectionLock locked(sdk_.replyLock);
        sdk_.answerWindow[kind_] = kSkarnWindowClosed;
    }
    LeaveCriticalSection(&sdk_.requestLock);
}

void SkarnRequest::open() {
    ResetEvent(sdk_.requestEvent);
    SectionLock locked(sdk_.replyLock);
    sdk_.answerWindow[kind_] = kSkarnWindowOpen;
}

void SkarnRequest::openFor(const char* deviceKey, uint32_t year, uint32_t month) {
    {
        SectionLock locked(sdk_.replyLock);
        copyBoundedText(sdk_.askedKey, deviceKey, sizeof(sdk_.askedKey) - 1);
        sdk_.askedKey[sizeof(sdk_.askedKey) - 1] = '\0';
        sdk_.askedYear = year;
        sdk_.askedMonth = month;
    }
    open();
}

void SkarnRequest::timedOut() {
    SectionLock locked(sdk_.replyLock);
    if (answersEveryRequest(kind_) && sdk_.answerWindow[kind_] == kSkarnWindowOpen) {
        sdk_.answerOwed[kind_] = 1;
    }
}

bool SkarnRequest::answered() const {
    SectionLock locked(sdk_.replyLock);
    return sdk_.answerWindow[kind_] == kSkarnWindowAnswered;
}

bool SkarnRequest::waitForAnswer(uint32_t timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (answered()) {
            return true;
        }
        const Clock::time_point now = Clock::now();
        if (now >= deadline) {
            timedOut();
            return false;
        }
        // Rounded up, so a wait never ends a little before the deadline and gives up early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
        WaitForSingleObject(sdk_.requestEvent, DWORD(left.count()));
    }
}

uint32_t SkarnRequest::answerCode() const {
    SectionLock locked(sdk_.replyLock);
    return sdk_.answerCode[kind_];
}

void SkarnRequest::copyMonthReply(QUORVIN_KVR_NET_MONTHRECORDINFO& record) const {
    SectionLock locked(sdk_.replyLock);
    std::memcpy(&record, &sdk_.replyRecord, sizeof(record));
}
