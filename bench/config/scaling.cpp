// bench_config_scaling [--seconds=S] [--threads=N] [--case=PART] [--keep-log=1]: configuration on
// many handles from as many threads, against one handle from one thread, through each recorder
// plug-in and through its network stand-in called directly, so the page shows what the plug-in
// costs apart from the library under it. --case runs only the cases whose name holds PART.
//
// Each handle is a login to a recorder of its own (a world of 16 recorders per generation), so
// no two threads share a configuration store. The threads are min(16, the logical processors).
// Each case is counted over S seconds (default 1) once every thread has made its first calls;
// the baseline is one thread on one handle, measured just before and just after, their mean.
// The stand-ins' call logs are off, as a long run needs (--keep-log=1 keeps them: a kept log
// numbers every call under its lock, so it shows the log's own ceiling). Prints the figures with
// the machine's load, then two "ratio NAME VALUE BASELINE" lines per case:
//   threads: calls per second of N threads on N handles / (N x the calls per second of one)
//   cpu:     calls per CPU-second of the N threads / of the one; apart from the machine's other
//            load, so it shows whether the threads slow each other down.
// Goal: 0.8 or better. The threads need every core: other work on the machine lowers the first.
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "contract/engine/config_engine.h"
#include "freshdev/config_tables.h"
#include "freshdev/quorvin_new_dev.h"
#include "legacydev/config_tables.h"
#include "legacydev/quorvin_old_dev.h"
#include "standins/kvrnet/control.h"
#include "standins/tavnet/control.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kMostThreads = 16;
constexpr uint32_t kCommand = 0x1008; // the network record; legacydev's shares it with PPPoE
constexpr long kChannel = 0;
constexpr long kWarmUpCalls = 1000;
constexpr size_t kRecordBytes = 4096;
constexpr unsigned int kRecorderPort = 8000;
char kUser[] = "admin";
char kPassword[] = "bench-pass";

// One configuration call on one handle, into or from a record of the caller's: true when the
// library accepted it.
using ConfigCall = std::function<bool(long handle, uint8_t* record)>;

struct Case {
    std::string name; // "freshdev_get", ...
    std::vector<long> handles;
    ConfigCall call;
};

struct alignas(64) Counter { // one cache line each: the threads share nothing here
    std::atomic<long> calls{0};
};

struct Window {
    double callsPerSecond = 0;
    double callsPerCpuSecond = 0;
};

std::string recorderAddress(size_t index) {
    return "10.20.0." + std::to_string(index + 1);
}

// Sixteen recorders of each generation, each with one account.
std::string benchWorld() {
    std::string text;
    for (const char* section : {"[new-recorder]", "[old-recorder]"}) {
        for (size_t i = 0; i < kMostThreads; ++i) {
            text += std::string(section) + "\naddress = " + recorderAddress(i) +
                    "\nport = " + std::to_string(kRecorderPort) + "\naccount = " + kUser + " | " +
                    kPassword + "\n";
        }
    }
    return text;
}

double processCpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

std::string load() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// Threads that live through every case, thread i always on handle i, as a host's worker per
// recorder would be: what a thread allocates stays its own, so no thread writes next to memory
// another one uses merely because it reused that thread's heap.
class Workers {
public:
    explicit Workers(size_t count) : counters_(count) {
        for (size_t i = 0; i < count; ++i) {
            threads_.emplace_back([this, i] { work(i); });
        }
    }

    ~Workers() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            quit_ = true;
        }
        changed_.notify_all();
        for (std::thread& t : threads_) {
            t.join();
        }
    }

    // The calls of the first `active` threads, each on its handle, over `seconds`.
    Window run(const Case& c, size_t active, double seconds) {
        for (Counter& counter : counters_) {
            counter.calls = 0;
        }
        stop_ = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            case_ = &c;
            active_ = active;
            finished_ = 0;
            ++round_;
        }
        changed_.notify_all();
        while (!warm(active) && !failed_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        const Clock::time_point t0 = Clock::now();
        const double cpu0 = processCpuSeconds();
        const long calls0 = total(active);
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        const long calls1 = total(active);
        const double cpu1 = processCpuSeconds();
        const Clock::time_point t1 = Clock::now();
        stop_ = true;
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return finished_ == active_; });
        if (failed_) {
            std::fprintf(stderr, "%s: the library refused a call\n", c.name.c_str());
            std::exit(1);
        }
        const double calls = double(calls1 - calls0);
        return {calls / std::chrono::duration<double>(t1 - t0).count(), calls / (cpu1 - cpu0)};
    }

private:
    void work(size_t index) {
        std::vector<uint8_t> record(kRecordBytes, 0x31);
        uint64_t done = 0;
        for (;;) {
            const Case* c = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                changed_.wait(lock, [&] { return quit_ || (round_ != done && index < active_); });
                if (quit_) {
                    return;
                }
                done = round_;
                c = case_;
            }
            long calls = 0;
            while (!stop_.load(std::memory_order_relaxed)) {
                if (!c->call(c->handles[index], record.data())) {
                    failed_ = true;
                }
                counters_[index].calls.store(++calls, std::memory_order_relaxed);
            }
            std::lock_guard<std::mutex> lock(mutex_);
            ++finished_;
            changed_.notify_all();
        }
    }

    long total(size_t active) const {
        long sum = 0;
        for (size_t i = 0; i < active; ++i) {
            sum += counters_[i].calls.load(std::memory_order_relaxed);
        }
        return sum;
    }

    bool warm(size_t active) const {
        for (size_t i = 0; i < active; ++i) {
            if (counters_[i].calls.load(std::memory_order_relaxed) < kWarmUpCalls) {
                return false;
            }
        }
        return true;
    }

    std::vector<Counter> counters_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> failed_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
    const Case* case_ = nullptr;
    size_t active_ = 0;
    size_t finished_ = 0;
    uint64_t round_ = 0;
    bool quit_ = false;
    std::vector<std::thread> threads_;
};

void measure(Workers& workers, const Case& c, size_t threads, double seconds) {
    const std::string loadBefore = load();
    const Window before = workers.run(c, 1, seconds);
    const Window many = workers.run(c, threads, seconds);
    const Window after = workers.run(c, 1, seconds);
    const double one = (before.callsPerSecond + after.callsPerSecond) / 2;
    const double oneCpu = (before.callsPerCpuSecond + after.callsPerCpuSecond) / 2;
    std::printf("%s: one thread %.3g calls/s, %zu threads %.3g calls/s, per CPU-second %.3g and "
                "%.3g (load %s, then %s)\n",
                c.name.c_str(), one, threads, many.callsPerSecond, oneCpu, many.callsPerCpuSecond,
                loadBefore.c_str(), load().c_str());
    std::printf("ratio %s_%zu_threads %.3g %zu x one thread on one handle (%.3g calls/s), "
                "measured in the same run, load %s; calls per second of %zu threads on %zu "
                "handles over it\n",
                c.name.c_str(), threads, many.callsPerSecond / (double(threads) * one), threads,
                one, loadBefore.c_str(), threads, threads);
    std::printf("ratio %s_%zu_threads_cpu %.3g one thread on one handle (%.3g calls per "
                "CPU-second), measured in the same run; the threads' calls per CPU-second over "
                "it, apart from the machine's other load\n",
                c.name.c_str(), threads, many.callsPerCpuSecond / oneCpu, oneCpu);
    std::fflush(stdout);
}

// A plug-in's handles, one login per recorder of the bench world.
std::vector<long> pluginLogins(DevicePlugin& plugin, size_t count) {
    std::vector<long> handles;
    for (size_t i = 0; i < count; ++i) {
        std::string address = recorderAddress(i);
        QUORVIN_KVR_NET_DEVICE_INFO info;
        std::memset(&info, 0, sizeof info);
        handles.push_back(
            plugin.Quorvin_KvrNetLogin(&address[0], kRecorderPort, kUser, kPassword, &info));
    }
    return handles;
}

void addPluginCases(std::vector<Case>& cases, const char* name, DevicePlugin& plugin,
                    size_t count) {
    const std::vector<long> handles = pluginLogins(plugin, count);
    cases.push_back({std::string(name) + "_get", handles, [&plugin](long handle, uint8_t* record) {
                         unsigned long returned = 0;
                         return plugin.Quorvin_KvrNetGetConfig(handle, kCommand, kChannel, record,
                                                               0, &returned) == 1;
                     }});
    cases.push_back({std::string(name) + "_set", handles, [&plugin](long handle, uint8_t* record) {
                         return plugin.Quorvin_KvrNetSetConfig(handle, kCommand, kChannel, record,
                                                               0) == 1;
                     }});
}

// A network stand-in's own functions, by its symbol version: both export the same names.
struct NetLibrary {
    long(SDK_CALL* login)(char*, unsigned int, char*, char*, void*);
    int(SDK_CALL* set)(long, unsigned long, long, void*, unsigned long);
    int(SDK_CALL* get)(long, unsigned long, long, void*, unsigned long, unsigned long*);
};

template <typename Function> void resolve(Function& function, const char* name, const char* node) {
    function = reinterpret_cast<Function>(dlvsym(RTLD_DEFAULT, name, node));
    if (function == nullptr) {
        std::fprintf(stderr, "no %s@%s in the process\n", name, node);
        std::exit(1);
    }
}

NetLibrary netLibrary(const char* node) {
    NetLibrary library;
    resolve(library.login, "KvrNetLogin", node);
    resolve(library.set, "KvrNetSetConfig", node);
    resolve(library.get, "KvrNetGetConfig", node);
    return library;
}

void addLibraryCases(std::vector<Case>& cases, const char* name, const char* node,
                     const ConfigCommands& commands, size_t count) {
    const NetLibrary library = netLibrary(node);
    const ConfigEngineTables tables = {commands, {nullptr, nullptr}, nullptr};
    const ConfigCommand* row = findConfigCommand(tables, kCommand);
    const unsigned long code = row->libraryCode;
    const unsigned long size = row->moves.librarySize;
    std::vector<long> handles;
    for (size_t i = 0; i < count; ++i) {
        std::string address = recorderAddress(i);
        uint8_t description[kRecordBytes] = {};
        handles.push_back(library.login(&address[0], kRecorderPort, kUser, kPassword, description));
    }
    cases.push_back({std::string(name) + "_get", handles, [=](long handle, uint8_t* record) {
                         unsigned long returned = 0;
                         return library.get(handle, code, kChannel, record, size, &returned) == 1;
                     }});
    cases.push_back({std::string(name) + "_set", handles, [=](long handle, uint8_t* record) {
                         return library.set(handle, code, kChannel, record, size) == 1;
                     }});
}

// The value of --NAME=VALUE, or `otherwise`; other arguments (Google Benchmark's, which
// ./dev bench gives every program) are ignored.
std::string option(int argc, char** argv, const std::string& name, const std::string& otherwise) {
    const std::string prefix = "--" + name + "=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0) {
            return argv[i] + prefix.size();
        }
    }
    return otherwise;
}

} // namespace

int main(int argc, char** argv) {
    const double seconds = std::atof(option(argc, argv, "seconds", "1").c_str());
    const std::string only = option(argc, argv, "case", "");
    const unsigned int processors = std::max(1u, std::thread::hardware_concurrency());
    const size_t asked = std::stoul(option(argc, argv, "threads", std::to_string(processors)));
    const size_t threads = std::max<size_t>(1, std::min(kMostThreads, asked));
    std::printf("threads: %zu (min(16, %u logical processors)), %.3g s per figure\n", threads,
                processors, seconds);

    CQuorvinNewDev freshdev;
    CQuorvinOldDev legacydev;
    const std::string world = benchWorld();
    if (TavNetSdkCtl_LoadWorldText(world.c_str()) != 1 ||
        KvrNetSdkCtl_LoadWorldText(world.c_str()) != 1) {
        return 1;
    }
    const int keepLog = std::atoi(option(argc, argv, "keep-log", "0").c_str());
    TavNetSdkCtl_KeepCallLog(keepLog);
    KvrNetSdkCtl_KeepCallLog(keepLog);

    std::vector<Case> cases;
    addPluginCases(cases, "freshdev", freshdev, threads);
    addPluginCases(cases, "legacydev", legacydev, threads);
    addLibraryCases(cases, "TavNetSdk", "TAVNETSDK_1", kFreshdevConfigCommands, threads);
    addLibraryCases(cases, "KvrNetSdk", "KVRNETSDK_1", kLegacydevConfigCommands, threads);
    for (const Case& c : cases) {
        for (long handle : c.handles) {
            if (handle <= 0) {
                std::fprintf(stderr, "%s: a login was refused\n", c.name.c_str());
                return 1;
            }
        }
    }
    Workers workers(threads);
    for (const Case& c : cases) {
        if (only.empty() || c.name.find(only) != std::string::npos) {
            measure(workers, c, threads, seconds);
        }
    }
    return 0;
}
