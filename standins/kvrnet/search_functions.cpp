// KvrNetSdk: searches of the simulated old-generation recorders.
#include "contract/vendor/kvr_net_sdk.h"
#include "standins/common/net_calls.h"
#include "standins/common/search_calls.h"

// The seventh byte is the device's to report; a search ignores it.
WorldTime worldTime(const KVR_OLD_TIME& time) {
    // The braces fill WorldTime by position, year to second, the same order parseTime uses;
    // swapping two parts would still compile.
    return WorldTime{time.wYear,  time.byMonth,  time.byDay,
                     time.byHour, time.byMinute, time.bySecond};
}

SDK_API long SDK_CALL KvrNetFindFile(long login, long channel, unsigned long fileType, int flag,
                                     KVR_OLD_TIME* start, KVR_OLD_TIME* end) {
    return answerFindFile(standinLibrary(), login, channel, fileType, flag, start, end);
}

SDK_API int SDK_CALL KvrNetFindNextFile(long find, KVR_OLD_FILE* file) {
    // KvrNetFindNextLog goes through the same shared function, so each passes its own name and the
    // size of its own record type. Only the type is used for the size, so a null file is not read
    // here.
    return answerNextResult(standinLibrary(), "KvrNetFindNextFile", find, file, sizeof *file);
}

SDK_API long SDK_CALL KvrNetFindLog(long login, unsigned long type, KVR_OLD_TIME* start,
                                    KVR_OLD_TIME* end) {
    return answerFindLog(standinLibrary(), login, type, start, end);
}

SDK_API int SDK_CALL KvrNetFindNextLog(long find, KVR_OLD_LOG* log) {
    return answerNextResult(standinLibrary(), "KvrNetFindNextLog", find, log, sizeof *log);
}
