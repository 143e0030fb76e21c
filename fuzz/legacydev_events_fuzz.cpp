// Library events of any type, length and content reach legacydev's translator: it must never
// read past the stated length, whatever the library sends.
#include <cstdint>
#include <cstring>
#include <memory>

#include "contract/vendor/kvr_net_sdk.h"
#include "legacydev/quorvin_old_dev.h"
#include "standins/kvrnet/control.h"

namespace {

void hostCallback(long, long, char* payload, unsigned long length) {
    // Touch every byte handed to the host, so a record built past its source shows.
    volatile char sink = 0;
    for (unsigned long i = 0; payload != nullptr && i < length; ++i) {
        sink = sink ^ payload[i];
    }
}

KvrNetEventFunc translator() {
    static CQuorvinOldDev* plugin = [] {
        auto* created = new CQuorvinOldDev();
        created->Quorvin_KvrNetSetCallback(hostCallback);
        return created;
    }();
    (void)plugin;
    static KvrNetEventFunc registered = reinterpret_cast<KvrNetEventFunc>(static_cast<uintptr_t>(
        KvrNetSdkCtl_CallArg(KvrNetSdkCtl_FindLastCall("KvrNetSetCallback"), 0)));
    return registered;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    // The first byte picks the type; the event is in a buffer of exactly its stated length.
    const size_t length = size - 1;
    std::unique_ptr<char[]> event(new char[length > 0 ? length : 1]);
    std::memcpy(event.get(), data + 1, length);
    translator()(7, data[0], length > 0 ? event.get() : nullptr,
                 static_cast<unsigned long>(length));
    return 0;
}
