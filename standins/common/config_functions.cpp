// The configuration calls, the same in both network stand-ins: this file is compiled into each
// of them. They answer from the recorder's configuration
// store; scripted results and out-bytes come first.
#include "contract/vendor/net_config_calls.h"
#include "standins/common/net_calls.h"
#include "standins/common/plain_call.h"

SDK_API int SDK_CALL KvrNetSetConfig(long login, unsigned long command, long channel, void* record,
                                     unsigned long size) {
    Library& library = standinLibrary();
    CallRecord call{"KvrNetSetConfig", loggedArgs(login, command, channel, record, size), {}};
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
    std::vector<LoggedArg> args = loggedArgs(login, command, channel, record, size, returned);
    Answer answer = beginCall(library, CallRecord{"KvrNetGetConfig", args, {}});
    int result = scriptedOr<int>(answer, [&] {
        return library.device.getConfig(login, command, channel, record, size, returned);
    });
    answer.writeInto(3, record, size);
    answer.writeInto(5, returned, sizeof *returned);
    return result;
}
