// The soak of the two recorder plug-ins: host threads log in and out, watch live, write and read
// back network settings and search recordings and logs, while the stand-in thread raises
// stamped events on handles no login holds and alarms on the host threads' logins.
#include "host/soak/soak_recorders.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <vector>

#include "contract/interface/device_plugin.h"
#include "contract/interface/host_messages.h"
#include "host/soak/soak.h"
#include "host/soak/soak_stamp.h"
#include "host/tours/demo_settings.h"
#include "host/tours/record_text.h"
#include "standins/kvrnet/control.h"
#include "standins/kvrplay/control.h"
#include "standins/tavnet/control.h"
#include "standins/tavplay/control.h"

namespace {

// What the soak uses of a stand-in's control API.
struct StandinControl {
    int (*raiseNow)(long, long, const void*, size_t, unsigned long);
    void (*raiseLater)(long, long, const void*, size_t, unsigned long, unsigned int);
    int (*raiseAlarm)(long, int, int, unsigned int);
    int (*waitDelivered)(unsigned int);
    void (*holdClock)(int);
    void (*keepNetCallLog)(int);
    void (*keepPlayCallLog)(int);
};

// One kind of stamped event: what the library raises, and the host message it must become,
// with the stamp at `stampAt` and every other byte zero.
struct EventKind {
    long libraryNumber;
    size_t librarySize;
    long hostNumber;
    unsigned long hostLength;
    size_t stampAt;
};

constexpr size_t kLargestLibraryEvent = 100;
constexpr unsigned long kEventLength = sizeof(QUORVIN_KVR_NET_EVENT_INFO);

// New generation: the event record rebuilt, the six words rebuilt, one number passed on as is.
const EventKind kNewEvents[] = {
    {KVR_NET_MSG_EVENT, 100, KVR_NET_MSG_EVENT, kEventLength, 0},
    {KVR_NET_MSG_1002, 24, KVR_NET_MSG_1002, 24, 0},
    {KVR_NET_MSG_1001, 40, KVR_NET_MSG_1001, 40, 0},
};
// Old generation: whatever the library raises becomes an event record with its first 16 bytes
// at 100.
const EventKind kOldEvents[] = {
    {0x1000, 16, KVR_NET_MSG_EVENT, kEventLength, 100},
    {0x1001, 16, KVR_NET_MSG_EVENT, kEventLength, 100},
    {0x2000, 16, KVR_NET_MSG_EVENT, kEventLength, 100},
};

bool zeroOutside(const uint8_t* bytes, size_t size, size_t keptAt, size_t keptSize) {
    for (size_t i = 0; i < size; ++i) {
        if ((i < keptAt || i >= keptAt + keptSize) && bytes[i] != 0) {
            return false;
        }
    }
    return true;
}

uint16_t loadHalf(const uint8_t* bytes) {
    return uint16_t(bytes[0] | bytes[1] << 8);
}

// A new-generation alarm as the host gets it: the sequence as the 16-bit type, its check as
// the channel, the recorder's own bytes up to 100 and zeros after.
bool readNewAlarm(const uint8_t* bytes, long handle, uint32_t* sequence) {
    const uint16_t type = loadHalf(bytes);
    *sequence = type;
    return loadHalf(bytes + 2) == shortCheck(type, uint32_t(handle)) &&
           zeroOutside(bytes, kEventLength, 0, 100);
}

// An old-generation alarm: zeros up to 100, then the type (the sequence), the channel (its
// check), the login and the library's own count.
bool readOldAlarm(const uint8_t* bytes, long handle, uint32_t* sequence) {
    *sequence = loadWord(bytes + 100);
    return loadWord(bytes + 104) == shortCheck(*sequence, uint32_t(handle)) &&
           loadWord(bytes + 108) == uint32_t(handle) && zeroOutside(bytes, kEventLength, 100, 16);
}

class RecorderSoak;

// A library hands its events to the most recent object of its plug-in, so one soak of each
// generation runs at a time; the callbacks find it here.
std::atomic<RecorderSoak*> gNewSoak{nullptr};
std::atomic<RecorderSoak*> gOldSoak{nullptr};

struct RecorderKind {
    const char* className;
    const RecorderAccount SoakSettings::*account;
    StandinControl control;
    const EventKind* events;
    size_t eventKinds;
    bool (*readAlarm)(const uint8_t* bytes, long handle, uint32_t* sequence);
    unsigned alarmSequenceBits;
    unsigned long logType; // every log entry
    std::atomic<RecorderSoak*>* current;
    MessageCallBack callback;
};

// Event handles: no login of the soak is handed these.
constexpr long kFirstEventHandle = 0x7E000000;
constexpr int kEventHandles = 2;
constexpr int kEventsPerStream = 64;
constexpr unsigned kDeliveryWaitMs = 10000;

// The recording and log search: the first two days of March 2024, where both recorders of the
// default world keep recordings on channel 1.
constexpr long kSearchChannel = 1;
const QUORVIN_KVR_NET_DATE_TIME kSearchStart = {2024, 3, 1, 0, 0, 0, 0};
const QUORVIN_KVR_NET_DATE_TIME kSearchEnd = {2024, 3, 2, 23, 59, 59, 0};

// One host thread's own login, and the configuration channel no other thread writes.
struct HostSession {
    long login = 0;
    long channel = 0;
    uint16_t writes = 0;
};

class RecorderSoak : public SoakDriver {
public:
    RecorderSoak(const RecorderKind& kind, DevicePlugin& plugin, const RecorderAccount& account)
        : kind_(kind), plugin_(plugin), account_(account) {}
    ~RecorderSoak() override { kind_.current->store(nullptr); }

    bool start(int hostThreads) override;
    const std::vector<const char*>& operationNames() const override { return names_; }
    bool operate(int thread, size_t operation) override;
    bool raiseBurst(BurstMode mode) override;
    void finish() override;

    void check(long handle, long type, const uint8_t* payload, unsigned long length);

private:
    using Operation = bool (RecorderSoak::*)(HostSession&);
    struct NamedOperation {
        const char* name;
        Operation run;
    };
    static const NamedOperation kOperations[];

    void keepCallLogs(bool keep);
    long logIn();
    bool loginAndLogout(HostSession& session);
    bool liveView(HostSession& session);
    bool configuration(HostSession& session);
    bool recordingSearch(HostSession& session);
    bool logSearch(HostSession& session);

    void raiseEvent(int stream, BurstMode mode);
    void raiseAlarm(int stream);
    bool readEvent(long handle, long type, const uint8_t* payload, unsigned long length,
                   uint32_t* sequence) const;

    const RecorderKind& kind_;
    DevicePlugin& plugin_;
    const RecorderAccount& account_;
    std::vector<const char*> names_;
    std::vector<HostSession> sessions_;
    int firstAlarmStream_ = 0;
};

const RecorderSoak::NamedOperation RecorderSoak::kOperations[] = {
    {"login and logout", &RecorderSoak::loginAndLogout},
    {"live view", &RecorderSoak::liveView},
    {"network settings written and read back", &RecorderSoak::configuration},
    {"recording search", &RecorderSoak::recordingSearch},
    {"log search", &RecorderSoak::logSearch},
};

const RecorderKind kRecorderKinds[] = {
    {"CQuorvinNewDev",
     &SoakSettings::newRecorder,
     {TavNetSdkCtl_RaiseNow, TavNetSdkCtl_RaiseLater, TavNetSdkCtl_RaiseAlarm,
      TavNetSdkCtl_WaitDelivered, TavNetSdkCtl_HoldClock, TavNetSdkCtl_KeepCallLog,
      TavPlaySdkCtl_KeepCallLog},
     kNewEvents,
     sizeof(kNewEvents) / sizeof(kNewEvents[0]),
     readNewAlarm,
     16,
     0,
     &gNewSoak,
     messageToSoak<RecorderSoak, &gNewSoak>},
    {"CQuorvinOldDev",
     &SoakSettings::oldRecorder,
     {KvrNetSdkCtl_RaiseNow, KvrNetSdkCtl_RaiseLater, KvrNetSdkCtl_RaiseAlarm,
      KvrNetSdkCtl_WaitDelivered, KvrNetSdkCtl_HoldClock, KvrNetSdkCtl_KeepCallLog,
      KvrPlaySdkCtl_KeepCallLog},
     kOldEvents,
     sizeof(kOldEvents) / sizeof(kOldEvents[0]),
     readOldAlarm,
     32,
     0xFFFFFFFF,
     &gOldSoak,
     messageToSoak<RecorderSoak, &gOldSoak>},
};

bool RecorderSoak::start(int hostThreads) {
    for (const NamedOperation& operation : kOperations) {
        names_.push_back(operation.name);
    }
    kind_.current->store(this);
    plugin_.Quorvin_KvrNetSetCallback(kind_.callback);
    for (int thread = 0; thread < hostThreads; ++thread) {
        HostSession session;
        session.login = logIn();
        session.channel = thread;
        if (session.login <= 0) {
            std::fprintf(stderr, "kvrhost: soak: login to %s:%u failed with code %lu\n",
                         account_.address.c_str(), account_.port,
                         plugin_.Quorvin_KvrNetGetLastError());
            return false;
        }
        sessions_.push_back(session);
    }
    for (int i = 0; i < kEventHandles; ++i) {
        ledger_.addStream(kFirstEventHandle + i, 32);
    }
    firstAlarmStream_ = ledger_.streamCount();
    for (const HostSession& session : sessions_) {
        ledger_.addStream(session.login, kind_.alarmSequenceBits);
    }
    keepCallLogs(false);
    return true;
}

bool RecorderSoak::operate(int thread, size_t operation) {
    return (this->*kOperations[operation].run)(sessions_[thread]);
}

void RecorderSoak::finish() {
    keepCallLogs(true);
    for (const HostSession& session : sessions_) {
        plugin_.Quorvin_KvrNetLogout(session.login, 0);
    }
}

void RecorderSoak::keepCallLogs(bool keep) {
    kind_.control.keepNetCallLog(keep ? 1 : 0);
    kind_.control.keepPlayCallLog(keep ? 1 : 0);
}

long RecorderSoak::logIn() {
    std::vector<char> address = writableCopy(account_.address);
    std::vector<char> user = writableCopy(account_.user);
    std::vector<char> password = writableCopy(account_.password);
    QUORVIN_KVR_NET_DEVICE_INFO info;
    std::memset(&info, 0, sizeof(info));
    return plugin_.Quorvin_KvrNetLogin(address.data(), account_.port, user.data(), password.data(),
                                       &info);
}

bool RecorderSoak::loginAndLogout(HostSession&) {
    const long login = logIn();
    return login > 0 && plugin_.Quorvin_KvrNetLogout(login, 0) == 1;
}

bool RecorderSoak::liveView(HostSession& session) {
    QUORVIN_KVR_NET_PREVIEW preview;
    std::memset(&preview, 0, sizeof(preview));
    preview.dwValue0 = 1; // channel 1
    const long live = plugin_.Quorvin_KvrNetRealPlay(session.login, &preview);
    if (live <= 0) {
        return false;
    }
    plugin_.Quorvin_KvrNetRealPTZControlWithSpeed(live, 21, 0, 4);
    return plugin_.Quorvin_KvrNetStopRealPlay(live) == 1;
}

// Reads the thread's channel, changes a port, writes it and reads it back.
bool RecorderSoak::configuration(HostSession& session) {
    QUORVIN_KVR_NET_NETWORK_CONFIG network;
    std::memset(&network, 0, sizeof(network));
    unsigned long returned = 0;
    if (plugin_.Quorvin_KvrNetGetConfig(session.login, KVR_NET_CFG_NETWORK, session.channel,
                                        &network, sizeof(network), &returned) != 1) {
        return false;
    }
    network.wCfg76 = uint16_t(1000 + session.writes++ % 1000);
    if (plugin_.Quorvin_KvrNetSetConfig(session.login, KVR_NET_CFG_NETWORK, session.channel,
                                        &network, sizeof(network)) != 1) {
        return false;
    }
    QUORVIN_KVR_NET_NETWORK_CONFIG back;
    std::memset(&back, 0, sizeof(back));
    return plugin_.Quorvin_KvrNetGetConfig(session.login, KVR_NET_CFG_NETWORK, session.channel,
                                           &back, sizeof(back), &returned) == 1 &&
           back.wCfg76 == network.wCfg76;
}

bool RecorderSoak::recordingSearch(HostSession& session) {
    QUORVIN_KVR_NET_DATE_TIME start = kSearchStart;
    QUORVIN_KVR_NET_DATE_TIME end = kSearchEnd;
    const long find =
        plugin_.Quorvin_KvrNetFindFile(session.login, kSearchChannel, 0, 0, &start, &end);
    if (find <= 0) {
        return false;
    }
    int found = 0;
    QUORVIN_KVR_NET_FILE file;
    std::memset(&file, 0, sizeof(file));
    while (plugin_.Quorvin_KvrNetFindNextFile(find, &file) == 1) {
        ++found;
    }
    return plugin_.Quorvin_KvrNetFindFileClose(find) == 1 && found > 0;
}

bool RecorderSoak::logSearch(HostSession& session) {
    QUORVIN_KVR_NET_DATE_TIME start = kSearchStart;
    QUORVIN_KVR_NET_DATE_TIME end = kSearchEnd;
    const long find = plugin_.Quorvin_KvrNetFindLog(session.login, kind_.logType, &start, &end);
    if (find <= 0) {
        return false;
    }
    int found = 0;
    QUORVIN_KVR_NET_LOG log;
    std::memset(&log, 0, sizeof(log));
    while (plugin_.Quorvin_KvrNetFindNextLog(find, &log) != 0) {
        ++found;
    }
    return plugin_.Quorvin_KvrNetFindLogClose(find) == 1 && found > 0;
}

bool RecorderSoak::raiseBurst(BurstMode mode) {
    const StandinControl& control = kind_.control;
    if (mode == BurstMode::HeldClock) {
        control.holdClock(1);
    }
    for (int round = 0; round < kEventsPerStream; ++round) {
        for (int stream = 0; stream < firstAlarmStream_; ++stream) {
            raiseEvent(stream, mode);
        }
        for (int stream = firstAlarmStream_; stream < ledger_.streamCount(); ++stream) {
            raiseAlarm(stream);
        }
    }
    if (mode == BurstMode::HeldClock) {
        control.holdClock(0);
    }
    return control.waitDelivered(kDeliveryWaitMs) == 1;
}

void RecorderSoak::raiseEvent(int stream, BurstMode mode) {
    const uint32_t sequence = ledger_.nextSequence(stream);
    const long handle = ledger_.keyOf(stream);
    const EventKind& kind = kind_.events[sequence % kind_.eventKinds];
    uint8_t payload[kLargestLibraryEvent];
    writeStamp(payload, kind.librarySize, sequence, uint32_t(handle));
    if (mode == BurstMode::Now) {
        if (kind_.control.raiseNow(handle, kind.libraryNumber, payload, kind.librarySize,
                                   kind.librarySize) != 0) {
            ledger_.raised(stream);
        }
        return;
    }
    kind_.control.raiseLater(handle, kind.libraryNumber, payload, kind.librarySize,
                             kind.librarySize, 0);
    ledger_.raised(stream);
}

void RecorderSoak::raiseAlarm(int stream) {
    const uint32_t sequence = ledger_.nextSequence(stream);
    const long login = ledger_.keyOf(stream);
    const int check = shortCheck(sequence, uint32_t(login));
    if (kind_.control.raiseAlarm(login, int(sequence), check, 0) != 0) {
        ledger_.raised(stream);
    }
}

bool RecorderSoak::readEvent(long handle, long type, const uint8_t* payload, unsigned long length,
                             uint32_t* sequence) const {
    for (size_t i = 0; i < kind_.eventKinds; ++i) {
        const EventKind& kind = kind_.events[i];
        if (kind.hostNumber != type || kind.hostLength != length) {
            continue;
        }
        uint32_t tag = 0;
        return zeroOutside(payload, length, kind.stampAt, kind.librarySize) &&
               readStamp(payload + kind.stampAt, kind.librarySize, sequence, &tag) &&
               tag == uint32_t(handle);
    }
    return false;
}

void RecorderSoak::check(long handle, long type, const uint8_t* payload, unsigned long length) {
    const int stream = ledger_.streamOf(handle);
    if (stream < 0 || payload == nullptr) {
        ledger_.corrupted(stream);
        return;
    }
    uint32_t sequence = 0;
    const bool intact = stream >= firstAlarmStream_
                            ? type == KVR_NET_MSG_EVENT && length == kEventLength &&
                                  kind_.readAlarm(payload, handle, &sequence)
                            : readEvent(handle, type, payload, length, &sequence);
    if (intact) {
        ledger_.delivered(stream, sequence);
    } else {
        ledger_.corrupted(stream);
    }
}

} // namespace

std::unique_ptr<SoakDriver> makeRecorderSoak(const std::string& className, DevicePlugin& plugin,
                                             const SoakSettings& settings) {
    for (const RecorderKind& kind : kRecorderKinds) {
        if (className == kind.className) {
            return std::make_unique<RecorderSoak>(kind, plugin, settings.*kind.account);
        }
    }
    return nullptr;
}
