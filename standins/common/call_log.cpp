#include "standins/common/call_log.h"

#include "standins/sequence/call_sequence.h"
#include "text/byte_text.h"

#include <algorithm>
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Records longer than this show their first bytes only, so a line stays a line.
constexpr size_t kBytesShown = 32;

void appendFormat(std::string& line, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Formats through a 64-byte buffer, so a longer piece would be cut. The callers here pass single
// numbers or a short byte count, which fit; labels and text of free length are appended to the
// line directly.
void appendFormat(std::string& line, const char* format, ...) {
    char piece[64];
    va_list values;
    va_start(values, format);
    std::vsnprintf(piece, sizeof piece, format, values);
    va_end(values);
    line += piece;
}

// Unsigned values share the signed 64-bit field, so they are cast back before printing: a stored
// -1 shows as 18446744073709551615. Seventeen significant digits are enough to tell any two
// doubles apart, so 0.1 prints as 0.10000000000000001.
void describeArg(std::string& line, const LoggedArg& arg) {
    switch (arg.kind) {
    case LoggedArg::Kind::Signed:
        appendFormat(line, "%" PRId64, arg.integer);
        break;
    case LoggedArg::Kind::Unsigned:
        appendFormat(line, "%" PRIu64, uint64_t(arg.integer));
        break;
    case LoggedArg::Kind::Pointer:
        if (arg.integer == 0) {
            line += "null";
        } else {
            appendFormat(line, "0x%" PRIx64, uint64_t(arg.integer));
        }
        break;
    case LoggedArg::Kind::Real:
        appendFormat(line, "%.17g", arg.real);
        break;
    }
}

void describeBytes(std::string& line, const std::vector<uint8_t>& bytes) {
    appendFormat(line, "[%lu bytes:", (unsigned long)bytes.size());
    if (!bytes.empty()) {
        line += ' ' + hexBytes(bytes.data(), std::min(bytes.size(), kBytesShown));
    }
    line += bytes.size() > kBytesShown ? " ...]" : "]";
}

void describeRecord(std::string& line, const LoggedRecord& record) {
    line += ' ';
    line += record.label;
    line += '=';
    switch (record.kind) {
    case LoggedRecord::Kind::Bytes:
        describeBytes(line, record.bytes);
        break;
    case LoggedRecord::Kind::Text:
        line += quotedBytes(record.bytes.data(), record.bytes.size());
        break;
    case LoggedRecord::Kind::Presence:
        line += !record.bytes.empty() && record.bytes[0] != 0 ? "<given>" : "<none>";
        break;
    }
}

} // namespace

LoggedRecord bytesRecord(const char* label, const void* bytes, size_t size) {
    const uint8_t* begin = static_cast<const uint8_t*>(bytes);
    return {label, LoggedRecord::Kind::Bytes, std::vector<uint8_t>(begin, begin + size)};
}

void CallRecord::addBytes(const char* label, const void* bytes, size_t size) {
    records.push_back(bytesRecord(label, bytes, size));
}

// The length test comes before the read, so a fixed-size field filled without a terminator is not
// read past maxLength. Null adds no record at all, while an empty text adds an empty one, and
// record() can tell the two apart.
void CallRecord::addText(const char* label, const char* text, size_t maxLength) {
    if (text == nullptr) {
        return;
    }
    size_t length = 0;
    while (length < maxLength && text[length] != '\0') {
        ++length;
    }
    const uint8_t* begin = reinterpret_cast<const uint8_t*>(text);
    records.push_back(
        {label, LoggedRecord::Kind::Text, std::vector<uint8_t>(begin, begin + length)});
}

void CallRecord::addPresence(const char* label, const void* thing) {
    records.push_back({label, LoggedRecord::Kind::Presence, {uint8_t(thing != nullptr ? 1 : 0)}});
}

// The first match wins when a label occurs twice. The pointer refers into this record's own
// vector, so it is valid only while the record lives and its list is unchanged.
const LoggedRecord* CallRecord::record(const char* label) const {
    for (const LoggedRecord& entry : records) {
        if (std::strcmp(entry.label, label) == 0) {
            return &entry;
        }
    }
    return nullptr;
}

std::string describeCall(const CallRecord& call) {
    std::string line = call.function;
    line += '(';
    for (size_t i = 0; i < call.args.size(); ++i) {
        if (i > 0) {
            line += ", ";
        }
        describeArg(line, call.args[i]);
    }
    line += ')';
    for (const LoggedRecord& record : call.records) {
        describeRecord(line, record);
    }
    return line;
}

size_t CallLog::append(CallRecord call) {
    if (!kept_) {
        return kNotLogged;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    call.sequence = KvrCallSequence_Next();
    calls_.push_back(std::move(call));
    return calls_.size() - 1;
}

void CallLog::addRecord(size_t index, LoggedRecord record) {
    std::lock_guard<std::mutex> lock(mutex_);
    // A clear() between append and this call can leave the index past the end; the record is then
    // dropped.
    if (index < calls_.size()) {
        calls_[index].records.push_back(std::move(record));
    }
}

void CallLog::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

void CallLog::keep(bool keep) {
    kept_ = keep;
}

size_t CallLog::count() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_.size();
}

bool CallLog::get(size_t index, CallRecord& call) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (index >= calls_.size()) {
        return false;
    }
    call = calls_[index];
    return true;
}

long CallLog::findLast(const char* function) const {
    std::lock_guard<std::mutex> lock(mutex_);
    // Counts from size down to 1 and looks at i - 1, because an unsigned index cannot go below
    // zero to end the loop. With three calls it checks 2, 1, 0.
    for (size_t i = calls_.size(); i > 0; --i) {
        if (std::strcmp(calls_[i - 1].function, function) == 0) {
            return long(i - 1);
        }
    }
    return -1;
}

size_t CallLog::countOf(const char* function) const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t count = 0;
    for (const CallRecord& call : calls_) {
        if (std::strcmp(call.function, function) == 0) {
            ++count;
        }
    }
    return count;
}
