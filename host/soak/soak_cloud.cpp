// The soak of the cloud camera plug-in: host threads log in again, read the camera list, watch
// live, ask cameras for their month calendars and check an account, while the stand-in thread
// has every camera push stamped alarms over the pipe the calendar queries opened.
#include "host/soak/soak_cloud.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include "contract/engine/bounded_text.h"
#include "contract/interface/device_plugin.h"
#include "contract/interface/host_messages.h"
#include "host/soak/soak.h"
#include "host/soak/soak_stamp.h"
#include "host/tours/camera_list.h"
#include "host/tours/demo_settings.h"
#include "host/tours/record_text.h"
#include "standins/skarn/control.h"

namespace {

constexpr int kAlarmsPerStream = 64;
constexpr unsigned kDeliveryWaitMs = 10000;
// The service answers after this long instead of its usual 20 ms, so the waiting operations
// measure the plug-in rather than the simulated network.
constexpr unsigned kAnswerDelayMs = 1;
constexpr unsigned kUsualAnswerDelayMs = 20;
constexpr long kVolume = 40;

// Both widths come from the alarm structure, and check() relies on them: it reads the key at the
// start of the payload and the body right after it.
constexpr size_t kKeyField = sizeof(QUORVIN_KVR_NET_ALARM_PUSH_INFO::szDevKey);
constexpr size_t kBodyField = sizeof(QUORVIN_KVR_NET_ALARM_PUSH_INFO::byBody);

struct SoakCamera {
    ListedCamera listed;
    QUORVIN_DEVICEINFO device;
    char keyField[kKeyField]; // the key as an alarm carries it, zero after the text
};

class CloudSoak;
// Core events reach the most recent object of the plug-in: one cloud soak at a time.
std::atomic<CloudSoak*> gCloudSoak{nullptr};

class CloudSoak : public SoakDriver {
public:
    CloudSoak(DevicePlugin& plugin, const SoakSettings& settings)
        : plugin_(plugin), settings_(settings) {}
    // With the slot empty, messageToSoak() drops any later event.
    ~CloudSoak() override { gCloudSoak.store(nullptr); }

    bool start(int hostThreads) override;
    const std::vector<const char*>& operationNames() const override { return names_; }
    bool operate(int thread, size_t operation) override;
    bool raiseBurst(BurstMode mode) override;
    void finish() override;

    void check(long handle, long type, const uint8_t* payload, unsigned long length);

private:
    using Operation = bool (CloudSoak::*)(int thread);
    // Name and function share a row, so the index under which the host threads count failures fits
    // both.
    struct NamedOperation {
        const char* name;
        Operation run;
    };
    static const NamedOperation kOperations[];

    long logIn();
    bool login(int thread);
    bool cameraList(int thread);
    bool liveView(int thread);
    bool monthRecord(int thread);
    bool accountCheck(int thread);
    bool readCameraList(std::vector<ListedCamera>* cameras);
    bool askMonthRecord(const SoakCamera& camera);
    int cameraOfKey(const uint8_t* keyField) const;

    DevicePlugin& plugin_;
    // A reference, not a copy: the settings must outlive the soak.
    const SoakSettings& settings_;
    std::vector<const char*> names_;
    std::vector<SoakCamera> cameras_;
    const SoakCamera* accountCamera_ = nullptr;
    int core_ = 0;
    // The list text lives until the next list request: one reader at a time.
    std::mutex listLock_;
    std::atomic<unsigned> turns_{0};
};

const CloudSoak::NamedOperation CloudSoak::kOperations[] = {
    {"login", &CloudSoak::login},
    {"camera list", &CloudSoak::cameraList},
    {"live view with sound", &CloudSoak::liveView},
    {"month calendar", &CloudSoak::monthRecord},
    {"account check", &CloudSoak::accountCheck},
};

SoakCamera soakCamera(const ListedCamera& listed) {
    SoakCamera camera;
    camera.listed = listed;
    std::memset(&camera.device, 0, sizeof(camera.device));
    // One byte short of each field, so both texts stay terminated.
    copyBoundedText(camera.device.szDevKey, listed.key.c_str(), sizeof(camera.device.szDevKey) - 1);
    copyBoundedText(camera.device.szPeerId, listed.peer.c_str(),
                    sizeof(camera.device.szPeerId) - 1);
    // cameraOfKey() compares the whole field, so the bytes after the key must be zero and not left
    // over from the stack.
    std::memset(camera.keyField, 0, sizeof(camera.keyField));
    copyBoundedText(camera.keyField, listed.key.c_str(), sizeof(camera.keyField) - 1);
    return camera;
}

bool CloudSoak::start(int hostThreads) {
    (void)hostThreads; // the cloud's sessions belong to the object, not to a thread
    for (const NamedOperation& operation : kOperations) {
        names_.push_back(operation.name);
    }
    core_ = SkarnCoreCtl_LastInstance();
    SkarnCoreCtl_SetAnswerDelay(kAnswerDelayMs);
    // The slot is filled before the callback is registered, so the first message already finds
    // this soak.
    gCloudSoak.store(this);
    plugin_.Quorvin_KvrNetSetCallback(messageToSoak<CloudSoak, &gCloudSoak>);
    std::vector<ListedCamera> listed;
    if (logIn() <= 0 || !readCameraList(&listed) || listed.empty()) {
        std::fprintf(stderr, "kvrhost: soak: the cloud login or its camera list failed\n");
        return false;
    }
    for (const ListedCamera& camera : listed) {
        cameras_.push_back(soakCamera(camera));
    }
    for (const SoakCamera& camera : cameras_) {
        // The first calendar query opens the pipe the camera's alarms come over.
        if (!askMonthRecord(camera)) {
            std::fprintf(stderr, "kvrhost: soak: no calendar from camera %s\n",
                         camera.listed.key.c_str());
            return false;
        }
        // The list of cameras is complete by this loop and grows no more, so a pointer into it
        // stays valid.
        if (camera.listed.key == settings_.camera.key) {
            accountCamera_ = &camera;
        }
        // Key and stream number are both the camera's index, which lets raiseBurst() and check()
        // use one number for camera, stream and stamp tag.
        ledger_.addStream(ledger_.streamCount(), 32);
    }
    if (accountCamera_ == nullptr) {
        std::fprintf(stderr, "kvrhost: soak: camera %s is not in the cloud's list\n",
                     settings_.camera.key.c_str());
        return false;
    }
    SkarnCoreCtl_KeepCallLog(0);
    return true;
}

bool CloudSoak::operate(int thread, size_t operation) {
    return (this->*kOperations[operation].run)(thread);
}

// Also runs after a start() that failed half-way, since runSoak() finishes every driver it kept.
void CloudSoak::finish() {
    SkarnCoreCtl_KeepCallLog(1);
    plugin_.Quorvin_KvrNetLogout(0, 0);
    SkarnCoreCtl_SetAnswerDelay(kUsualAnswerDelayMs);
}

// A result above zero means logged in. The plug-in takes the texts as writable pointers, so each
// call passes its own copies and threads logging in at once do not share a buffer.
long CloudSoak::logIn() {
    std::vector<char> server = writableCopy(settings_.cloud.address);
    std::vector<char> user = writableCopy(settings_.cloud.user);
    std::vector<char> password = writableCopy(settings_.cloud.password);
    QUORVIN_KVR_NET_DEVICE_INFO info;
    std::memset(&info, 0, sizeof(info));
    return plugin_.Quorvin_KvrNetLogin(server.data(), settings_.cloud.port, user.data(),
                                       password.data(), &info);
}

bool CloudSoak::readCameraList(std::vector<ListedCamera>* cameras) {
    // Held through the parsing as well: another request could replace the text while it is still
    // being read.
    std::lock_guard<std::mutex> hold(listLock_);
    const char* text = plugin_.Quorvin_KvrNetGetRemoteDevList();
    if (text == nullptr) {
        return false;
    }
    *cameras = parseCameraList(text);
    return true;
}

bool CloudSoak::askMonthRecord(const SoakCamera& camera) {
    // A copy for this call, because the plug-in gets a non-const pointer and the cameras are
    // shared between threads.
    QUORVIN_DEVICEINFO device = camera.device;
    QUORVIN_KVR_NET_MONTHRECORDINFO record;
    std::memset(&record, 0, sizeof(record));
    record.dwYear = settings_.camera.year;
    record.dwMonth = settings_.camera.month;
    // The record must still show the year and month asked for, so an answer for another month
    // counts as a failure.
    return plugin_.Quorvin_KvrNetGetMonthRecord(&device, &record) == 1 &&
           record.dwYear == settings_.camera.year && record.dwMonth == settings_.camera.month;
}

bool CloudSoak::login(int) {
    return logIn() > 0;
}

// A list that holds more or fewer cameras than at the start counts as a failure.
bool CloudSoak::cameraList(int) {
    std::vector<ListedCamera> listed;
    return readCameraList(&listed) && listed.size() == cameras_.size();
}

// Threads watch different cameras where there are enough: with two cameras thread 1 watches camera
// 1, with one camera both threads watch camera 0.
bool CloudSoak::liveView(int thread) {
    const SoakCamera& camera = cameras_[size_t(thread) % cameras_.size()];
    QUORVIN_KVR_NET_PREVIEW preview;
    std::memset(&preview, 0, sizeof(preview));
    copyBoundedText(preview.szText16, camera.listed.peer.c_str(), sizeof(preview.szText16) - 1);
    const long live = plugin_.Quorvin_KvrNetRealPlay(0, &preview);
    if (live <= 0) {
        return false;
    }
    // Preset to a value other than kVolume, so a call that reports success without writing the
    // volume is noticed.
    long left = -1;
    long right = -1;
    // The first call that fails skips the rest, but the function does not return yet: the view
    // still has to be stopped.
    const bool sound = plugin_.Quorvin_KvrNetOpenSound(live) == 1 &&
                       plugin_.Quorvin_KvrNetSetVolume(live, 0, kVolume) == 1 &&
                       plugin_.Quorvin_KvrNetGetVolume(live, &left, &right) == 1 &&
                       left == kVolume && plugin_.Quorvin_KvrNetCloseSound(live) == 1;
    // The stop stands first so that a sound failure cannot short-circuit it and leave the view
    // open.
    return plugin_.Quorvin_KvrNetStopRealPlay(live) == 1 && sound;
}

bool CloudSoak::monthRecord(int) {
    // The host threads share the counter and so go round the cameras together: with three cameras,
    // turns 0 to 4 ask cameras 0, 1, 2, 0, 1.
    return askMonthRecord(cameras_[turns_.fetch_add(1) % cameras_.size()]);
}

bool CloudSoak::accountCheck(int) {
    QUORVIN_DEVICEINFO device = accountCamera_->device;
    std::vector<char> user = writableCopy(settings_.camera.user);
    std::vector<char> password = writableCopy(settings_.camera.password);
    return plugin_.Quorvin_KvrNetCheckUserAcount(&device, user.data(), password.data()) == 1;
}

bool CloudSoak::raiseBurst(BurstMode mode) {
    // The core raises from its own thread only: a burst "now" is queued as well.
    if (mode == BurstMode::HeldClock) {
        SkarnCoreCtl_HoldClock(1);
    }
    // Round by round, so the streams are interleaved: with two cameras the pushes go 0, 1, 0, 1
    // and so on.
    for (int round = 0; round < kAlarmsPerStream; ++round) {
        for (int stream = 0; stream < ledger_.streamCount(); ++stream) {
            uint8_t body[kBodyField];
            writeStamp(body, sizeof(body), ledger_.nextSequence(stream), uint32_t(stream));
            // The stream's count moves on only when the push was taken. A refused push leaves its
            // number to the next alarm, so it makes no gap that would look like a loss.
            if (SkarnCoreCtl_PushAlarm(core_, cameras_[size_t(stream)].listed.key.c_str(), body,
                                       0) == 1) {
                ledger_.raised(stream);
            }
        }
    }
    // Let go before the wait, because the alarms queued under the held clock are delivered only
    // once it runs again.
    if (mode == BurstMode::HeldClock) {
        SkarnCoreCtl_HoldClock(0);
    }
    return SkarnCoreCtl_WaitDelivered(kDeliveryWaitMs) == 1;
}

int CloudSoak::cameraOfKey(const uint8_t* keyField) const {
    for (size_t i = 0; i < cameras_.size(); ++i) {
        if (std::memcmp(keyField, cameras_[i].keyField, kKeyField) == 0) {
            return int(i);
        }
    }
    return -1;
}

void CloudSoak::check(long handle, long type, const uint8_t* payload, unsigned long length) {
    // The length must match before the payload is read at fixed offsets. An event turned away here
    // is tied to no camera, so it counts as a stray.
    if (handle != KVR_NET_HANDLE_P2P || type != KVR_NET_MSG_ALARM_PUSH || payload == nullptr ||
        length != sizeof(QUORVIN_KVR_NET_ALARM_PUSH_INFO)) {
        ledger_.corrupted(-1);
        return;
    }
    // Key and stamp must agree: an alarm with the key of camera 0 and a body stamped for camera 1
    // is charged to stream 0 as corrupted.
    const int stream = cameraOfKey(payload);
    uint32_t sequence = 0;
    uint32_t tag = 0;
    if (stream < 0) {
        ledger_.corrupted(-1);
    } else if (readStamp(payload + kKeyField, kBodyField, &sequence, &tag) &&
               tag == uint32_t(stream)) {
        ledger_.delivered(stream, sequence);
    } else {
        ledger_.corrupted(stream);
    }
}

} // namespace

std::unique_ptr<SoakDriver> makeCloudSoak(DevicePlugin& plugin, const SoakSettings& settings) {
    return std::make_unique<CloudSoak>(plugin, settings);
}
