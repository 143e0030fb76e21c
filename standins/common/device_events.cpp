// Payloads of the events the simulated recorders raise.
#include <cstdio>
#include <cstring>

#include "contract/engine/bounded_text.h"
#include "standins/common/device.h"
#include "standins/common/standin_errors.h"
#include "standins/world/stored_values.h"

namespace {

// The new-generation alarm: 16-bit type at 0, 16-bit channel at 2, the recorder's name and
// serial blocks at 4 and 36, its address at 68 and its clock as digits at 84.
constexpr size_t kNewAlarmSize = 100;
// These three offsets point into the recorder's description, not into the alarm. newAlarm copies
// 32 bytes from each of the two blocks, so the description must have at least 166 + 32 = 198
// bytes.
constexpr size_t kNameBlock = 134;
constexpr size_t kSerialBlock = 166;
constexpr size_t kClockOffset = 80;

// The old-generation alarm: four 32-bit words, type, channel, login handle and a sequence number.
constexpr size_t kOldAlarmSize = 16;

// Reads six little-endian 32-bit words from description bytes 80 to 103, whatever the host's byte
// order. The words 2024, 3, 5, 7, 8, 9 become "20240305070809".
void storeClockDigits(uint8_t* field, const std::vector<uint8_t>& description) {
    uint32_t values[6];
    for (size_t i = 0; i < 6; ++i) {
        const uint8_t* value = description.data() + kClockOffset + 4 * i;
        // Each byte is widened to unsigned before its shift, so a high top byte cannot run into
        // the sign bit of an int.
        values[i] = uint32_t(value[0]) | uint32_t(value[1]) << 8 | uint32_t(value[2]) << 16 |
                    uint32_t(value[3]) << 24;
    }
    char digits[32];
    // The remainders hold each number to its width, so the text has 14 digits whatever the words
    // contain: a year of 12345 prints as 2345.
    std::snprintf(digits, sizeof digits, "%04u%02u%02u%02u%02u%02u", values[0] % 10000,
                  values[1] % 100, values[2] % 100, values[3] % 100, values[4] % 100,
                  values[5] % 100);
    copyBoundedText(reinterpret_cast<char*>(field), digits, 16);
}

// The fields fill the record without gaps: 4 + 32 = 36, 36 + 32 = 68, 68 + 16 = 84, and 84 + 16 =
// 100. Changing one size means moving every field after it.
std::vector<char> newAlarm(const Recorder& recorder, int type, int channel) {
    std::vector<uint8_t> alarm(kNewAlarmSize, 0);
    storeNumber(&alarm[0], 2, type);
    storeNumber(&alarm[2], 2, channel);
    std::memcpy(&alarm[4], recorder.description.data() + kNameBlock, 32);
    std::memcpy(&alarm[36], recorder.description.data() + kSerialBlock, 32);
    copyBoundedText(reinterpret_cast<char*>(&alarm[68]), recorder.address.c_str(), 16);
    storeClockDigits(&alarm[84], recorder.description);
    return std::vector<char>(alarm.begin(), alarm.end());
}

// Unlike the new-generation alarm, this one carries the login handle and nothing from the
// recorder's description.
std::vector<char> oldAlarm(long login, int type, int channel, uint32_t sequence) {
    std::vector<uint8_t> alarm(kOldAlarmSize, 0);
    storeNumber(&alarm[0], 4, type);
    storeNumber(&alarm[4], 4, channel);
    storeNumber(&alarm[8], 4, login);
    storeNumber(&alarm[12], 4, sequence);
    return std::vector<char>(alarm.begin(), alarm.end());
}

} // namespace

bool Device::wifiListPayload(long login, std::vector<char>& payload) {
    if (sessions_.find(login) == nullptr) {
        return refuse(KVR_STANDIN_ERROR_BAD_HANDLE);
    }
    setLastError(KVR_STANDIN_ERROR_NONE);
    payload.clear();
    std::lock_guard<std::mutex> lock(worldMutex_);
    for (const auto& network : world_.wifi) {
        payload.insert(payload.end(), network.begin(), network.end());
    }
    return true;
}

bool Device::cellularPayload(long login, std::vector<char>& payload) {
    if (sessions_.find(login) == nullptr) {
        return refuse(KVR_STANDIN_ERROR_BAD_HANDLE);
    }
    setLastError(KVR_STANDIN_ERROR_NONE);
    std::lock_guard<std::mutex> lock(worldMutex_);
    payload.assign(world_.cellular.begin(), world_.cellular.end());
    return true;
}

bool Device::alarmPayload(long login, int type, int channel, std::vector<char>& payload) {
    std::shared_ptr<Station> found = sessions_.find(login);
    if (found == nullptr) {
        return false;
    }
    payload = generation_ == Generation::Old ? oldAlarm(login, type, channel, ++alarmsRaised_)
                                             : newAlarm(found->recorder, type, channel);
    return true;
}
