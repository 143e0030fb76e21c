// The synchronous request pattern: one request of an object at a time, holding its request lock
// from the reset of the event to the judgement. The request notes how many answers of its kind
// came before its core call; a wake-up by any other event does not end the wait, which goes on
// for the time left.
#pragma once

#include <cstdint>

#include "skarn/skarn_sdk.h"

class SkarnRequest {
public:
    // Takes the object's request lock (recursive: a command may open a pipe inside its own
    // request), resets the event and notes the answers of `kind` so far.
    SkarnRequest(CSkarnSdk& sdk, SkarnAnswer kind);
    ~SkarnRequest();
    SkarnRequest(const SkarnRequest&) = delete;
    SkarnRequest& operator=(const SkarnRequest&) = delete;

    // Resets the event and notes the answers again: for a request whose message goes out after
    // other work (opening the pipe it goes over) inside the same lock.
    void restart();

    // Waits at most `timeoutMs` in all; true when an answer of the kind came after the request
    // began.
    bool waitForAnswer(uint32_t timeoutMs);
    // What that answer carried: its event code, or an account check's 0 / 0xFFFFFFFF.
    uint32_t answerCode() const;

private:
    uint32_t answersSoFar() const;

    CSkarnSdk& sdk_;
    const SkarnAnswer kind_;
    uint32_t noted_;
};
