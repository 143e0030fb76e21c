// The host callback of the demo: it keeps a copy of every message a plug-in hands it.
#pragma once

#include <vector>

#include "contract/interface/host_messages.h"

// What the host callback received, copied there as a host must: payloads live only during
// the callback.
struct ReceivedMessage {
    long handle;
    long type;
    std::vector<char> payload;
};

// The MessageCallBack to register with a plug-in; safe on any thread.
void receiveMessage(long handle, long type, char* payload, unsigned long length);

// The messages received so far, oldest first; the next call starts afresh.
std::vector<ReceivedMessage> takeReceived();

// An event message's payload as the host's event record (zero past a short payload).
QUORVIN_KVR_NET_EVENT_INFO eventOf(const ReceivedMessage& message);
