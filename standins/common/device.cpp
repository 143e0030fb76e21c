#include "standins/common/device.h"

#include <cstring>

#include "standins/common/standin_errors.h"

namespace {

// Library command whose record is the description login fills (new generation).
constexpr unsigned long kDescriptionCommand = 0x1000;

bool same(const std::string& expected, const char* given) {
    return given != nullptr && expected == given;
}

bool accountMatches(const Recorder& recorder, const char* user, const char* password) {
    for (const Account& account : recorder.accounts) {
        if (same(account.user, user) && same(account.password, password)) {
            return true;
        }
    }
    return false;
}

} // namespace

Device::Device(Generation generation, World startupWorld)
    : generation_(generation), startupWorld_(std::move(startupWorld)), world_(startupWorld_) {}

void Device::useWorld(World world) {
    std::lock_guard<std::mutex> lock(mutex_);
    world_ = std::move(world);
    sessions_.clear();
    searches_.clear();
}

void Device::restart() {
    std::lock_guard<std::mutex> lock(mutex_);
    world_ = startupWorld_;
    sessions_.clear();
    searches_.clear();
    nextHandle_ = 1;
    lastError_ = KVR_STANDIN_ERROR_NONE;
    alarmsRaised_ = 0;
}

long Device::nextHandle() {
    std::lock_guard<std::mutex> lock(mutex_);
    return nextHandle_++;
}

CloudService Device::cloud() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return world_.cloud;
}

uint32_t Device::lastError() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lastError_;
}

long Device::refuseHandle(uint32_t error) {
    std::lock_guard<std::mutex> lock(mutex_);
    refuseLocked(error);
    return KVR_STANDIN_FAILED_HANDLE;
}

long Device::login(const char* address, unsigned int port, const char* user, const char* password,
                   void* record) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Found by its place: a world of a thousand recorders logs in to each without a scan.
    const RecorderPlaces& places =
        generation_ == Generation::Old ? world_.oldPlaces : world_.newPlaces;
    auto place = address == nullptr ? places.end() : places.find({address, port});
    if (place == places.end()) {
        refuseLocked(KVR_STANDIN_ERROR_NO_DEVICE);
        return KVR_STANDIN_FAILED_HANDLE;
    }
    Recorder& recorder = recordersLocked()[place->second];
    if (!accountMatches(recorder, user, password)) {
        refuseLocked(KVR_STANDIN_ERROR_BAD_ACCOUNT);
        return KVR_STANDIN_FAILED_HANDLE;
    }
    long handle = nextHandle_++;
    sessions_[handle] = &recorder;
    if (record != nullptr) {
        std::memcpy(record, recorder.description.data(), recorder.description.size());
    }
    lastError_ = KVR_STANDIN_ERROR_NONE;
    return handle;
}

bool Device::setConfig(long login, unsigned long command, long channel, const void* record,
                       unsigned long size) {
    std::lock_guard<std::mutex> lock(mutex_);
    Recorder* recorder = sessionLocked(login);
    if (recorder == nullptr) {
        return refuseLocked(KVR_STANDIN_ERROR_BAD_HANDLE);
    }
    if (record == nullptr && size > 0) {
        return refuseLocked(KVR_STANDIN_ERROR_BAD_ARGUMENT);
    }
    const uint8_t* bytes = static_cast<const uint8_t*>(record);
    recorder->configs[ConfigKey(command, channel)].assign(bytes, bytes + size);
    lastError_ = KVR_STANDIN_ERROR_NONE;
    return true;
}

bool Device::getConfig(long login, unsigned long command, long channel, void* record,
                       unsigned long size, unsigned long* returned) {
    std::lock_guard<std::mutex> lock(mutex_);
    const Recorder* recorder = sessionLocked(login);
    if (recorder == nullptr) {
        return refuseLocked(KVR_STANDIN_ERROR_BAD_HANDLE);
    }
    if (record == nullptr) {
        return refuseLocked(KVR_STANDIN_ERROR_BAD_ARGUMENT);
    }
    const std::vector<uint8_t>* stored = nullptr;
    auto found = recorder->configs.find(ConfigKey(command, channel));
    if (found != recorder->configs.end()) {
        stored = &found->second;
    } else if (generation_ == Generation::New && command == kDescriptionCommand) {
        stored = &recorder->description;
    }
    size_t copied = stored == nullptr ? 0 : (stored->size() < size ? stored->size() : size);
    if (copied > 0) {
        std::memcpy(record, stored->data(), copied);
    }
    std::memset(static_cast<uint8_t*>(record) + copied, 0, size - copied);
    if (returned != nullptr) {
        *returned = size;
    }
    lastError_ = KVR_STANDIN_ERROR_NONE;
    return true;
}

void Device::endSession(long login) {
    std::lock_guard<std::mutex> lock(mutex_);
    sessions_.erase(login);
}

std::vector<Recorder>& Device::recordersLocked() {
    return generation_ == Generation::Old ? world_.oldRecorders : world_.newRecorders;
}

Recorder* Device::sessionLocked(long login) {
    auto found = sessions_.find(login);
    return found == sessions_.end() ? nullptr : found->second;
}

bool Device::refuseLocked(uint32_t error) {
    lastError_ = error;
    return false;
}
