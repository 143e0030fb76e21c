// Library notifications reach the host callback, four of them rebuilt in the host's layouts.
#include <cstdint>
#include <cstring>

#include "contract/vendor/tav_net_sdk.h"
#include "freshdev/event_moves.h"
#include "freshdev/process_state.h"
#include "freshdev/quorvin_new_dev.h"

namespace {

// The library bytes the moves read; a shorter notification is dropped, never read past.
size_t libraryBytesRead(const TranslatedMessage& message) {
    return (message.records - 1) * message.moves->librarySize + libraryExtent(*message.moves);
}

void deliverTranslated(MessageCallBack callback, long handle, const TranslatedMessage& message,
                       const char* payload, unsigned long length) {
    if (payload == nullptr || length < libraryBytesRead(message)) {
        return;
    }
    const size_t hostSize = message.moves->hostSize;
    const size_t hostLength = hostSize * message.records; // fits: checked where the rows are
    // Built on this thread's stack: concurrent notifications never share a buffer.
    alignas(4) char buffer[kLargestTranslatedPayload];
    std::memset(buffer, 0, hostLength);
    for (size_t record = 0; record < message.records; ++record) {
        readLibraryRecord(*message.moves, payload + record * message.moves->librarySize,
                          buffer + record * hostSize);
    }
    callback(handle, message.number, buffer, static_cast<unsigned long>(hostLength));
}

} // namespace

void freshdevTranslateNotification(long handle, long number, char* payload, unsigned long length) {
    CQuorvinNewDev* adapter = freshdevProcess().instance.current();
    if (adapter == nullptr) {
        return;
    }
    MessageCallBack callback = __atomic_load_n(&adapter->hostCallback, __ATOMIC_SEQ_CST);
    if (callback == nullptr) {
        return;
    }
    const TranslatedMessage* message = findTranslatedMessage(number);
    if (message == nullptr) {
        callback(handle, number, payload, length);
        return;
    }
    deliverTranslated(callback, handle, *message, payload, length);
}

int CQuorvinNewDev::Quorvin_KvrNetSetCallback(MessageCallBack callback) {
    __atomic_store_n(&hostCallback, callback, __ATOMIC_SEQ_CST);
    return KvrNetSetCallback(freshdevTranslateNotification);
}
