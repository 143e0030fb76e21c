// Searches of recordings and logs; results are built when the search starts, in the records of
// the new-generation library.
#include <cstring>

#include "contract/bounded_text.h"
#include "contract/tav_net_sdk.h"
#include "standins/common/device.h"
#include "standins/common/standin_errors.h"

namespace {

TAV_NET_DATE_TIME libraryTime(const WorldTime& time) {
    return TAV_NET_DATE_TIME{time.year, time.month, time.day, time.hour, time.minute, time.second};
}

std::vector<uint8_t> bytesOf(const void* record, size_t size) {
    const uint8_t* begin = static_cast<const uint8_t*>(record);
    return std::vector<uint8_t>(begin, begin + size);
}

std::vector<uint8_t> fileResult(const Recording& recording) {
    TAV_NET_FILE file{};
    copyBoundedText(file.szFileName, recording.name.c_str());
    file.dwValue32 = recording.value;
    file.struStartTime = libraryTime(recording.start);
    file.struStopTime = libraryTime(recording.end);
    return bytesOf(&file, sizeof file);
}

std::vector<uint8_t> logResult(const LogEntry& entry) {
    TAV_NET_LOG log{};
    log.wMajorType = entry.major;
    log.wMinorType = entry.minor;
    log.dwValue4 = entry.value;
    log.struTime = libraryTime(entry.time);
    copyBoundedText(log.szText, entry.text.c_str());
    return bytesOf(&log, sizeof log);
}

} // namespace

long Device::findFiles(long login, long channel, const WorldTime& start, const WorldTime& end) {
    std::lock_guard<std::mutex> lock(mutex_);
    const Recorder* recorder = sessionLocked(login);
    if (recorder == nullptr) {
        refuseLocked(KVR_STANDIN_ERROR_BAD_HANDLE);
        return KVR_STANDIN_FAILED_HANDLE;
    }
    std::vector<std::vector<uint8_t>> results;
    for (const Recording& recording : recorder->recordings) {
        bool onChannel = channel == -1 || recording.channel == channel;
        bool overlaps = recording.start.key() <= end.key() && recording.end.key() >= start.key();
        if (onChannel && overlaps) {
            results.push_back(fileResult(recording));
        }
    }
    return startSearchLocked(std::move(results));
}

long Device::findLogs(long login, unsigned long type, const WorldTime& start,
                      const WorldTime& end) {
    std::lock_guard<std::mutex> lock(mutex_);
    const Recorder* recorder = sessionLocked(login);
    if (recorder == nullptr) {
        refuseLocked(KVR_STANDIN_ERROR_BAD_HANDLE);
        return KVR_STANDIN_FAILED_HANDLE;
    }
    std::vector<std::vector<uint8_t>> results;
    for (const LogEntry& entry : recorder->logs) {
        bool ofType = type == 0 || entry.major == type;
        bool inRange = entry.time.key() >= start.key() && entry.time.key() <= end.key();
        if (ofType && inRange) {
            results.push_back(logResult(entry));
        }
    }
    return startSearchLocked(std::move(results));
}

bool Device::nextResult(long find, void* record, size_t size) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = searches_.find(find);
    if (found == searches_.end()) {
        return refuseLocked(KVR_STANDIN_ERROR_BAD_HANDLE);
    }
    if (record == nullptr) {
        return refuseLocked(KVR_STANDIN_ERROR_BAD_ARGUMENT);
    }
    Search& search = found->second;
    lastError_ = KVR_STANDIN_ERROR_NONE;
    if (search.next == search.results.size()) {
        return false;
    }
    const std::vector<uint8_t>& result = search.results[search.next++];
    std::memcpy(record, result.data(), result.size() < size ? result.size() : size);
    return true;
}

long Device::startSearchLocked(std::vector<std::vector<uint8_t>> results) {
    long handle = nextHandle_++;
    searches_[handle].results = std::move(results);
    lastError_ = KVR_STANDIN_ERROR_NONE;
    return handle;
}
