// The synchronous request pattern: one request of an object at a time, holding its request lock
// from the reset of the event to the judgement. The request opens a window for answers of its
// kind; the dispatcher hands the first answer that comes while it is open to the request and
// closes it, and drops every answer that comes while none is open. A wake-up by any other event
// does not end the wait, which goes on for the time left.
#pragma once

#include <cstdint>

#include "skarn/skarn_sdk.h"

// The core answers every login and a camera every account check, once and in order, even after
// the request stopped waiting. So when such a request times out, its answer is owed: the next
// answer of the kind is that late one and is dropped, even while a later request waits. A
// request that dropped an owed answer and then timed out itself leaves nothing owed, since the
// answer it dropped may have been its own: an answer that never comes costs one more failed
// request, never a wrong result for ever after.
//
// The states of a kind's answer window (CSkarnSdk::answerWindow).
enum SkarnWindow : uint32_t {
    kSkarnWindowClosed,
    kSkarnWindowOpen,
    kSkarnWindowOpenPastLate, // open, and an owed late answer was dropped while it was
    kSkarnWindowAnswered
};

// When a request resets the event and opens its window: at once, or, for a camera command
// whose message goes out after other work (opening the pipe it goes over), by openFor() once the
// message is about to go. Each reset is a kernel call: a request makes one.
enum class SkarnOpening { Now, ForCameraCommand };

class SkarnRequest {
public:
    // Takes the object's request lock (recursive: a command may open a pipe inside its own
    // request), then opens as `opening` says.
    SkarnRequest(CSkarnSdk& sdk, SkarnAnswer kind, SkarnOpening opening = SkarnOpening::Now);
    // Closes the window: a late answer finds no request.
    ~SkarnRequest();
    SkarnRequest(const SkarnRequest&) = delete;
    SkarnRequest& operator=(const SkarnRequest&) = delete;

    // For a camera command: resets the event and opens the window, for a reply that names this
    // device key and, for a month query, this year and month. What came before is dropped.
    void openFor(const char* deviceKey, uint32_t year = 0, uint32_t month = 0);

    // Waits at most `timeoutMs` in all; true when the window took an answer.
    bool waitForAnswer(uint32_t timeoutMs);
    // What that answer carried: its event code, or an account check's 0 / 0xFFFFFFFF.
    uint32_t answerCode() const;
    // The month reply the window took.
    void copyMonthReply(QUORVIN_KVR_NET_MONTHRECORDINFO& record) const;

private:
    void open();
    bool answered() const;
    // Notes the answer still to come, for the kinds that answer every request.
    void timedOut();

    CSkarnSdk& sdk_;
    const SkarnAnswer kind_;
};
