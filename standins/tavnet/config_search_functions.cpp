// TavNetSdk: configuration stores and searches of the simulated recorders.
#include "contract/tav_net_sdk.h"
#include "standins/common/net_calls.h"
#include "standins/common/plain_call.h"
#include "standins/common/search_calls.h"
#include "standins/common/standin_errors.h"

// Carries the six fields over as they are, with no range check and no change of time zone.
WorldTime worldTime(const TAV_NET_DATE_TIME& time) {
    return WorldTime{time.dwYear, time.dwMonth,  time.dwDay,
                     time.dwHour, time.dwMinute, time.dwSecond};
}

SDK_API int SDK_CALL KvrNetSetConfig(long login, unsigned long command, long channel, void* record,
                                     unsigned long size) {
    Library& library = standinLibrary();
    CallRecord call{"KvrNetSetConfig", loggedArgs(login, command, channel, record, size), {}};
    // A null record is logged without a "record" entry; otherwise size bytes are read from it, so
    // size must not exceed the caller's buffer.
    if (record != nullptr) {
        call.addBytes("record", record, size);
    }
    Answer answer = beginCall(library, std::move(call));
    return scriptedOr<int>(
        answer, [&] { return library.device.setConfig(login, command, channel, record, size); });
}

SDK_API int SDK_CALL KvrNetGetConfig(long login, unsigned long command, long channel, void* record,
                                     unsigned long size, unsigned long* returned) {
    Library& library = standinLibrary();
    // The order matters: the positions in this list, counted from 0, are the numbers used below, 3
    // for record and 5 for returned. A new argument in front of them would shift both.
    std::vector<LoggedArg> args = loggedArgs(login, command, channel, record, size, returned);
    Answer answer = beginCall(library, CallRecord{"KvrNetGetConfig", args, {}});
    // The result is held back because the output arguments are still to be written.
    int result = scriptedOr<int>(answer, [&] {
        return library.device.getConfig(login, command, channel, record, size, returned);
    });
    // Runs after the device has answered, so what it writes lands over the device's data.
    answer.writeInto(3, record, size);
    // sizeof looks only at the type, so a null pointer is not read here.
    answer.writeInto(5, returned, sizeof *returned);
    return result;
}

SDK_API long SDK_CALL KvrNetFindFile(long login, long channel, unsigned long fileType, int flag,
                                     TAV_NET_DATE_TIME* start, TAV_NET_DATE_TIME* end) {
    // The flag and the file type go on unchanged; the shared search code gives the handle that
    // KvrNetFindNextFile continues from.
    return answerFindFile(standinLibrary(), login, channel, fileType, flag, start, end);
}

SDK_API int SDK_CALL KvrNetFindNextFile(long find, TAV_NET_FILE* file) {
    // The name is passed as text because the log search uses the same function. The size is that
    // of the caller's record type and differs between the two.
    return answerNextResult(standinLibrary(), "KvrNetFindNextFile", find, file, sizeof *file);
}

SDK_API long SDK_CALL KvrNetFindLog(long login, unsigned long type, TAV_NET_DATE_TIME* start,
                                    TAV_NET_DATE_TIME* end) {
    // Logs are searched by login and type alone, with no channel, unlike files.
    return answerFindLog(standinLibrary(), login, type, start, end);
}

SDK_API int SDK_CALL KvrNetFindNextLog(long find, TAV_NET_LOG* log) {
    // Takes a handle from KvrNetFindLog and fills one TAV_NET_LOG per call at most, as the size
    // passed covers a single record.
    return answerNextResult(standinLibrary(), "KvrNetFindNextLog", find, log, sizeof *log);
}
