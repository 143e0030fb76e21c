// The call log of one stand-in library: every call, in order, with its arguments and copies of
// the records it was given.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// One argument as the call received it.
struct LoggedArg {
    enum class Kind : uint8_t { Signed, Unsigned, Pointer, Real };
    Kind kind = Kind::Signed;
    // Signed and Unsigned: the value; Pointer: the address; Real: the bits of the value as a
    // double, so even the integer view compares exactly.
    int64_t integer = 0;
    // Real: the value (a float is widened to double, which is exact); otherwise the integer.
    double real = 0;
    // Bytes a scripted answer may write through this pointer (0: none).
    size_t outCapacity = 0;
};

// A copy of something the call was given, taken before the call did anything, or of a record
// it handed back, taken once it answered.
struct LoggedRecord {
    enum class Kind : uint8_t { Bytes, Text, Presence };
    const char* label; // static text
    Kind kind;
    std::vector<uint8_t> bytes; // Presence: one byte, 1 when the thing was given
};

struct CallRecord {
    const char* function; // static text
    std::vector<LoggedArg> args;
    std::vector<LoggedRecord> records;
    // Where the call stands among the calls of every stand-in in the process; set by the log.
    long long sequence = 0;

    void addBytes(const char* label, const void* bytes, size_t size);
    // Copies at most maxLength characters of a text the call was given (nothing when absent).
    void addText(const char* label, const char* text, size_t maxLength);
    // Records only whether a secret was given, never the secret itself.
    void addPresence(const char* label, const void* thing);
    const LoggedRecord* record(const char* label) const;
};

// A copy of `size` bytes, as a record labelled `label`.
LoggedRecord bytesRecord(const char* label, const void* bytes, size_t size);

// One readable line: the name, the arguments, then the records.
std::string describeCall(const CallRecord& call);

// Safe to append from any thread while a test reads. A kept log numbers each call under its lock,
// so the order of the log is the order of the numbers; a log not kept costs a call nothing.
class CallLog {
public:
    // Returns the call's index.
    size_t append(CallRecord call);
    // Adds a record to call `index` (nothing when there is no such call).
    void addRecord(size_t index, LoggedRecord record);
    void clear();
    // While not kept, append() stores nothing and returns kNotLogged.
    void keep(bool keep);
    static constexpr size_t kNotLogged = size_t(-1);
    size_t count() const;
    // A copy of call `index`; false when there is none.
    bool get(size_t index, CallRecord& call) const;
    // Index of the last call of `function`, or -1.
    long findLast(const char* function) const;
    size_t countOf(const char* function) const;

private:
    mutable std::mutex mutex_;
    std::vector<CallRecord> calls_;
    std::atomic<bool> kept_{true};
};
