#include "host/tours/received_messages.h"

#include <cstring>
#include <mutex>

namespace {

std::mutex gReceivedLock;
std::vector<ReceivedMessage> gReceived;

} // namespace

void receiveMessage(long handle, long type, char* payload, unsigned long length) {
    ReceivedMessage message{handle, type, {}};
    if (payload != nullptr) {
        message.payload.assign(payload, payload + length);
    }
    std::lock_guard<std::mutex> hold(gReceivedLock);
    gReceived.push_back(std::move(message));
}

std::vector<ReceivedMessage> takeReceived() {
    std::lock_guard<std::mutex> hold(gReceivedLock);
    std::vector<ReceivedMessage> received;
    received.swap(gReceived);
    return received;
}

QUORVIN_KVR_NET_EVENT_INFO eventOf(const ReceivedMessage& message) {
    QUORVIN_KVR_NET_EVENT_INFO event;
    std::memset(&event, 0, sizeof(event));
    std::memcpy(&event, message.payload.data(),
                message.payload.size() < sizeof(event) ? message.payload.size() : sizeof(event));
    return event;
}
