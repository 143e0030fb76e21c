// Library notifications of any number, length and content reach freshdev's translator: it must
// never read past the stated length, whatever the library sends.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "contract/vendor/tav_net_sdk.h"
#include "freshdev/quorvin_new_dev.h"
#include "standins/tavnet/control.h"

namespace {

void hostCallback(long, long, char* payload, unsigned long length) {
    // Touch every byte handed to the host, so a payload built past its source shows.
    volatile char sink = 0;
    for (unsigned long i = 0; payload != nullptr && i < length; ++i) {
        sink = sink ^ payload[i];
    }
}

// The four rebuilt numbers, one passed through, and one unknown.
const long kNumbers[] = {0x1000, 0x1002, 0x1006, 0x1007, 0x1001, 0x4242};

TavNetMessageFunc translator() {
    static CQuorvinNewDev* plugin = [] {
        auto* created = new CQuorvinNewDev();
        created->Quorvin_KvrNetSetCallback(hostCallback);
        return created;
    }();
    (void)plugin;
    static TavNetMessageFunc registered =
        reinterpret_cast<TavNetMessageFunc>(static_cast<uintptr_t>(
            TavNetSdkCtl_CallArg(TavNetSdkCtl_FindLastCall("KvrNetSetCallback"), 0)));
    return registered;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    const long number = kNumbers[data[0] % (sizeof(kNumbers) / sizeof(kNumbers[0]))];
    // The payload in a buffer of exactly its stated length, so a read past it is caught.
    const size_t length = size - 1;
    std::unique_ptr<char[]> payload(new char[length > 0 ? length : 1]);
    std::memcpy(payload.get(), data + 1, length);
    translator()(7, number, length > 0 ? payload.get() : nullptr,
                 static_cast<unsigned long>(length));
    return 0;
}
