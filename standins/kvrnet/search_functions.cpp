// KvrNetSdk: searches of the simulated old-generation recorders.
#include "contract/kvr_net_sdk.h"
#include "standins/common/net_calls.h"
#include "standins/common/plain_call.h"
#include "standins/common/standin_errors.h"

namespace {

constexpr size_t kTimeSize = sizeof(KVR_OLD_TIME);

// The seventh byte is the device's to report; a search ignores it.
WorldTime worldTime(const KVR_OLD_TIME& time) {
    return WorldTime{time.wYear,  time.byMonth,  time.byDay,
                     time.byHour, time.byMinute, time.bySecond};
}

void addTimes(CallRecord& call, const KVR_OLD_TIME* start, const KVR_OLD_TIME* end) {
    if (start != nullptr) {
        call.addBytes("start", start, kTimeSize);
    }
    if (end != nullptr) {
        call.addBytes("end", end, kTimeSize);
    }
}

} // namespace

SDK_API long SDK_CALL KvrNetFindFile(long login, long channel, unsigned long fileType, int flag,
                                     KVR_OLD_TIME* start, KVR_OLD_TIME* end) {
    Library& library = standinLibrary();
    CallRecord call{"KvrNetFindFile", loggedArgs(login, channel, fileType, flag, start, end), {}};
    addTimes(call, start, end);
    Answer answer = beginCall(library, std::move(call));
    return scriptedOr<long>(answer, [&] {
        if (start == nullptr || end == nullptr) {
            return library.device.refuseHandle(KVR_STANDIN_ERROR_BAD_ARGUMENT);
        }
        return library.device.findFiles(login, channel, worldTime(*start), worldTime(*end));
    });
}

SDK_API int SDK_CALL KvrNetFindNextFile(long find, KVR_OLD_FILE* file) {
    return answerNextResult(standinLibrary(), "KvrNetFindNextFile", find, file, sizeof *file);
}

SDK_API long SDK_CALL KvrNetFindLog(long login, unsigned long type, KVR_OLD_TIME* start,
                                    KVR_OLD_TIME* end) {
    Library& library = standinLibrary();
    CallRecord call{"KvrNetFindLog", loggedArgs(login, type, start, end), {}};
    addTimes(call, start, end);
    Answer answer = beginCall(library, std::move(call));
    return scriptedOr<long>(answer, [&] {
        if (start == nullptr || end == nullptr) {
            return library.device.refuseHandle(KVR_STANDIN_ERROR_BAD_ARGUMENT);
        }
        return library.device.findLogs(login, type, worldTime(*start), worldTime(*end));
    });
}

SDK_API int SDK_CALL KvrNetFindNextLog(long find, KVR_OLD_LOG* log) {
    return answerNextResult(standinLibrary(), "KvrNetFindNextLog", find, log, sizeof *log);
}
