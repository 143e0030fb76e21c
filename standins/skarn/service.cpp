#include "standins/skarn/service.h"

#include <cstring>

#include "standins/skarn/camera_messages.h"

namespace {

// The functions a queued answer may stand in for: the ones the service answers with an event.
const char* const kAnsweredFunctions[] = {"SKC_Login", "SKC_GetCamList", "SKC_CreateDataPipe",
                                          "SKC_DataPipeSend"};

// Reads the caller's text no further than one byte past what it is compared with.
bool sameText(const std::string& expected, const char* given) {
    // Comparing one character more than the expected size takes in its NUL, so a prefix does not
    // pass. For "abc" four characters are compared: "abcd" differs at the fourth and "ab" at the
    // third. A null text matches nothing, not even an empty one.
    return given != nullptr && std::strncmp(given, expected.c_str(), expected.size() + 1) == 0;
}

// User and password must match within one account; the user of one with the password of another is
// refused. With no accounts every login is refused.
bool accountMatches(const std::vector<Account>& accounts, const char* user, const char* password) {
    for (const Account& account : accounts) {
        if (sameText(account.user, user) && sameText(account.password, password)) {
            return true;
        }
    }
    return false;
}

// The result points into the given cloud and must not outlive it, so callers keep their copy in a
// local variable. If two cameras share a peer, the first one is found.
const CloudCamera* cameraWithPeer(const CloudService& cloud, const char* peer) {
    for (const CloudCamera& camera : cloud.cameras) {
        if (sameText(camera.peer, peer)) {
            return &camera;
        }
    }
    return nullptr;
}

// One line per camera, "key;peer;name", and a terminating NUL.
std::vector<char> cameraListText(const CloudService& cloud) {
    std::string text;
    for (const CloudCamera& camera : cloud.cameras) {
        text += camera.key + ";" + camera.peer + ";" + camera.name + "\n";
    }
    // The extra one takes in the NUL that c_str() guarantees. With no cameras the result is that
    // single byte, never an empty vector.
    return std::vector<char>(text.c_str(), text.c_str() + text.size() + 1);
}

std::chrono::milliseconds millis(unsigned int delayMs) {
    return std::chrono::milliseconds(delayMs);
}

} // namespace

SkarnService::SkarnService(Library& library) : library_(library) {}

SkarnService::~SkarnService() {
    library_.notifier.stop();
}

int SkarnService::create() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Handles count up from 1 and are not reused after a release, so a late event for an old
    // handle cannot reach a newer instance. 0 stays free to mean none.
    const int core = nextInstance_++;
    instances_[core] = Instance();
    lastInstance_ = core;
    return core;
}

bool SkarnService::setCallback(int core, SkarnEventFunc func, void* user) {
    std::lock_guard<std::mutex> lock(mutex_);
    Instance* instance = instanceLocked(core);
    if (instance == nullptr) {
        return false;
    }
    // Events already waiting use the new function too, since deliver reads it when the event
    // arrives. A null function makes deliver drop them.
    instance->func = func;
    instance->user = user;
    return true;
}

bool SkarnService::release(int core) {
    bool last = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (instances_.erase(core) == 0) {
            return false;
        }
        last = instances_.empty();
    }
    // Without the lock: a running delivery takes it before it can end. Anything raised for the
    // instance from now on finds it gone and is dropped. With no instance left, nothing queued
    // has anyone to reach, and a library about to be unloaded keeps no thread running. (A call
    // on the released instance that was still running may yet raise, as events are raised after
    // the lock: its event finds no one, and the thread it starts ends after its linger.)
    if (last) {
        library_.notifier.cancelAndEndThread();
    } else {
        library_.notifier.cancel(core);
    }
    return true;
}

int SkarnService::lastInstance() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lastInstance_;
}

int SkarnService::login(int core, const char* server, int port, const char* user,
                        const char* password) {
    const CloudService cloud = library_.device.cloud();
    const bool accepted = sameText(cloud.server, server) && port >= 0 &&
                          uint32_t(port) == cloud.port &&
                          accountMatches(cloud.accounts, user, password);
    std::unique_lock<std::mutex> lock(mutex_);
    Instance* instance = instanceLocked(core);
    if (instance == nullptr) {
        return kFailed;
    }
    Outcome outcome = answerLocked("SKC_Login", accepted ? kLoginAccepted : kLoginRefused);
    instance->loggedIn = outcome.code == kLoginAccepted;
    raise(lock, core, outcome, {}, false, 0);
    return int(library_.device.nextHandle());
}

int SkarnService::logout(int core) {
    std::lock_guard<std::mutex> lock(mutex_);
    Instance* instance = instanceLocked(core);
    if (instance == nullptr || !instance->loggedIn) {
        return 1;
    }
    instance->loggedIn = false;
    return 0;
}

int SkarnService::requestCameraList(int core) {
    std::vector<char> text = cameraListText(library_.device.cloud());
    std::unique_lock<std::mutex> lock(mutex_);
    if (instanceLocked(core) == nullptr) {
        return kFailed;
    }
    const int length = int(text.size());
    raise(lock, core, answerLocked("SKC_GetCamList", kCameraListEvent), std::move(text), true,
          length);
    return 0;
}

int SkarnService::startPlay(int core, const char* peer) {
    const CloudService cloud = library_.device.cloud();
    std::lock_guard<std::mutex> lock(mutex_);
    Instance* instance = instanceLocked(core);
    // An unknown instance and an unknown or null peer fail alike, before a handle is drawn.
    if (instance == nullptr || cameraWithPeer(cloud, peer) == nullptr) {
        return kFailed;
    }
    const int live = int(library_.device.nextHandle());
    instance->lives[live] = LiveView();
    return live;
}

int SkarnService::stopPlay(int core, int live) {
    std::lock_guard<std::mutex> lock(mutex_);
    Instance* instance = instanceLocked(core);
    // erase gives the number of entries removed, so a handle that is unknown or already stopped
    // gives 1.
    return instance != nullptr && instance->lives.erase(live) > 0 ? 0 : kUnknownHandle;
}

int SkarnService::setAudio(int core, int live, int on) {
    std::lock_guard<std::mutex> lock(mutex_);
    LiveView* view = liveLocked(core, live);
    if (view == nullptr) {
        return kUnknownHandle;
    }
    view->audio = on != 0;
    return 0;
}

int SkarnService::setVolume(int core, int live, int volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    LiveView* view = liveLocked(core, live);
    // An unknown view and a volume outside 0 to 100 share one result; both limits themselves are
    // allowed.
    if (view == nullptr || volume < 0 || volume > 100) {
        return kUnknownHandle;
    }
    view->volume = volume;
    return 0;
}

int SkarnService::volume(int core, int live) {
    std::lock_guard<std::mutex> lock(mutex_);
    LiveView* view = liveLocked(core, live);
    return view == nullptr ? kFailed : view->volume;
}

int SkarnService::createPipe(int core, const char* peer, const char* service) {
    const CloudService cloud = library_.device.cloud();
    const bool accepted =
        cameraWithPeer(cloud, peer) != nullptr && sameText(kCommandService, service);
    std::unique_lock<std::mutex> lock(mutex_);
    Instance* instance = instanceLocked(core);
    if (instance == nullptr) {
        return kFailed;
    }
    Outcome outcome = answerLocked("SKC_CreateDataPipe", accepted ? kPipeOpened : kPipeRefused);
    const int pipe = int(library_.device.nextHandle());
    // The peer as the camera has it: a pipe to no camera keeps no name.
    const CloudCamera* camera = cameraWithPeer(cloud, peer);
    instance->pipes[pipe] =
        Pipe{camera != nullptr ? camera->peer : "", outcome.code == kPipeOpened};
    raise(lock, core, outcome, {}, false, 0);
    return pipe;
}

int SkarnService::releasePipe(int core, int pipe) {
    std::lock_guard<std::mutex> lock(mutex_);
    Instance* instance = instanceLocked(core);
    return instance != nullptr && instance->pipes.erase(pipe) > 0 ? 0 : kUnknownHandle;
}

int SkarnService::send(int core, int pipe, const uint8_t* message, size_t length) {
    const CloudService cloud = library_.device.cloud();
    std::unique_lock<std::mutex> lock(mutex_);
    Instance* instance = instanceLocked(core);
    if (instance == nullptr) {
        return kFailed;
    }
    auto found = instance->pipes.find(pipe);
    if (found == instance->pipes.end() || !found->second.open) {
        return kFailed;
    }
    const CloudCamera* camera = cameraWithPeer(cloud, found->second.peer.c_str());
    std::vector<char> reply;
    const bool answered = camera != nullptr && cameraReply(*camera, message, length, reply);
    const int replyLength = int(reply.size());
    raise(lock, core, answerLocked("SKC_DataPipeSend", answered ? kPipeData : 0), std::move(reply),
          answered, replyLength);
    return 0;
}

void SkarnService::setAnswerDelay(unsigned int delayMs) {
    std::lock_guard<std::mutex> lock(mutex_);
    answerDelay_ = millis(delayMs);
}

bool SkarnService::queueAnswer(const std::string& function, int code, unsigned int delayMs) {
    for (const char* answered : kAnsweredFunctions) {
        // Checked against the fixed list so that a name the service would never look up is refused
        // instead of waiting in the queue for good.
        if (function == answered) {
            std::lock_guard<std::mutex> lock(mutex_);
            queuedAnswers_[function].push_back(Outcome{code, millis(delayMs)});
            return true;
        }
    }
    return false;
}

void SkarnService::runInside(const std::string& function, SkarnInsideAction action, void* context) {
    std::lock_guard<std::mutex> lock(mutex_);
    insideActions_[function].push_back(InsideAction{action, context});
}

void SkarnService::runQueuedInside(const char* function) {
    InsideAction inside{nullptr, nullptr};
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto found = insideActions_.find(function);
        if (found == insideActions_.end() || found->second.empty()) {
            return;
        }
        inside = found->second.front();
        found->second.pop_front();
    }
    // Without the lock: the action may call into the library.
    inside.action(inside.context);
}

bool SkarnService::raiseEvent(int core, int code, const void* data, int length,
                              unsigned int delayMs) {
    std::vector<char> copy;
    if (data != nullptr && length > 0) {
        const char* begin = static_cast<const char*>(data);
        copy.assign(begin, begin + length);
    }
    std::unique_lock<std::mutex> lock(mutex_);
    if (instanceLocked(core) == nullptr) {
        return false;
    }
    raise(lock, core, Outcome{code, millis(delayMs)}, std::move(copy), data != nullptr, length);
    return true;
}

bool SkarnService::pushAlarm(int core, const char* key, const void* body, unsigned int delayMs) {
    const CloudService cloud = library_.device.cloud();
    std::unique_lock<std::mutex> lock(mutex_);
    Instance* instance = instanceLocked(core);
    if (instance == nullptr) {
        return false;
    }
    for (const auto& entry : instance->pipes) {
        const Pipe& pipe = entry.second;
        const CloudCamera* camera = cameraWithPeer(cloud, pipe.peer.c_str());
        if (pipe.open && camera != nullptr && sameText(camera->key, key)) {
            std::vector<char> message =
                alarmMessage(camera->key, static_cast<const uint8_t*>(body));
            const int length = int(message.size());
            raise(lock, core, Outcome{kPipeData, millis(delayMs)}, std::move(message), true,
                  length);
            return true;
        }
    }
    return false;
}

void SkarnService::endSessions() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Instances keep their event functions and last camera list. Events already handed to the
    // notifier are not withdrawn here.
    for (auto& entry : instances_) {
        Instance& instance = entry.second;
        instance.loggedIn = false;
        instance.lives.clear();
        instance.pipes.clear();
    }
}

void SkarnService::restart() {
    endSessions();
    std::lock_guard<std::mutex> lock(mutex_);
    answerDelay_ = kDefaultAnswerDelay;
    queuedAnswers_.clear();
    insideActions_.clear();
}

void SkarnService::deliver(long core, long code, const char* data, unsigned long length) {
    SkarnEventFunc func = nullptr;
    void* user = nullptr;
    // This second owner keeps the text alive during the call below, even if another thread
    // releases the instance meanwhile.
    std::shared_ptr<const std::vector<char>> cameraList;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Instance* instance = instanceLocked(int(core));
        // The instance may have been released since the event was raised, or may have no function
        // yet; the event is then dropped.
        if (instance == nullptr || instance->func == nullptr) {
            return;
        }
        func = instance->func;
        user = instance->user;
        if (code == kCameraListEvent && data != nullptr) {
            // Kept by the instance, so the text stays valid after the event.
            const int size = int(length) > 0 ? int(length) : 0;
            // A negative length, possible through raiseEvent, copies nothing.
            std::vector<char> text(data, data + size);
            text.push_back('\0'); // an empty list still has an address
            // Replaces the previous list, so a text pointer the client kept from an earlier event
            // is good only until the next list is delivered.
            instance->cameraList = std::make_shared<const std::vector<char>>(std::move(text));
            cameraList = instance->cameraList;
            data = cameraList->data();
        }
    }
    // Called with the lock released, so the event function may call back into the service, whose
    // methods take the same mutex.
    func(long(reinterpret_cast<intptr_t>(user)), int(code), 0, 0, data, int(length));
}

// The caller must hold mutex_ for as long as it uses the pointer. Adding other instances does not
// move the entry; erasing this one ends it.
SkarnService::Instance* SkarnService::instanceLocked(int core) {
    auto found = instances_.find(core);
    return found == instances_.end() ? nullptr : &found->second;
}

SkarnService::LiveView* SkarnService::liveLocked(int core, int live) {
    Instance* instance = instanceLocked(core);
    if (instance == nullptr) {
        return nullptr;
    }
    auto found = instance->lives.find(live);
    return found == instance->lives.end() ? nullptr : &found->second;
}

// A queued outcome brings its own code and delay and is removed as it is returned, so it serves
// one call. The world's code is used with the common delay.
SkarnService::Outcome SkarnService::answerLocked(const std::string& function, int worldCode) {
    auto queued = queuedAnswers_.find(function);
    // A queue stays in the map after its last outcome is taken, so the empty test is needed as
    // well as the lookup.
    if (queued == queuedAnswers_.end() || queued->second.empty()) {
        return Outcome{worldCode, answerDelay_};
    }
    Outcome outcome = queued->second.front();
    queued->second.pop_front();
    return outcome;
}

void SkarnService::raise(std::unique_lock<std::mutex>& lock, int core, Outcome outcome,
                         std::vector<char> data, bool hasData, int length) {
    if (outcome.code == 0) {
        lock.unlock();
        return;
    }
    Notification event;
    event.handle = core;
    event.number = outcome.code;
    event.hasPayload = hasData;
    event.payload = std::move(data);
    // An empty copy is still data: give it an address.
    if (hasData && event.payload.empty()) {
        event.payload.push_back(0);
    }
    event.length = (unsigned long)length;
    lock.unlock();
    library_.notifier.raiseLater(std::move(event), outcome.delay);
}
