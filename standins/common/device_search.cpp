// Searches of recordings and logs; results are built when the search starts, in the records of
// the device's library.
#include <cstring>

#include "contract/engine/bounded_text.h"
#include "contract/vendor/kvr_old_records.h"
#include "contract/vendor/tav_net_sdk.h"
#include "standins/common/device.h"
#include "standins/common/standin_errors.h"

namespace {

// Old-generation log search type that selects every major type.
constexpr unsigned long kEveryOldLogType = 255;

// Copies the bytes out, because the callers pass a local struct that is gone when they return.
std::vector<uint8_t> bytesOf(const void* record, size_t size) {
    const uint8_t* begin = static_cast<const uint8_t*>(record);
    return std::vector<uint8_t>(begin, begin + size);
}

// The values fill the struct by position, so their order must follow its members.
TAV_NET_DATE_TIME newTime(const WorldTime& time) {
    return TAV_NET_DATE_TIME{time.year, time.month, time.day, time.hour, time.minute, time.second};
}

std::vector<uint8_t> newFile(const Recording& recording) {
    // The empty braces zero the members that are not set below, so they do not reach the caller as
    // stray stack bytes.
    TAV_NET_FILE file{};
    copyBoundedText(file.szFileName, recording.name.c_str());
    file.dwValue32 = recording.value;
    file.struStartTime = newTime(recording.start);
    file.struStopTime = newTime(recording.end);
    return bytesOf(&file, sizeof file);
}

std::vector<uint8_t> newLog(const LogEntry& entry) {
    TAV_NET_LOG log{};
    log.wMajorType = entry.major;
    log.wMinorType = entry.minor;
    log.dwValue4 = entry.value;
    log.struTime = newTime(entry.time);
    copyBoundedText(log.szText, entry.text.c_str());
    return bytesOf(&log, sizeof log);
}

// The new library names one major type, or every type with 0.
bool newLogOfType(uint16_t major, unsigned long type) {
    return type == 0 || major == type;
}

// The explicit casts are needed because braces reject a narrowing conversion. The year gets 16
// bits, the other parts 8.
KVR_OLD_TIME oldTime(const WorldTime& time) {
    return KVR_OLD_TIME{uint16_t(time.year),
                        uint8_t(time.month),
                        uint8_t(time.day),
                        uint8_t(time.hour),
                        uint8_t(time.minute),
                        uint8_t(time.second),
                        0};
}

std::vector<uint8_t> oldFile(const Recording& recording) {
    KVR_OLD_FILE file{};
    copyBoundedText(file.szFileName, recording.name.c_str());
    file.dwValue32 = recording.value;
    file.struStart = oldTime(recording.start);
    file.struEnd = oldTime(recording.end);
    return bytesOf(&file, sizeof file);
}

// The entry's value is not passed on here; only newLog puts it in the record.
std::vector<uint8_t> oldLog(const LogEntry& entry) {
    KVR_OLD_LOG log{};
    log.wMajorType = entry.major;
    log.wMinorType = entry.minor;
    log.struTime = oldTime(entry.time);
    copyBoundedText(log.szText, entry.text.c_str());
    return bytesOf(&log, sizeof log);
}

// The old library's majors are bits; the type is a set of them.
bool oldLogOfType(uint16_t major, unsigned long type) {
    // Type 3 selects majors 1 and 2 but not 4, and type 0 selects nothing, where the new library
    // takes 0 as every type. 255 is tested apart from the mask so that a major such as 256, which
    // shares no bit with it, is selected too.
    return type == kEveryOldLogType || (major & type) != 0;
}

// How one generation's library hands out search results.
struct SearchRecords {
    // The function pointers let findFiles and findLogs run the same loop for both generations.
    std::vector<uint8_t> (*file)(const Recording&);
    std::vector<uint8_t> (*log)(const LogEntry&);
    bool (*logOfType)(uint16_t major, unsigned long type);
};

constexpr SearchRecords kNewSearchRecords{newFile, newLog, newLogOfType};
constexpr SearchRecords kOldSearchRecords{oldFile, oldLog, oldLogOfType};

// Generation::None falls in with the new records, as it does in recordersLocked; the two choices
// must agree.
const SearchRecords& searchRecords(Generation generation) {
    return generation == Generation::Old ? kOldSearchRecords : kNewSearchRecords;
}

} // namespace

long Device::findFiles(long login, long channel, const WorldTime& start, const WorldTime& end) {
    std::shared_ptr<Station> found = sessions_.find(login);
    if (found == nullptr) {
        refuse(KVR_STANDIN_ERROR_BAD_HANDLE);
        return KVR_STANDIN_FAILED_HANDLE;
    }
    const SearchRecords& records = searchRecords(generation_);
    std::vector<std::vector<uint8_t>> results;
    for (const Recording& recording : found->recorder.recordings) {
        bool onChannel = channel == -1 || recording.channel == channel;
        bool overlaps = recording.start.key() <= end.key() && recording.end.key() >= start.key();
        if (onChannel && overlaps) {
            results.push_back(records.file(recording));
        }
    }
    return startSearch(std::move(results));
}

long Device::findLogs(long login, unsigned long type, const WorldTime& start,
                      const WorldTime& end) {
    std::shared_ptr<Station> found = sessions_.find(login);
    if (found == nullptr) {
        refuse(KVR_STANDIN_ERROR_BAD_HANDLE);
        return KVR_STANDIN_FAILED_HANDLE;
    }
    const SearchRecords& records = searchRecords(generation_);
    std::vector<std::vector<uint8_t>> results;
    for (const LogEntry& entry : found->recorder.logs) {
        bool ofType = records.logOfType(entry.major, type);
        bool inRange = entry.time.key() >= start.key() && entry.time.key() <= end.key();
        if (ofType && inRange) {
            results.push_back(records.log(entry));
        }
    }
    return startSearch(std::move(results));
}

bool Device::nextResult(long find, void* record, size_t size) {
    std::shared_ptr<Search> search = searches_.find(find);
    if (search == nullptr) {
        return refuse(KVR_STANDIN_ERROR_BAD_HANDLE);
    }
    if (record == nullptr) {
        return refuse(KVR_STANDIN_ERROR_BAD_ARGUMENT);
    }
    setLastError(KVR_STANDIN_ERROR_NONE);
    std::lock_guard<std::mutex> lock(search->mutex);
    if (search->next == search->results.size()) {
        return false;
    }
    const std::vector<uint8_t>& result = search->results[search->next++];
    std::memcpy(record, result.data(), result.size() < size ? result.size() : size);
    return true;
}

void Device::endSearch(long find) {
    searches_.erase(find);
}

long Device::startSearch(std::vector<std::vector<uint8_t>> results) {
    auto search = std::make_shared<Search>();
    search->results = std::move(results);
    long handle = nextHandle_++;
    searches_.put(handle, std::move(search));
    setLastError(KVR_STANDIN_ERROR_NONE);
    return handle;
}
