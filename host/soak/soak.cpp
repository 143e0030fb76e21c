// kvrhost soak: the plug-ins loaded side by side, each driven by host threads and fed events by
// a stand-in thread for the time asked, then one report.
#include "host/soak/soak.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <thread>

#include "host/plugin_loader.h"
#include "host/soak/soak_driver.h"
#include "host/soak/soak_memory.h"
#include "host/table_printer.h"

namespace {

constexpr int kHostThreads = 2;
const char* const kEveryPlugin[] = {"freshdev", "legacydev", "skarn"};

using Clock = std::chrono::steady_clock;

// What one thread counted; read once the thread has ended.
struct ThreadCounts {
    uint64_t operations = 0;
    std::vector<uint64_t> failures; // by operation
    uint64_t lateBursts = 0;        // bursts the stand-in did not deliver in time
};

// Members are destroyed in reverse order, so the driver goes before the plug-in whose object it
// uses. Moving an entry as the vector grows leaves both pointed-to objects in place, so the
// driver's reference to its plug-in stays good.
struct SoakedPlugin {
    std::string label;
    std::unique_ptr<LoadedPlugin> loaded;
    std::unique_ptr<SoakDriver> driver;
    std::vector<ThreadCounts> hostCounts;
    ThreadCounts standinCounts;
};

// Any separator makes it a path: "skarn" is looked up in the plug-in directory, "./skarn.dll" is
// loaded as given. A file name without a separator is therefore treated as a plug-in name.
bool isPath(const std::string& plugin) {
    return plugin.find_first_of("/\\") != std::string::npos;
}

// The last part of a path, extension included: "out/skarn.dll" gives "skarn.dll"; a plain name
// comes back whole.
std::string labelOf(const std::string& plugin) {
    const size_t slash = plugin.find_last_of("/\\");
    return slash == std::string::npos ? plugin : plugin.substr(slash + 1);
}

// The && chain stops at the first part that cannot be read, so the reason printed belongs to that
// one. All four must be readable even when only one plug-in is soaked.
bool readSettings(const std::string& path, SoakSettings* settings) {
    std::string reason;
    if (readRecorderAccount(path, "new-recorder", &settings->newRecorder, &reason) &&
        readRecorderAccount(path, "old-recorder", &settings->oldRecorder, &reason) &&
        readCloudAccount(path, &settings->cloud, &reason) &&
        readCloudCamera(path, &settings->camera, &reason)) {
        return true;
    }
    std::fprintf(stderr, "kvrhost: %s\n", reason.c_str());
    return false;
}

// Compares the class the library reports, not its file name, so a renamed copy of a plug-in
// already loaded is caught too.
bool classTaken(const std::vector<SoakedPlugin>& plugins, const std::string& className) {
    for (const SoakedPlugin& plugin : plugins) {
        if (plugin.loaded->className() == className) {
            return true;
        }
    }
    return false;
}

// Loads and starts one plug-in; false with the reason printed.
bool loadPlugin(const std::string& plugin, const std::string& directory,
                const SoakSettings& settings, std::vector<SoakedPlugin>* plugins) {
    const std::string path = isPath(plugin) ? plugin : directory + "/" + pluginFileName(plugin);
    SoakedPlugin soaked;
    soaked.label = labelOf(plugin);
    soaked.loaded = std::make_unique<LoadedPlugin>(path);
    if (!soaked.loaded->ok()) {
        std::fprintf(stderr, "kvrhost: %s\n", soaked.loaded->error().c_str());
        return false;
    }
    const std::string& className = soaked.loaded->className();
    if (classTaken(*plugins, className)) {
        // A library hands its events to the most recent object of its plug-in only.
        std::fprintf(stderr, "kvrhost: soak: %s is a second %s; each plug-in runs once\n",
                     path.c_str(), className.c_str());
        return false;
    }
    soaked.driver = makeSoakDriver(className, soaked.loaded->plugin(), settings);
    if (soaked.driver == nullptr) {
        std::fprintf(stderr, "kvrhost: soak: %s holds class %s, which the soak cannot drive\n",
                     path.c_str(), className.c_str());
        return false;
    }
    // Kept before it starts, so one that fails half-way is still finished and unloaded.
    plugins->push_back(std::move(soaked));
    return plugins->back().driver->start(kHostThreads);
}

// Walks the mix from a starting point shifted by the thread number, so the threads begin on
// different operations: of five, thread 0 runs 0, 1, 2, 3, 4 and thread 1 runs 1, 2, 3, 4, 0. The
// list of names must not be empty, or the remainder would divide by zero. The stop flag is looked
// at between operations, so one under way is finished and counted.
void runHostThread(SoakDriver& driver, int thread, const std::atomic<bool>& stop,
                   ThreadCounts* counts) {
    const size_t operations = driver.operationNames().size();
    // Sized before the first look at the stop flag, so failuresOf() can index it even when the
    // thread ran no operation.
    counts->failures.assign(operations, 0);
    for (size_t step = 0; !stop.load(); ++step) {
        const size_t operation = (step + size_t(thread)) % operations;
        if (!driver.operate(thread, operation)) {
            ++counts->failures[operation];
        }
        ++counts->operations;
    }
}

// raiseBurst() waits for its burst before the next one starts, so the raising keeps pace with the
// delivery. The counter picks the mode: 0 now, 1 later, 2 with the clock held, 3 now again.
void runStandinThread(SoakDriver& driver, const std::atomic<bool>& stop, ThreadCounts* counts) {
    for (unsigned burst = 0; !stop.load(); ++burst) {
        if (!driver.raiseBurst(burstModeOf(burst))) {
            ++counts->lateBursts;
        }
    }
}

// Runs every plug-in's threads for `seconds`; returns the seconds they ran.
double runThreads(std::vector<SoakedPlugin>& plugins, int seconds) {
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    const Clock::time_point began = Clock::now();
    for (SoakedPlugin& plugin : plugins) {
        // Sized once, before its threads start, as each of them holds a pointer to its own
        // element; a later resize could leave those pointers dangling.
        plugin.hostCounts.resize(kHostThreads);
        for (int thread = 0; thread < kHostThreads; ++thread) {
            threads.emplace_back(runHostThread, std::ref(*plugin.driver), thread, std::cref(stop),
                                 &plugin.hostCounts[size_t(thread)]);
        }
        // One raising thread per plug-in, as the ledger demands of each stream.
        threads.emplace_back(runStandinThread, std::ref(*plugin.driver), std::cref(stop),
                             &plugin.standinCounts);
    }
    // Counted from the time taken above, so starting the threads is part of the soak time and not
    // added to it.
    std::this_thread::sleep_until(began + std::chrono::seconds(seconds));
    stop.store(true);
    // The threads hold references to the stop flag, the drivers and the counts, so all are joined
    // before this function returns. The counts need no lock because they are read only after that.
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Taken after the joins, so it covers the last operations and bursts too, and the rates divide
    // by the time really spent.
    return std::chrono::duration<double>(Clock::now() - began).count();
}

uint64_t operationsOf(const SoakedPlugin& plugin) {
    uint64_t total = 0;
    for (const ThreadCounts& counts : plugin.hostCounts) {
        total += counts.operations;
    }
    return total;
}

uint64_t failuresOf(const SoakedPlugin& plugin, size_t operation) {
    uint64_t total = 0;
    for (const ThreadCounts& counts : plugin.hostCounts) {
        total += counts.failures[operation];
    }
    return total;
}

// Rounded to the nearest whole number: 1250 in 10.02 s is 124.75, shown as 125. The time must be
// above zero.
std::string perSecond(uint64_t count, double seconds) {
    return std::to_string(std::llround(double(count) / seconds));
}

// A negative size prints as unknown; 51200 KiB prints as 50.0 MiB.
std::string memoryText(long kib) {
    if (kib < 0) {
        return "unknown";
    }
    char text[32];
    std::snprintf(text, sizeof(text), "%.1f MiB", double(kib) / 1024.0);
    return text;
}

// What went wrong, for the verdict: one count for each kind of fault.
struct Faults {
    uint64_t lost = 0;
    uint64_t duplicated = 0;
    uint64_t corrupted = 0;
    uint64_t failedOperations = 0;
    uint64_t lateBursts = 0;
};

Faults printTable(const std::vector<SoakedPlugin>& plugins, double seconds) {
    TablePrinter table({"plug-in", "operations", "per second", "failed", "events", "per second",
                        "lost", "duplicated", "corrupted"});
    Faults faults;
    uint64_t allOperations = 0;
    uint64_t allEvents = 0;
    for (const SoakedPlugin& plugin : plugins) {
        const uint64_t operations = operationsOf(plugin);
        uint64_t failed = 0;
        for (size_t i = 0; i < plugin.driver->operationNames().size(); ++i) {
            failed += failuresOf(plugin, i);
        }
        // Taken once per plug-in, after its threads have ended, so the row and the totals come
        // from the same numbers.
        const SoakTally tally = plugin.driver->ledger().tally();
        table.addRow({plugin.label, std::to_string(operations), perSecond(operations, seconds),
                      std::to_string(failed), std::to_string(tally.delivered),
                      perSecond(tally.delivered, seconds), std::to_string(tally.lost),
                      std::to_string(tally.duplicated), std::to_string(tally.corrupted)});
        allOperations += operations;
        allEvents += tally.delivered;
        faults.lost += tally.lost;
        faults.duplicated += tally.duplicated;
        faults.corrupted += tally.corrupted;
        faults.failedOperations += failed;
        // Late bursts have no column; they go to the verdict from here and are listed by
        // printFailures().
        faults.lateBursts += plugin.standinCounts.lateBursts;
    }
    table.addRow({"all", std::to_string(allOperations), perSecond(allOperations, seconds),
                  std::to_string(faults.failedOperations), std::to_string(allEvents),
                  perSecond(allEvents, seconds), std::to_string(faults.lost),
                  std::to_string(faults.duplicated), std::to_string(faults.corrupted)});
    table.print();
    return faults;
}

void printFailures(const std::vector<SoakedPlugin>& plugins) {
    for (const SoakedPlugin& plugin : plugins) {
        const std::vector<const char*>& names = plugin.driver->operationNames();
        for (size_t i = 0; i < names.size(); ++i) {
            const uint64_t failed = failuresOf(plugin, i);
            if (failed > 0) {
                std::printf("  %s: %s failed %llu times\n", plugin.label.c_str(), names[i],
                            static_cast<unsigned long long>(failed));
            }
        }
        if (plugin.standinCounts.lateBursts > 0) {
            std::printf("  %s: %llu bursts of events not delivered within their time\n",
                        plugin.label.c_str(),
                        static_cast<unsigned long long>(plugin.standinCounts.lateBursts));
        }
    }
}

bool printVerdict(const Faults& faults) {
    const bool passed = faults.lost == 0 && faults.duplicated == 0 && faults.corrupted == 0 &&
                        faults.failedOperations == 0 && faults.lateBursts == 0;
    if (passed) {
        std::printf("Soak passed: every event raised arrived once and intact, and every "
                    "operation did what it should.\n");
    } else {
        std::printf("Soak FAILED: %llu events lost, %llu duplicated, %llu corrupted, %llu "
                    "operations failed.\n",
                    static_cast<unsigned long long>(faults.lost),
                    static_cast<unsigned long long>(faults.duplicated),
                    static_cast<unsigned long long>(faults.corrupted),
                    static_cast<unsigned long long>(faults.failedOperations));
    }
    return passed;
}

std::string labelsOf(const std::vector<std::string>& names) {
    std::string labels;
    for (const std::string& name : names) {
        labels += (labels.empty() ? "" : ", ") + labelOf(name);
    }
    return labels;
}

} // namespace

int runSoak(const SoakOptions& options) {
    const std::string directory =
        options.pluginDirectory.empty() ? programDirectory() : options.pluginDirectory;
    const std::string settingsFile =
        options.settingsFile.empty() ? programDirectory() + "/demo.ini" : options.settingsFile;
    std::vector<std::string> names = options.plugins;
    if (names.empty()) {
        names.assign(std::begin(kEveryPlugin), std::end(kEveryPlugin));
    }
    // Declared before the plug-ins and so destroyed after them: a driver may hold a reference to
    // the settings instead of a copy.
    SoakSettings settings;
    if (!readSettings(settingsFile, &settings)) {
        return 1;
    }
    std::vector<SoakedPlugin> plugins;
    bool started = true;
    for (const std::string& name : names) {
        // The && means that after one failure the remaining names are not loaded.
        started = started && loadPlugin(name, directory, settings, &plugins);
    }
    if (started) {
        std::printf("Soak of %s for %d s: %d host threads issue operations and one stand-in "
                    "thread raises events, for each plug-in\n",
                    labelsOf(names).c_str(), options.seconds, kHostThreads);
        // Pushed out now because the next regular output comes only after the whole run.
        std::fflush(stdout);
    }
    // Read after the plug-ins are loaded and logged in, so the difference to the end figure shows
    // the run itself and not the cost of loading.
    const long memoryAtStart = residentKiB();
    // 0 when nothing ran; the rates that would divide by it are printed only after a successful
    // start.
    const double seconds = started ? runThreads(plugins, options.seconds) : 0;
    const long memoryAtEnd = residentKiB();
    bool passed = false;
    if (started) {
        const Faults faults = printTable(plugins, seconds);
        printFailures(plugins);
        std::printf("Resident memory: %s at start, %s at end\n", memoryText(memoryAtStart).c_str(),
                    memoryText(memoryAtEnd).c_str());
        passed = printVerdict(faults);
    }
    // Every kept driver is finished, including one whose start() failed, before the first is
    // destroyed.
    for (SoakedPlugin& plugin : plugins) {
        plugin.driver->finish();
    }
    // Drivers before their plug-ins: a driver holds its plug-in's object.
    for (SoakedPlugin& plugin : plugins) {
        plugin.driver.reset();
    }
    return passed ? 0 : 1;
}
