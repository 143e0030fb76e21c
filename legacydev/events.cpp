// Library events reach the host as message 4096: the event's first 16 bytes in the four words
// at 100, everything else zero, whatever type the library gave.
#include <cstddef>
#include <cstring>

#include "contract/interface/host_messages.h"
#include "contract/vendor/kvr_net_sdk.h"
#include "legacydev/process_state.h"
#include "legacydev/quorvin_old_dev.h"

namespace {

constexpr size_t kEventBytes = 16;
static_assert(offsetof(QUORVIN_KVR_NET_EVENT_INFO, dwEvent100) + kEventBytes ==
              sizeof(QUORVIN_KVR_NET_EVENT_INFO));

} // namespace

void legacydevTranslateEvent(long source, long, char* data, unsigned long length) {
    CQuorvinOldDev* adapter = legacydevProcess().instance.current();
    if (adapter == nullptr) {
        return;
    }
    MessageCallBack callback = __atomic_load_n(&adapter->hostCallback, __ATOMIC_SEQ_CST);
    if (callback == nullptr || data == nullptr) {
        return;
    }
    // Built on this thread's stack; only the bytes the event has are read.
    QUORVIN_KVR_NET_EVENT_INFO event;
    std::memset(&event, 0, sizeof(event));
    const size_t copied = length < kEventBytes ? length : kEventBytes;
    std::memcpy(reinterpret_cast<char*>(&event) + offsetof(QUORVIN_KVR_NET_EVENT_INFO, dwEvent100),
                data, copied);
    callback(source, KVR_NET_MSG_EVENT, reinterpret_cast<char*>(&event), sizeof(event));
}

int CQuorvinOldDev::Quorvin_KvrNetSetCallback(MessageCallBack callback) {
    __atomic_store_n(&hostCallback, callback, __ATOMIC_SEQ_CST);
    return KvrNetSetCallback(legacydevTranslateEvent);
}
