/*
 * Pairs a call to the core with the event that answers it. A request notes the answer count of its
 * kind, the dispatcher raises that count, and waitForAnswer watches for the difference. The answer
 * code should be read while the request still exists, since its lock keeps other requests out.
 */
#include "skarn/request.h"

#include <chrono>

SkarnRequest::SkarnRequest(CSkarnSdk& sdk, SkarnAnswer kind) : sdk_(sdk), kind_(kind), noted_(0) {
    EnterCriticalSection(&sdk_.requestLock);
    restart();
}

void SkarnRequest::restart() {
    ResetEvent(sdk_.requestEvent);
    noted_ = answersSoFar();
}

SkarnRequest::~SkarnRequest() {
    LeaveCriticalSection(&sdk_.requestLock);
}

uint32_t SkarnRequest::answersSoFar() const {
    return __atomic_load_n(&sdk_.answerCount[kind_], __ATOMIC_ACQUIRE);
}

bool SkarnRequest::waitForAnswer(uint32_t timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Tested before sleeping, so an answer that arrived ahead of the wait returns at once.
        if (answersSoFar() != noted_) {
            return true;
        }
        const Clock::time_point now = Clock::now();
        if (now >= deadline) {
            return false;
        }
        // Rounded up, so a wait never ends a little before the deadline and gives up early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
        // The result is ignored because the loop rechecks count and clock: woken after 1200 of
        // 5000 ms by another kind, it sleeps up to 3800 more.
        WaitForSingleObject(sdk_.requestEvent, DWORD(left.count()));
    }
}

uint32_t SkarnRequest::answerCode() const {
    return __atomic_load_n(&sdk_.answerCode[kind_], __ATOMIC_ACQUIRE);
}
