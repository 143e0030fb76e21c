#include "standins/common/control_calls.h"

#include <cstring>
#include <string>

#include "standins/common/net_calls.h"

namespace {

// On success `record` is a full copy of the logged call. A negative index is refused before the
// cast to size_t would turn it into a huge one; the log checks the upper end.
bool callAt(Library& library, int call, CallRecord& record) {
    return call >= 0 && library.log.get(size_t(call), record);
}

// Null gives an empty vector whatever the size says, so no range is formed from a null pointer.
std::vector<uint8_t> bytesOf(const void* bytes, size_t size) {
    const uint8_t* begin = static_cast<const uint8_t*>(bytes);
    return begin == nullptr ? std::vector<uint8_t>() : std::vector<uint8_t>(begin, begin + size);
}

// The payload is copied, so a delayed notification does not depend on the caller's buffer.
// hasPayload keeps null apart from an empty payload, and length is independent of payloadSize: 4
// bytes may be announced as 100.
Notification notification(long handle, long number, const void* payload, size_t payloadSize,
                          unsigned long length) {
    Notification raised;
    raised.handle = handle;
    raised.number = number;
    raised.hasPayload = payload != nullptr;
    raised.length = length;
    if (payload != nullptr) {
        const char* begin = static_cast<const char*>(payload);
        raised.payload.assign(begin, begin + payloadSize);
        // An empty payload is still a payload: give it an address.
        if (raised.payload.empty()) {
            raised.payload.push_back(0);
        }
    }
    return raised;
}

} // namespace

void controlReset(Library& library) {
    library.reset();
}

int controlLoadWorld(Library& library, const char* path) {
    return library.loadWorldFile(path);
}

int controlLoadWorldText(Library& library, const char* text) {
    // Null text gives 0 here without reaching the library, whereas controlLoadWorld passes a null
    // path on.
    return text != nullptr && library.loadWorldText(text, "world text");
}

int controlCallCount(Library& library) {
    return int(library.log.count());
}

const char* controlCallName(Library& library, int call) {
    CallRecord record;
    // The local copy ends with this function, but the name it points to is static text, so the
    // returned pointer stays usable.
    return callAt(library, call, record) ? record.function : nullptr;
}

long long controlCallSequence(Library& library, int call) {
    CallRecord record;
    return callAt(library, call, record) ? record.sequence : -1;
}

int controlCallArgCount(Library& library, int call) {
    CallRecord record;
    // -1 means no such call, which differs from 0 for a call without arguments.
    return callAt(library, call, record) ? int(record.args.size()) : -1;
}

// A result of 0 can be a real value or a missing argument; controlCallArgCount tells which. A
// floating-point argument comes back as its bits, so 1.0 gives 4607182418800017408, and
// controlCallArgReal gives the number itself.
long long controlCallArg(Library& library, int call, int arg) {
    CallRecord record;
    if (!callAt(library, call, record) || arg < 0 || size_t(arg) >= record.args.size()) {
        return 0;
    }
    return record.args[size_t(arg)].integer;
}

double controlCallArgReal(Library& library, int call, int arg) {
    CallRecord record;
    if (!callAt(library, call, record) || arg < 0 || size_t(arg) >= record.args.size()) {
        return 0;
    }
    return record.args[size_t(arg)].real;
}

int controlCallRecordCount(Library& library, int call) {
    CallRecord record;
    return callAt(library, call, record) ? int(record.records.size()) : -1;
}

const char* controlCallRecordLabel(Library& library, int call, int index) {
    CallRecord record;
    if (!callAt(library, call, record) || index < 0 || size_t(index) >= record.records.size()) {
        return nullptr;
    }
    // Labels are static text too, so this pointer outlives the copied record.
    return record.records[size_t(index)].label;
}

long controlCallRecord(Library& library, int call, const char* label, void* buffer, size_t size) {
    CallRecord record;
    if (label == nullptr || !callAt(library, call, record)) {
        return -1;
    }
    const LoggedRecord* logged = record.record(label);
    if (logged == nullptr) {
        return -1;
    }
    // Copies what fits but returns the full size: a 100-byte record with a 16-byte buffer copies
    // 16 and returns 100. A null buffer therefore just asks for the size, and an empty record
    // returns 0, not -1.
    size_t copied = logged->bytes.size() < size ? logged->bytes.size() : size;
    if (buffer != nullptr && copied > 0) {
        std::memcpy(buffer, logged->bytes.data(), copied);
    }
    return long(logged->bytes.size());
}

int controlFindLastCall(Library& library, const char* function) {
    // Null is answered here because the log compares names with strcmp, which needs a real string.
    return function == nullptr ? -1 : int(library.log.findLast(function));
}

int controlCountCalls(Library& library, const char* function) {
    return function == nullptr ? 0 : int(library.log.countOf(function));
}

size_t controlDescribeCall(Library& library, int call, char* text, size_t size) {
    CallRecord record;
    std::string line = callAt(library, call, record) ? describeCall(record) : std::string();
    if (text != nullptr && size > 0) {
        // One byte is kept for the terminator, and size - 1 cannot wrap because size is above 0
        // here. A 20-character line in an 8-byte buffer gives 7 characters and returns 20; an
        // unknown call gives an empty text and 0.
        size_t copied = line.size() < size - 1 ? line.size() : size - 1;
        std::memcpy(text, line.data(), copied);
        text[copied] = '\0';
    }
    return line.size();
}

int controlSetResult(Library& library, const char* function, long long result) {
    // A misspelled name is reported as 0 here instead of being stored as an answer that no call
    // would use.
    if (function == nullptr || !library.hasFunction(function)) {
        return 0;
    }
    library.script.setResult(function, result);
    return 1;
}

int controlSetRealResult(Library& library, const char* function, double result) {
    if (function == nullptr || !library.hasFunction(function)) {
        return 0;
    }
    library.script.setRealResult(function, result);
    return 1;
}

int controlSetOutBytes(Library& library, const char* function, int arg, const void* bytes,
                       size_t size) {
    if (function == nullptr || !library.hasFunction(function) || arg < 0) {
        return 0;
    }
    // Null bytes are stored as an empty answer. Only a negative argument number is refused at this
    // point; the upper end is not checked here.
    library.script.setOutBytes(function, arg, bytesOf(bytes, size));
    return 1;
}

int controlQueueResult(Library& library, const char* function, long long result) {
    if (function == nullptr || !library.hasFunction(function)) {
        return 0;
    }
    library.script.queueResult(function, result);
    return 1;
}

int controlQueueOutBytes(Library& library, const char* function, int arg, const void* bytes,
                         size_t size) {
    if (function == nullptr || !library.hasFunction(function) || arg < 0) {
        return 0;
    }
    library.script.queueOutBytes(function, arg, bytesOf(bytes, size));
    return 1;
}

int controlRaiseNow(Library& library, long handle, long number, const void* payload,
                    size_t payloadSize, unsigned long length) {
    return library.notifier.raiseNow(notification(handle, number, payload, payloadSize, length));
}

void controlRaiseLater(Library& library, long handle, long number, const void* payload,
                       size_t payloadSize, unsigned long length, unsigned int delayMs) {
    library.notifier.raiseLater(notification(handle, number, payload, payloadSize, length),
                                std::chrono::milliseconds(delayMs));
}

int controlRaiseAlarm(Library& library, long login, int type, int channel, unsigned int delayMs) {
    std::vector<char> payload;
    // The payload is built now, not when the delay ends, so it describes the device as it is at
    // this call. If the device cannot build one, nothing is raised.
    if (!library.device.alarmPayload(login, type, channel, payload)) {
        return 0;
    }
    raiseEventLater(library, login, kAlarmMessage, std::move(payload),
                    std::chrono::milliseconds(delayMs));
    return 1;
}

int controlWaitDelivered(Library& library, unsigned int timeoutMs) {
    return library.notifier.waitDelivered(std::chrono::milliseconds(timeoutMs));
}

void controlHoldClock(Library& library, int hold) {
    library.notifier.holdClock(hold != 0);
}

void controlKeepCallLog(Library& library, int keep) {
    library.log.keep(keep != 0);
}

int controlHoldNextCall(Library& library, const char* function, unsigned int timeoutMs) {
    if (function == nullptr || !library.hasFunction(function)) {
        return 0;
    }
    library.hold.arm(function, std::chrono::milliseconds(timeoutMs));
    return 1;
}

int controlWaitHeld(Library& library, unsigned int timeoutMs) {
    return library.hold.waitHeld(std::chrono::milliseconds(timeoutMs)) ? 1 : 0;
}
