#include "host/soak/recorder_fleet.h"

#include <cstring>
#include <thread>

#include "contract/engine/bounded_text.h"
#include "contract/interface/device_plugin.h"
#include "contract/interface/host_messages.h"
#include "host/tours/record_text.h"
#include "standins/kvrnet/control.h"
#include "standins/tavnet/control.h"
#include "standins/world/stored_values.h"

namespace {

// The library's alarm number, and where the stand-ins put what an alarm carries.
constexpr long kAlarmNumber = 0x1000;
constexpr size_t kNewAlarmSize = 100;
constexpr size_t kNewAddressAt = 68;
constexpr size_t kAddressWidth = 16;
constexpr size_t kOldAlarmSize = 16;
constexpr size_t kOldAlarmAt = 100; // where the old generation's 16 bytes land in the host's
constexpr unsigned long kHostEventLength = sizeof(QUORVIN_KVR_NET_EVENT_INFO);
constexpr unsigned kDeliveryWaitMs = 60000;

std::atomic<RecorderFleet*> gFleet{nullptr};

void fleetCallback(long handle, long number, char* payload, unsigned long length) {
    RecorderFleet* fleet = gFleet.load();
    if (fleet != nullptr) {
        fleet->receive(handle, number, reinterpret_cast<const uint8_t*>(payload), length);
    }
}

uint32_t loadNumber(const uint8_t* at, size_t bytes) {
    uint32_t value = 0;
    for (size_t i = 0; i < bytes; ++i) {
        value |= uint32_t(at[i]) << (8 * i);
    }
    return value;
}

bool isHostEvent(long number, const uint8_t* payload, unsigned long length) {
    return number == KVR_NET_MSG_EVENT && payload != nullptr && length == kHostEventLength;
}

// New generation: 16-bit type and channel, the recorder's address at 68.
std::vector<char> newAlarm(long, uint32_t sequence, uint32_t session, const std::string& address) {
    std::vector<char> alarm(kNewAlarmSize, 0);
    uint8_t* bytes = reinterpret_cast<uint8_t*>(alarm.data());
    storeNumber(bytes, 2, sequence);
    storeNumber(bytes + 2, 2, session);
    copyBoundedText(alarm.data() + kNewAddressAt, address.c_str(), kAddressWidth);
    return alarm;
}

bool readNewAlarm(long, long number, const uint8_t* payload, unsigned long length,
                  const std::vector<std::string>& addresses, AlarmMark* mark) {
    if (!isHostEvent(number, payload, length)) {
        return false;
    }
    mark->sequence = loadNumber(payload, 2);
    mark->session = loadNumber(payload + 2, 2);
    if (mark->session >= addresses.size()) {
        return false;
    }
    const std::string& address = addresses[mark->session];
    const uint8_t* text = payload + kNewAddressAt;
    return address.size() < kAddressWidth &&
           std::memcmp(text, address.data(), address.size()) == 0 && text[address.size()] == 0;
}

// Old generation: type, channel, login and the library's count as 32-bit words.
std::vector<char> oldAlarm(long login, uint32_t sequence, uint32_t session, const std::string&) {
    std::vector<char> alarm(kOldAlarmSize, 0);
    uint8_t* bytes = reinterpret_cast<uint8_t*>(alarm.data());
    storeNumber(bytes, 4, sequence);
    storeNumber(bytes + 4, 4, session);
    storeNumber(bytes + 8, 4, uint32_t(login));
    return alarm;
}

bool readOldAlarm(long handle, long number, const uint8_t* payload, unsigned long length,
                  const std::vector<std::string>&, AlarmMark* mark) {
    if (!isHostEvent(number, payload, length)) {
        return false;
    }
    const uint8_t* alarm = payload + kOldAlarmAt;
    mark->sequence = loadNumber(alarm, 4);
    mark->session = loadNumber(alarm + 4, 4);
    return loadNumber(alarm + 8, 4) == uint32_t(handle);
}

} // namespace

const FleetPlugin kFreshdevFleet = {
    "freshdev",
    generatedNewRecorder,
    TavNetSdkCtl_LoadWorldText,
    TavNetSdkCtl_Reset,
    TavNetSdkCtl_RaiseAlarm,
    TavNetSdkCtl_RaiseNow,
    TavNetSdkCtl_WaitDelivered,
    TavNetSdkCtl_KeepCallLog,
    newAlarm,
    readNewAlarm,
};

const FleetPlugin kLegacydevFleet = {
    "legacydev",
    generatedOldRecorder,
    KvrNetSdkCtl_LoadWorldText,
    KvrNetSdkCtl_Reset,
    KvrNetSdkCtl_RaiseAlarm,
    KvrNetSdkCtl_RaiseNow,
    KvrNetSdkCtl_WaitDelivered,
    KvrNetSdkCtl_KeepCallLog,
    oldAlarm,
    readOldAlarm,
};

bool loadFleetWorld(const FleetPlugin& kind, size_t recorders) {
    return kind.loadWorldText(generatedWorldText(recorders).c_str()) == 1;
}

RecorderFleet::RecorderFleet(const FleetPlugin& kind, DevicePlugin& plugin)
    : kind_(kind), plugin_(plugin) {
    gFleet.store(this);
    plugin_.Quorvin_KvrNetSetCallback(fleetCallback);
}

RecorderFleet::~RecorderFleet() {
    logOut();
    plugin_.Quorvin_KvrNetSetCallback(nullptr);
    gFleet.store(nullptr);
}

bool RecorderFleet::logIn(size_t count, std::string& reason) {
    logOut();
    for (size_t i = 0; i < count; ++i) {
        GeneratedRecorder recorder = kind_.recorder(i);
        std::vector<char> user = writableCopy(recorder.user);
        std::vector<char> password = writableCopy(recorder.password);
        std::vector<char> address = writableCopy(recorder.address);
        QUORVIN_KVR_NET_DEVICE_INFO info{};
        const long handle = plugin_.Quorvin_KvrNetLogin(address.data(), recorder.port, user.data(),
                                                        password.data(), &info);
        if (handle <= 0 || !sessionOf_.emplace(handle, uint32_t(i)).second) {
            reason = "login " + std::to_string(i + 1) + " to " + recorder.address +
                     (handle <= 0 ? " failed" : " gave a handle already in use");
            return false;
        }
        handles_.push_back(handle);
        addresses_.push_back(recorder.address);
    }
    return true;
}

void RecorderFleet::logOut() {
    for (long handle : handles_) {
        plugin_.Quorvin_KvrNetLogout(handle, 0);
    }
    handles_.clear();
    addresses_.clear();
    sessionOf_.clear();
}

bool RecorderFleet::raise(AlarmDelivery delivery, uint32_t perSession, unsigned threads) {
    perSession_ = perSession;
    alarms_ = handles_.size() * perSession;
    arrivals_.reset(new std::atomic<uint8_t>[alarms_]);
    for (size_t i = 0; i < alarms_; ++i) {
        arrivals_[i] = 0;
    }
    misrouted_ = 0;
    std::vector<std::thread> raisers;
    for (unsigned t = 0; t < threads; ++t) {
        raisers.emplace_back([this, delivery, perSession, t, threads] {
            raiseShare(delivery, perSession, t, threads);
        });
    }
    for (std::thread& raiser : raisers) {
        raiser.join();
    }
    return kind_.waitDelivered(kDeliveryWaitMs) == 1;
}

// Thread t raises alarms t, t + threads, ... of every session, one session after another: one
// session or a thousand, every thread raises its share.
void RecorderFleet::raiseShare(AlarmDelivery delivery, uint32_t perSession, unsigned thread,
                               unsigned threads) {
    for (uint32_t sequence = thread; sequence < perSession; sequence += threads) {
        for (size_t session = 0; session < handles_.size(); ++session) {
            const long handle = handles_[session];
            if (delivery == AlarmDelivery::LibraryThread) {
                kind_.raiseAlarm(handle, int(sequence), int(session), 0);
                continue;
            }
            const std::vector<char> alarm =
                kind_.alarmPayload(handle, sequence, uint32_t(session), addresses_[session]);
            kind_.raiseNow(handle, kAlarmNumber, alarm.data(), alarm.size(),
                           static_cast<unsigned long>(alarm.size()));
        }
    }
}

void RecorderFleet::receive(long handle, long number, const uint8_t* payload,
                            unsigned long length) {
    AlarmMark mark;
    if (!kind_.readAlarm(handle, number, payload, length, addresses_, &mark) ||
        mark.session >= handles_.size() || handles_[mark.session] != handle ||
        mark.sequence >= perSession_) {
        ++misrouted_;
        return;
    }
    ++arrivals_[size_t(mark.session) * perSession_ + mark.sequence];
}

FleetCounts RecorderFleet::counts() const {
    FleetCounts counts;
    counts.misrouted = misrouted_;
    for (size_t i = 0; i < alarms_; ++i) {
        const size_t arrived = arrivals_[i];
        counts.delivered += arrived;
        counts.lost += arrived == 0 ? 1 : 0;
        counts.duplicated += arrived > 1 ? arrived - 1 : 0;
    }
    return counts;
}
