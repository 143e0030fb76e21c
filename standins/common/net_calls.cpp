/*
 * Answers the network library's functions: a call is logged with its arguments, the script may
 * decide the result, and otherwise the simulated device or a plain success does. Bytes the script
 * wants written go into the caller's record after the device has filled it. The two report
 * functions take a payload from the device and queue it as an event, so the data reaches the
 * callback later and not through the call itself.
 */
#include "standins/common/net_calls.h"

#include "standins/common/plain_call.h"

namespace {

constexpr size_t kPreviewSize = 12;

} // namespace

int answerStartup(Library& library) {
    return answerPlainCall<int>(library, "KvrNetStartup", loggedArgs());
}

int answerCleanup(Library& library) {
    Answer answer = beginCall(library, CallRecord{"KvrNetCleanup", {}, {}});
    // Runs whatever the script answers, so even a cleanup scripted to fail stops the notifier.
    library.notifier.stop();
    return scriptedOr<int>(answer, [] { return 1; });
}

int answerSetCallback(Library& library, NotifyFunction function) {
    Answer answer = beginCall(library, CallRecord{"KvrNetSetCallback", loggedArgs(function), {}});
    // The callback is installed even when the script makes this call report failure.
    library.notifier.setFunction(function);
    return scriptedOr<int>(answer, [] { return 1; });
}

long answerLogin(Library& library, char* address, unsigned int port, char* user, char* password,
                 void* record, size_t recordSize) {
    CallRecord call{"KvrNetLogin", loggedArgs(address, port, user, password, record), {}};
    call.addText("address", address, kLoggedTextLimit);
    call.addText("user", user, kLoggedTextLimit);
    // Unlike address and user, the password is not added as text.
    call.addPresence("password", password);
    Answer answer = beginCall(library, std::move(call));
    long result = scriptedOr<long>(
        answer, [&] { return library.device.login(address, port, user, password, record); });
    // Argument 4 is the record, counting address as 0. Writing after the login lets scripted bytes
    // replace parts of the description; the other order would lose them.
    answer.writeInto(4, record, recordSize);
    return result;
}

// The login is logged but not looked up, so the device's last error does not change here.
long answerRealPlay(Library& library, long login, const void* preview) {
    CallRecord call{"KvrNetRealPlay", loggedArgs(login, preview), {}};
    if (preview != nullptr) {
        // Reads kPreviewSize bytes, so a non-null preview must be at least that long.
        call.addBytes("preview", preview, kPreviewSize);
    }
    Answer answer = beginCall(library, std::move(call));
    return scriptedOr<long>(answer, [&] { return library.device.nextHandle(); });
}

// The log keeps the function pointer rather than a copy of the name, so pass a string literal or
// other lasting text.
int answerRequest(Library& library, const char* function, std::vector<LoggedArg> args,
                  const char* label, const void* record, size_t size) {
    CallRecord call{function, std::move(args), {}};
    if (record != nullptr) {
        call.addBytes(label, record, size);
    }
    Answer answer = beginCall(library, std::move(call));
    return scriptedOr<int>(answer, [] { return 1; });
}

int answerNextResult(Library& library, const char* function, long find, void* record, size_t size) {
    // The position in the log is kept because the record found is added to an entry that is
    // already there.
    size_t call = 0;
    Answer answer = beginCall(library, CallRecord{function, loggedArgs(find, record), {}}, &call);
    int result = scriptedOr<int>(
        answer, [&] { return library.device.nextResult(find, record, size) ? 1 : 0; });
    answer.writeInto(1, record, size);
    // Logged after the scripted bytes are written, so the log shows what the caller received. A
    // result of 0 adds no record.
    if (result != 0 && record != nullptr) {
        library.log.addRecord(call, bytesRecord("found", record, size));
    }
    return result;
}

// Does not log anything itself. An unknown login returns 0 with the last error set and queues no
// event.
int reportWifiList(Library& library, long login) {
    std::vector<char> networks;
    if (!library.device.wifiListPayload(login, networks)) {
        return 0;
    }
    raiseEventLater(library, login, kWifiListMessage, std::move(networks), kRequestEventDelay);
    return 1;
}

int reportCellularStatus(Library& library, long login) {
    std::vector<char> status;
    if (!library.device.cellularPayload(login, status)) {
        return 0;
    }
    raiseEventLater(library, login, kCellularMessage, std::move(status), kRequestEventDelay);
    return 1;
}

void raiseEventLater(Library& library, long handle, long number, std::vector<char> payload,
                     std::chrono::milliseconds delay) {
    Notification event;
    event.handle = handle;
    event.number = number;
    // Stays true for an empty payload, so a world without networks still raises an event, with
    // length 0.
    event.hasPayload = true;
    // The length must be read before the next line moves the payload away.
    event.length = (unsigned long)payload.size();
    event.payload = std::move(payload);
    library.notifier.raiseLater(std::move(event), delay);
}
