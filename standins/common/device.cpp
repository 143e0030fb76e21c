#include "standins/common/device.h"

#include <cstring>

#include "standins/common/standin_errors.h"

namespace {

// Library command whose record is the description login fills (new generation).
constexpr unsigned long kDescriptionCommand = 0x1000;

// A null argument matches nothing, not even an empty expected text. The null test must come first,
// because comparing a std::string with a null pointer is undefined.
bool same(const std::string& expected, const char* given) {
    return given != nullptr && expected == given;
}

// User and password must match within one account: with accounts a/1 and b/2, user a with password
// 2 is refused.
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
    : generation_(generation), startupWorld_(std::move(startupWorld)), world_(startupWorld_) {
    std::lock_guard<std::mutex> lock(worldMutex_);
    startWorldLocked();
}

void Device::useWorld(World world) {
    std::lock_guard<std::mutex> lock(worldMutex_);
    world_ = std::move(world);
    startWorldLocked();
}

void Device::restart() {
    std::lock_guard<std::mutex> lock(worldMutex_);
    world_ = startupWorld_;
    startWorldLocked();
    nextHandle_ = 1;
    lastError_ = KVR_STANDIN_ERROR_NONE;
    alarmsRaised_ = 0;
}

long Device::nextHandle() {
    return nextHandle_++;
}

CloudService Device::cloud() const {
    std::lock_guard<std::mutex> lock(worldMutex_);
    return world_.cloud;
}

uint32_t Device::lastError() const {
    return lastError_;
}

long Device::refuseHandle(uint32_t error) {
    refuse(error);
    return KVR_STANDIN_FAILED_HANDLE;
}

long Device::login(const char* address, unsigned int port, const char* user, const char* password,
                   void* record) {
    std::lock_guard<std::mutex> lock(worldMutex_);
    // Found by its place: a world of a thousand recorders logs in to each without a scan.
    const RecorderPlaces& places =
        generation_ == Generation::Old ? world_.oldPlaces : world_.newPlaces;
    auto place = address == nullptr ? places.end() : places.find({address, port});
    if (place == places.end()) {
        refuse(KVR_STANDIN_ERROR_NO_DEVICE);
        return KVR_STANDIN_FAILED_HANDLE;
    }
    // stations_ holds the world's recorders in their order; their address and accounts never
    // change.
    const std::shared_ptr<Station>& station = stations_[place->second];
    const Recorder& recorder = station->recorder;
    if (!accountMatches(recorder, user, password)) {
        refuse(KVR_STANDIN_ERROR_BAD_ACCOUNT);
        return KVR_STANDIN_FAILED_HANDLE;
    }
    long handle = nextHandle_++;
    sessions_.put(handle, station);
    if (record != nullptr) {
        std::memcpy(record, recorder.description.data(), recorder.description.size());
    }
    setLastError(KVR_STANDIN_ERROR_NONE);
    return handle;
}

bool Device::setConfig(long login, unsigned long command, long channel, const void* record,
                       unsigned long size) {
    std::shared_ptr<Station> found = sessions_.find(login);
    if (found == nullptr) {
        return refuse(KVR_STANDIN_ERROR_BAD_HANDLE);
    }
    if (record == nullptr && size > 0) {
        return refuse(KVR_STANDIN_ERROR_BAD_ARGUMENT);
    }
    const uint8_t* bytes = static_cast<const uint8_t*>(record);
    {
        std::lock_guard<std::mutex> lock(found->mutex);
        found->recorder.configs[ConfigKey(command, channel)].assign(bytes, bytes + size);
    }
    setLastError(KVR_STANDIN_ERROR_NONE);
    return true;
}

bool Device::getConfig(long login, unsigned long command, long channel, void* record,
                       unsigned long size, unsigned long* returned) {
    std::shared_ptr<Station> found = sessions_.find(login);
    if (found == nullptr) {
        return refuse(KVR_STANDIN_ERROR_BAD_HANDLE);
    }
    if (record == nullptr) {
        return refuse(KVR_STANDIN_ERROR_BAD_ARGUMENT);
    }
    {
        std::lock_guard<std::mutex> lock(found->mutex);
        const Recorder& recorder = found->recorder;
        const std::vector<uint8_t>* stored = nullptr;
        auto config = recorder.configs.find(ConfigKey(command, channel));
        if (config != recorder.configs.end()) {
            stored = &config->second;
        } else if (generation_ == Generation::New && command == kDescriptionCommand) {
            stored = &recorder.description;
        }
        size_t copied = stored == nullptr ? 0 : (stored->size() < size ? stored->size() : size);
        if (copied > 0) {
            std::memcpy(record, stored->data(), copied);
        }
        std::memset(static_cast<uint8_t*>(record) + copied, 0, size - copied);
    }
    if (returned != nullptr) {
        *returned = size;
    }
    setLastError(KVR_STANDIN_ERROR_NONE);
    return true;
}

void Device::endSession(long login) {
    sessions_.erase(login);
}

void Device::startWorldLocked() {
    std::vector<Recorder>& recorders =
        generation_ == Generation::Old ? world_.oldRecorders : world_.newRecorders;
    stations_.clear();
    for (Recorder& recorder : recorders) {
        stations_.push_back(std::make_shared<Station>(std::move(recorder)));
    }
    recorders.clear();
    sessions_.clear();
    searches_.clear();
}

// Stored only when it changes: every call that succeeds sets it, and threads writing the same
// value into one shared word would wait on each other.
void Device::setLastError(uint32_t error) {
    if (lastError_.load() != error) {
        lastError_.store(error);
    }
}

bool Device::refuse(uint32_t error) {
    setLastError(error);
    return false;
}
