// The searches both network stand-ins answer alike, each over its own library's time and result
// records. Each library's file defines worldTime(const Time&) for its time record.
#pragma once

#include "standins/common/library.h"
#include "standins/common/logged_args.h"
#include "standins/common/plain_call.h"
#include "standins/common/standin_errors.h"

// Adds each time the caller gave under its own label. A null one is left out, so its bytes are
// never read.
template <typename Time> void addSearchTimes(CallRecord& call, const Time* start, const Time* end) {
    if (start != nullptr) {
        call.addBytes("start", start, sizeof(Time));
    }
    if (end != nullptr) {
        call.addBytes("end", end, sizeof(Time));
    }
}

// The call is logged before anything is decided, and a scripted result wins even when a time is
// missing. Only without one does the lambda run and ask the simulated recorder.
template <typename Time>
long answerFindFile(Library& library, long login, long channel, unsigned long fileType, int flag,
                    Time* start, Time* end) {
    CallRecord call{"KvrNetFindFile", loggedArgs(login, channel, fileType, flag, start, end), {}};
    // Must come before beginCall, which is given the record by move.
    addSearchTimes(call, start, end);
    Answer answer = beginCall(library, std::move(call));
    return scriptedOr<long>(answer, [&] {
        // worldTime takes a reference, so both pointers are checked before either is followed.
        if (start == nullptr || end == nullptr) {
            return library.device.refuseHandle(KVR_STANDIN_ERROR_BAD_ARGUMENT);
        }
        return library.device.findFiles(login, channel, worldTime(*start), worldTime(*end));
    });
}

// Works in the same order as answerFindFile, but the search is narrowed by log type and has no
// channel.
template <typename Time>
long answerFindLog(Library& library, long login, unsigned long type, Time* start, Time* end) {
    CallRecord call{"KvrNetFindLog", loggedArgs(login, type, start, end), {}};
    addSearchTimes(call, start, end);
    Answer answer = beginCall(library, std::move(call));
    return scriptedOr<long>(answer, [&] {
        if (start == nullptr || end == nullptr) {
            return library.device.refuseHandle(KVR_STANDIN_ERROR_BAD_ARGUMENT);
        }
        return library.device.findLogs(login, type, worldTime(*start), worldTime(*end));
    });
}
