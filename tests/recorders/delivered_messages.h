// What the host callback received, for the recorder plug-ins' event tests: each message's
// handle, number, address and a copy of its payload, whatever thread delivered it.
#pragma once

#include <mutex>
#include <vector>

#include "tests/support/hold_gate.h"
#include "tests/support/test_bytes.h"

struct Delivered {
    long handle;
    long type;
    const char* address;
    bool hadPayload;
    Bytes payload;
    unsigned long length;
};

inline std::mutex gDeliveredLock;
inline std::vector<Delivered> gDelivered;

inline void recordMessage(long handle, long type, char* payload, unsigned long length) {
    Delivered message{handle, type, payload, payload != nullptr, {}, length};
    if (payload != nullptr) {
        message.payload.assign(payload, payload + length);
    }
    std::lock_guard<std::mutex> hold(gDeliveredLock);
    gDelivered.push_back(message);
}

inline std::vector<Delivered> delivered() {
    std::lock_guard<std::mutex> hold(gDeliveredLock);
    return gDelivered;
}

inline void clearDelivered() {
    std::lock_guard<std::mutex> hold(gDeliveredLock);
    gDelivered.clear();
}

// The first two messages wait for each other before they are recorded: two translations are
// then inside the plug-in at once, and one that wrote into the other's payload shows.
inline Rendezvous* gMeeting = nullptr;

inline void meetThenRecord(long handle, long type, char* payload, unsigned long length) {
    gMeeting->meet();
    recordMessage(handle, type, payload, length);
}
