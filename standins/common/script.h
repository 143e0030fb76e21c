// The script of one stand-in library: the answers a test sets for its functions. A standing
// answer holds until reset; queued answers are used up one per call, oldest first, before the
// standing one is looked at. An empty script costs a call no lock.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "standins/common/call_log.h"

// Bytes to write through one pointer argument of the call.
struct OutWrite {
    int arg;
    std::vector<uint8_t> bytes;
};

struct Answer {
    bool hasResult = false;
    bool resultIsReal = false;
    int64_t result = 0;
    double realResult = 0;
    std::vector<OutWrite> writes;

    // Writes the bytes meant for argument `arg` through `target`: never more than `capacity`
    // bytes, and nothing through a null pointer.
    void writeInto(int arg, void* target, size_t capacity) const;
    // The same for every argument whose pointee size the log knows.
    void writeInto(const std::vector<LoggedArg>& args) const;

    template <typename Result> Result resultAs() const {
        return resultIsReal ? Result(realResult) : Result(result);
    }
};

class Script {
public:
    void setResult(const std::string& function, int64_t value);
    void setRealResult(const std::string& function, double value);
    void setOutBytes(const std::string& function, int arg, std::vector<uint8_t> bytes);
    void queueResult(const std::string& function, int64_t value);
    // Adds to the newest queued answer no call has used yet, or queues a new one.
    void queueOutBytes(const std::string& function, int arg, std::vector<uint8_t> bytes);
    // The answer for one call of `function` (empty when the script says nothing).
    Answer take(const char* function);
    void clear();

private:
    struct Entry {
        Answer standing;
        std::deque<Answer> queued;
    };
    std::mutex mutex_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::atomic<bool> empty_{true}; // no entry: take() need not look
};
