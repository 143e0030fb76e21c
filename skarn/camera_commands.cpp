// Commands to a camera itself: a month's recording calendar and an account check, each one
// message over the command pipe and one reply.
#include <cstring>

#include "skarn/pipe_message.h"
#include "skarn/request.h"
#include "skarn/skarn_sdk.h"

namespace {

// Bounds each wait for a reply only. Opening a pipe first waits separately, inside
// AcquireCommandPipe.
constexpr uint32_t kReplyWaitMs = 5000;

bool fitsDeviceKey(const QUORVIN_DEVICEINFO* device) {
    return device != nullptr && fitsText(device->szDevKey, kLongestDeviceKey);
}

} // namespace

int CSkarnSdk::Quorvin_KvrNetGetMonthRecord(QUORVIN_DEVICEINFO* device,
                                            QUORVIN_KVR_NET_MONTHRECORDINFO* record) {
    if (!fitsDeviceKey(device) || record == nullptr) {
        return 0;
    }
    SkarnRequest request(*this, kSkarnMonthReply, SkarnOpening::ForCameraCommand);
    const long pipe = AcquireCommandPipe(*device);
    if (pipe == -1) {
        return 0;
    }
    uint8_t message[kPipeMonthMessageSize];
    buildMonthQuery(device->szDevKey, *record, message);
    request.openFor(device->szDevKey, record->dwYear, record->dwMonth);
    DataPipeSend(pipe, reinterpret_cast<const char*>(message), int(sizeof(message)));
    std::memset(record, 0, sizeof(*record));
    if (!request.waitForAnswer(kReplyWaitMs)) {
        return 0;
    }
    request.copyMonthReply(*record);
    return 1;
}

int CSkarnSdk::Quorvin_KvrNetCheckUserAcount(QUORVIN_DEVICEINFO* device, char* user,
                                             char* password) {
    if (!fitsDeviceKey(device) || !fitsText(user, kLongestUserName) ||
        !fitsText(password, kLongestPassword)) {
        return 0;
    }
    SkarnRequest request(*this, kSkarnAccountReply, SkarnOpening::ForCameraCommand);
    const long pipe = AcquireCommandPipe(*device);
    if (pipe == -1) {
        return 0;
    }
    uint8_t message[kPipeAccountMessageSize];
    buildAccountCheck(device->szDevKey, user, password, message);
    request.openFor(device->szDevKey);
    DataPipeSend(pipe, reinterpret_cast<const char*>(message), int(sizeof(message)));
    if (!request.waitForAnswer(kReplyWaitMs)) {
        return 0;
    }
    return request.answerCode() == 0 ? 1 : 0;
}
