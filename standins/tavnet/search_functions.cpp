// TavNetSdk: searches of the simulated recorders.
#include "contract/vendor/tav_net_sdk.h"
#include "standins/common/net_calls.h"
#include "standins/common/plain_call.h"
#include "standins/common/search_calls.h"
#include "standins/common/standin_errors.h"

// Answers file and log searches by passing the arguments and the shared Library to common helpers.
// A find call returns a long, and the matching next call takes such a number with a result record
// and its size. worldTime copies a date field by field from year to second, without checking
// ranges or shifting zones.
WorldTime worldTime(const TAV_NET_DATE_TIME& time) {
    return WorldTime{time.dwYear, time.dwMonth,  time.dwDay,
                     time.dwHour, time.dwMinute, time.dwSecond};
}

SDK_API long SDK_CALL KvrNetFindFile(long login, long channel, unsigned long fileType, int flag,
                                     TAV_NET_DATE_TIME* start, TAV_NET_DATE_TIME* end) {
    return answerFindFile(standinLibrary(), login, channel, fileType, flag, start, end);
}

SDK_API int SDK_CALL KvrNetFindNextFile(long find, TAV_NET_FILE* file) {
    // The name passed along tells this call from the log variant, which uses the same helper.
    return answerNextResult(standinLibrary(), "KvrNetFindNextFile", find, file, sizeof *file);
}

SDK_API long SDK_CALL KvrNetFindLog(long login, unsigned long type, TAV_NET_DATE_TIME* start,
                                    TAV_NET_DATE_TIME* end) {
    return answerFindLog(standinLibrary(), login, type, start, end);
}

SDK_API int SDK_CALL KvrNetFindNextLog(long find, TAV_NET_LOG* log) {
    return answerNextResult(standinLibrary(), "KvrNetFindNextLog", find, log, sizeof *log);
}
