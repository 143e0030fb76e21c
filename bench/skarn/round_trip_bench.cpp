// bench_skarn: microseconds per round trip between two threads, and per synchronous request of
// skarn (a month query on an open pipe, and a login) against the stand-in core with no answer
// delay. Each subject is measured beside its baseline in the same run, in alternating blocks so
// both see the same load; the ratio is subject median over baseline median.
//
// Plain C++ with no benchmark library, so the same program builds for Windows and runs under
// Wine, where the event is the real Win32 one. Goals: on Linux the stand-in event within 2 times
// a condition-variable round trip; under Wine each request within 2 times an event round trip.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32.h"
#include "skarn/skarn_sdk.h"
#include "standins/skarn/control.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBlocks = 10;
constexpr int kSamplesPerBlock = 200;
constexpr int kWarmUp = 50;

#ifdef _WIN32
constexpr const char* kEventName = "Win32 event round trip";
constexpr const char* kEventKind = "the real Win32 one, under Wine";
constexpr const char* kPlatform = "windows-i686";
#else
constexpr const char* kEventName = "stand-in event round trip";
constexpr const char* kEventKind = "the Win32 stand-in's";
constexpr const char* kPlatform = "linux";
#endif

// Something measured: one step, false when it failed.
class Subject {
public:
    virtual ~Subject() = default;
    virtual bool once() = 0;
};

// A one-slot mailbox over a mutex and a condition variable: the plain way two threads hand
// each other a turn.
class Mailbox {
public:
    void post() {
        {
            std::lock_guard<std::mutex> guard(lock_);
            full_ = true;
        }
        changed_.notify_one();
    }
    void take() {
        std::unique_lock<std::mutex> guard(lock_);
        changed_.wait(guard, [this] { return full_; });
        full_ = false;
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    bool full_ = false;
};

// The other thread echoes each turn until told to stop.
class ConditionRoundTrip : public Subject {
public:
    ConditionRoundTrip() : other_([this] { echo(); }) {}
    ~ConditionRoundTrip() override {
        stop_ = true;
        there_.post();
        other_.join();
    }
    bool once() override {
        there_.post();
        back_.take();
        return true;
    }

private:
    void echo() {
        for (;;) {
            there_.take();
            if (stop_) {
                return;
            }
            back_.post();
        }
    }

    Mailbox there_;
    Mailbox back_;
    bool stop_ = false; // written before the post that the other thread takes
    std::thread other_;
};

// The same with two auto-reset events.
class EventRoundTrip : public Subject {
public:
    EventRoundTrip()
        : there_(CreateEventA(nullptr, FALSE, FALSE, nullptr)),
          back_(CreateEventA(nullptr, FALSE, FALSE, nullptr)), other_([this] { echo(); }) {}
    ~EventRoundTrip() override {
        stop_ = true;
        SetEvent(there_);
        other_.join();
        CloseHandle(there_);
        CloseHandle(back_);
    }
    bool once() override {
        SetEvent(there_);
        return WaitForSingleObject(back_, INFINITE) == WAIT_OBJECT_0;
    }

private:
    void echo() {
        for (;;) {
            WaitForSingleObject(there_, INFINITE);
            if (stop_) {
                return;
            }
            SetEvent(back_);
        }
    }

    HANDLE there_;
    HANDLE back_;
    bool stop_ = false; // written before the signal that the other thread takes
    std::thread other_;
};

QUORVIN_DEVICEINFO frontDoor() {
    QUORVIN_DEVICEINFO device;
    std::memset(&device, 0, sizeof(device));
    std::strcpy(device.szDevKey, "CAM-FRONT-0001");
    std::strcpy(device.szPeerId, "PEER-1001-FRONT");
    return device;
}

// The core as the world has it, answering at once; made before the plug-in object.
struct FreshCore {
    FreshCore() {
        SkarnCoreCtl_Reset();
        SkarnCoreCtl_SetAnswerDelay(0);
    }
};

// A camera's month calendar over a pipe the first query opened.
class MonthQuery : public Subject {
public:
    MonthQuery() : device_(frontDoor()) {
        once(); // opens the pipe
    }
    bool once() override {
        QUORVIN_KVR_NET_MONTHRECORDINFO month;
        std::memset(&month, 0, sizeof(month));
        month.dwYear = 2024;
        month.dwMonth = 3;
        return sdk_.Quorvin_KvrNetGetMonthRecord(&device_, &month) == 1;
    }

private:
    FreshCore core_;
    CSkarnSdk sdk_;
    QUORVIN_DEVICEINFO device_;
};

// From the second login on, each includes the logout the plug-in makes first.
class Login : public Subject {
public:
    bool once() override {
        char server[] = "p2p.example.net";
        char user[] = "cloud-user";
        char password[] = "cloud-test-pass";
        QUORVIN_KVR_NET_DEVICE_INFO info;
        std::memset(&info, 0, sizeof(info));
        return sdk_.Quorvin_KvrNetLogin(server, 12000, user, password, &info) > 0;
    }

private:
    FreshCore core_;
    CSkarnSdk sdk_;
};

struct Figures {
    double median;
    double p99;
};

Figures figuresOf(std::vector<double>& samples) {
    std::sort(samples.begin(), samples.end());
    return Figures{samples[samples.size() / 2], samples[samples.size() * 99 / 100]};
}

bool measureBlock(Subject& subject, std::vector<double>& samples) {
    for (int i = 0; i < kSamplesPerBlock; ++i) {
        const Clock::time_point start = Clock::now();
        if (!subject.once()) {
            return false;
        }
        samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    return true;
}

bool warmUp(Subject& subject) {
    for (int i = 0; i < kWarmUp; ++i) {
        if (!subject.once()) {
            return false;
        }
    }
    return true;
}

// Prints one line; false when a step failed.
bool compare(const char* name, Subject& subject, const char* baselineName, Subject& baseline) {
    std::vector<double> subjectSamples;
    std::vector<double> baselineSamples;
    bool ok = warmUp(subject) && warmUp(baseline);
    for (int block = 0; ok && block < kBlocks; ++block) {
        ok = measureBlock(baseline, baselineSamples) && measureBlock(subject, subjectSamples);
    }
    if (!ok) {
        std::printf("%-24s failed\n", name);
        return false;
    }
    const Figures mine = figuresOf(subjectSamples);
    const Figures base = figuresOf(baselineSamples);
    std::printf("%-24s %10.2f %10.2f   %-26s %10.2f %10.2f %7.2f\n", name, mine.median, mine.p99,
                baselineName, base.median, base.p99, mine.median / base.median);
    // The form docs/PERFORMANCE.md collects: a name without blanks, the ratio, the baseline.
    std::string slug = std::string(kPlatform) + "/" + name;
    std::replace(slug.begin(), slug.end(), ' ', '-');
    std::printf("ratio %s %.3f median over the %s's median of %.2f us\n", slug.c_str(),
                mine.median / base.median, baselineName, base.median);
    return true;
}

} // namespace

int main() {
    std::printf("%-24s %10s %10s   %-26s %10s %10s %7s\n", "subject", "median_us", "p99_us",
                "baseline", "median_us", "p99_us", "ratio");
    bool ok = true;
    {
        EventRoundTrip event;
        ConditionRoundTrip condition;
        ok = compare("event round trip", event, "condition-variable trip", condition) && ok;
    }
    {
        MonthQuery month;
        EventRoundTrip event;
        ok = compare("skarn month query", month, kEventName, event) && ok;
    }
    {
        Login login;
        EventRoundTrip event;
        ok = compare("skarn login", login, kEventName, event) && ok;
    }
    std::printf("(goals: ratio at most 2; the event is %s)\n", kEventKind);
    return ok ? 0 : 1;
}
