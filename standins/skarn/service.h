// The simulated cloud service behind the SkarnCore stand-in: its client instances, their
// logins, live views and pipes, and the events it answers with from its own thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "contract/vendor/skarn_core.h"
#include "standins/common/library.h"
#include "standins/skarn/control.h"

constexpr int kLoginAccepted = 0x10001;
constexpr int kLoginRefused = 0x10002;
constexpr int kCameraListEvent = 0x11004;
constexpr int kPipeOpened = 0x15003;
constexpr int kPipeRefused = 0x15004;
constexpr int kPipeData = 0x5001;

// The service a command pipe must name.
constexpr const char* kCommandService = "IPCCMP";

constexpr int kFailed = -1;
constexpr int kUnknownHandle = 1; // what the live-view and pipe calls return for one
constexpr int kInitialVolume = 50;
constexpr std::chrono::milliseconds kDefaultAnswerDelay(20);

class SkarnService {
public:
    explicit SkarnService(Library& library);
    // Ends the library's thread, which delivers through the service.
    ~SkarnService();
    SkarnService(const SkarnService&) = delete;
    SkarnService& operator=(const SkarnService&) = delete;

    int create();
    bool setCallback(int core, SkarnEventFunc func, void* user);
    // Forgets the instance, drops its queued events and waits out one running on another
    // thread; the last instance also ends the library's thread. False for an unknown instance.
    bool release(int core);
    int lastInstance() const;

    // The world's answers, for calls the script says nothing about (contract/vendor/skarn_core.h).
    int login(int core, const char* server, int port, const char* user, const char* password);
    int logout(int core);
    int requestCameraList(int core);
    int startPlay(int core, const char* peer);
    int stopPlay(int core, int live);
    int setAudio(int core, int live, int on);
    int setVolume(int core, int live, int volume);
    int volume(int core, int live);
    int createPipe(int core, const char* peer, const char* service);
    int releasePipe(int core, int pipe);
    int send(int core, int pipe, const uint8_t* message, size_t length);

    // What the control API scripts (standins/skarn/control.h).
    void setAnswerDelay(unsigned int delayMs);
    bool queueAnswer(const std::string& function, int code, unsigned int delayMs);
    bool raiseEvent(int core, int code, const void* data, int length, unsigned int delayMs);
    bool pushAlarm(int core, const char* key, const void* body, unsigned int delayMs);
    void runInside(const std::string& function, SkarnInsideAction action, void* context);
    // Runs, on the caller's thread, the action queued for this call of `function`, if any.
    void runQueuedInside(const char* function);
    // A new world: every login, live view and pipe ends.
    void endSessions();
    // Sessions ended, answer delay and queued answers as they were at the start.
    void restart();

    // Every event of the library's notifier ends here, on the notifier's thread.
    void deliver(long core, long code, const char* data, unsigned long length);

private:
    struct LiveView {
        int volume = kInitialVolume;
        bool audio = false;
    };
    struct Pipe {
        std::string peer;
        bool open = false;
    };
    struct Instance {
        SkarnEventFunc func = nullptr;
        void* user = nullptr;
        bool loggedIn = false;
        std::map<int, LiveView> lives;
        std::map<int, Pipe> pipes;
        // The last camera list delivered: its text outlives the event.
        std::shared_ptr<const std::vector<char>> cameraList;
    };
    struct InsideAction {
        SkarnInsideAction action;
        void* context;
    };
    struct Outcome {
        int code;
        std::chrono::milliseconds delay;
    };

    Instance* instanceLocked(int core);
    LiveView* liveLocked(int core, int live);
    // The queued answer of `function`, else the world's code after the answer delay.
    Outcome answerLocked(const std::string& function, int worldCode);
    // Code 0 raises nothing. Unlocks first: the notifier's thread, woken at once, takes the
    // lock to deliver, and finding it held costs a hand-over through the kernel.
    void raise(std::unique_lock<std::mutex>& lock, int core, Outcome outcome,
               std::vector<char> data, bool hasData, int length);

    Library& library_;
    mutable std::mutex mutex_;
    std::map<int, Instance> instances_;
    int nextInstance_ = 1;
    int lastInstance_ = 0;
    std::chrono::milliseconds answerDelay_ = kDefaultAnswerDelay;
    std::map<std::string, std::deque<Outcome>> queuedAnswers_;
    std::map<std::string, std::deque<InsideAction>> insideActions_;
};

// The service of this library.
SkarnService& skarnService();
