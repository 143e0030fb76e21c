// Core events of any code, length and content reach skarn's dispatcher: it must never read past
// the length the core states, whatever a camera sends over a pipe.
#include <cstdint>
#include <cstring>
#include <vector>

#include "skarn/skarn_sdk.h"

namespace {

void hostCallback(long, long, char* payload, unsigned long length) {
    // Touch every byte handed to the host, so a message built past its source shows.
    volatile char sink = 0;
    for (unsigned long i = 0; payload != nullptr && i < length; ++i) {
        sink = sink ^ payload[i];
    }
}

CSkarnSdk& plugin() {
    static CSkarnSdk* created = [] {
        auto* sdk = new CSkarnSdk();
        sdk->Quorvin_KvrNetSetCallback(hostCallback);
        return sdk;
    }();
    return *created;
}

// The pipe-data codes most inputs should reach, and any other code.
int eventCode(uint8_t selector, const uint8_t* bytes) {
    switch (selector % 4) {
    case 0:
        return 0x5001;
    case 1:
        return 0x15005;
    case 2:
        return 0x11004;
    default: {
        int32_t code = 0;
        std::memcpy(&code, bytes, sizeof(code));
        return code;
    }
    }
}

} // namespace

// Input: a selector byte, four bytes of a code, then the event's data.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5) {
        return 0;
    }
    // The data in a block of exactly its length: one byte more read is outside it.
    std::vector<char> message(data + 5, data + size);
    const char* bytes = message.empty() ? nullptr : message.data();
    plugin().Callback(0, eventCode(data[0], data + 1), 0, 0, bytes, int(message.size()));
    return 0;
}
