/*
 * Keeps the scripted answers per function name and hands one to each call. The setters fill a
 * standing answer or a queue under the mutex; take() removes the oldest queued answer or copies
 * the standing one. The caller then passes its logged arguments to writeInto(), which copies the
 * scripted bytes through the pointers.
 */
#include "standins/common/script.h"

#include <cstring>

namespace {

// Keeps at most one write per argument, so scripting the same argument again replaces its bytes.
void replaceWrite(std::vector<OutWrite>& writes, int arg, std::vector<uint8_t> bytes) {
    for (OutWrite& write : writes) {
        if (write.arg == arg) {
            write.bytes = std::move(bytes);
            return;
        }
    }
    writes.push_back({arg, std::move(bytes)});
}

} // namespace

void Answer::writeInto(int arg, void* target, size_t capacity) const {
    if (target == nullptr) {
        return;
    }
    for (const OutWrite& write : writes) {
        if (write.arg == arg) {
            // The shorter length wins: 6 bytes scripted for a 4-byte int are cut to 4, while 2
            // bytes leave its other 2 unchanged.
            size_t size = write.bytes.size() < capacity ? write.bytes.size() : capacity;
            if (size > 0) { // no bytes scripted: data() may be null
                std::memcpy(target, write.bytes.data(), size);
            }
        }
    }
}

// The position in `args` is the argument number a script uses, counted from 0.
void Answer::writeInto(const std::vector<LoggedArg>& args) const {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i].kind == LoggedArg::Kind::Pointer && args[i].outCapacity > 0) {
            writeInto(int(i), reinterpret_cast<void*>(uintptr_t(args[i].integer)),
                      args[i].outCapacity);
        }
    }
}

void Script::setResult(const std::string& function, int64_t value) {
    std::lock_guard<std::mutex> lock(mutex_);
    empty_ = false;
    // Writes already set for the function stay; only the result changes.
    Answer& standing = entries_[function].standing;
    standing.hasResult = true;
    standing.resultIsReal = false;
    standing.result = value;
}

void Script::setRealResult(const std::string& function, double value) {
    std::lock_guard<std::mutex> lock(mutex_);
    empty_ = false;
    Answer& standing = entries_[function].standing;
    standing.hasResult = true;
    standing.resultIsReal = true;
    standing.realResult = value;
}

void Script::setOutBytes(const std::string& function, int arg, std::vector<uint8_t> bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    empty_ = false;
    replaceWrite(entries_[function].standing.writes, arg, std::move(bytes));
}

void Script::queueResult(const std::string& function, int64_t value) {
    std::lock_guard<std::mutex> lock(mutex_);
    empty_ = false;
    Answer answer;
    answer.hasResult = true;
    answer.result = value;
    // Starts a new answer each time, so bytes queued afterwards join this result, not an earlier
    // one.
    entries_[function].queued.push_back(answer);
}

void Script::queueOutBytes(const std::string& function, int arg, std::vector<uint8_t> bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    empty_ = false;
    std::deque<Answer>& queued = entries_[function].queued;
    if (queued.empty()) {
        queued.emplace_back();
    }
    replaceWrite(queued.back().writes, arg, std::move(bytes));
}

Answer Script::take(const char* function) {
    // Read without the lock; the setters clear the flag while holding it, so a call that sees
    // false waits for their entry.
    if (empty_) {
        return Answer();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = entries_.find(function);
    if (found == entries_.end()) {
        return Answer();
    }
    Entry& entry = found->second;
    if (!entry.queued.empty()) {
        // Used whole, never merged with the standing answer: if only bytes were queued, hasResult
        // is false and the standing result is not used for this call.
        Answer answer = std::move(entry.queued.front());
        entry.queued.pop_front();
        return answer;
    }
    return entry.standing;
}

void Script::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.clear();
    empty_ = true;
}
