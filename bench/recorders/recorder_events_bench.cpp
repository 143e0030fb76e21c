// The per-event cost of one plug-in object logged in to 1024 recorders of a generated world,
// against the same object logged in to one, both measured in this run: alarms raised for every
// session from several threads, delivered by the stand-in's own thread or on the raising ones.
// Every alarm must reach the host callback once with the handle it was raised for: the counts
// of lost, duplicated and misrouted ones are printed, and any of them fails the benchmark.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "host/plugin_loader.h"
#include "host/soak/recorder_fleet.h"

namespace {

constexpr size_t kManyRecorders = 1024;
// Events of one run, whichever the number of sessions; one recorder's sequence stays 16-bit.
constexpr uint32_t kEventsPerRun = 48 * kManyRecorders;
// Rounds of one recorder then 1024, each pair compared: a pair sees the same load, and the
// median of the pairs' ratios is what a busy machine moves least.
constexpr int kRounds = 21;

struct DeliveryMode {
    AlarmDelivery delivery;
    const char* name;
    const char* description;
};

const DeliveryMode kModes[] = {
    {AlarmDelivery::LibraryThread, "library_thread", "queued for the library's thread"},
    {AlarmDelivery::RaisingThread, "raising_threads", "delivered on the raising threads"},
};

unsigned raisingThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::min(4u, std::max(2u, cores / 2));
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void add(FleetCounts& total, const FleetCounts& run) {
    total.delivered += run.delivered;
    total.lost += run.lost;
    total.duplicated += run.duplicated;
    total.misrouted += run.misrouted;
}

// Nanoseconds per event of one run over `recorders` sessions; false when a login failed.
bool timeRun(RecorderFleet& fleet, const DeliveryMode& mode, size_t recorders, FleetCounts& total,
             double& nanoseconds) {
    std::string reason;
    if (!fleet.logIn(recorders, reason)) {
        std::fprintf(stderr, "bench_recorders: %s\n", reason.c_str());
        return false;
    }
    const uint32_t perSession = kEventsPerRun / uint32_t(recorders);
    const auto start = std::chrono::steady_clock::now();
    const bool delivered = fleet.raise(mode.delivery, perSession, raisingThreads());
    const auto elapsed = std::chrono::steady_clock::now() - start;
    fleet.logOut();
    add(total, fleet.counts());
    nanoseconds = std::chrono::duration<double, std::nano>(elapsed).count() / kEventsPerRun;
    if (!delivered) {
        std::fprintf(stderr, "bench_recorders: alarms still undelivered after the wait\n");
    }
    return true;
}

// One plug-in and one delivery mode: rounds of one recorder, then 1024, medians compared.
bool measure(RecorderFleet& fleet, const FleetPlugin& kind, const DeliveryMode& mode) {
    std::vector<double> one;
    std::vector<double> many;
    std::vector<double> ratios;
    FleetCounts counts;
    double warmUp = 0;
    if (!timeRun(fleet, mode, kManyRecorders, counts, warmUp)) {
        return false;
    }
    for (int round = 0; round < kRounds; ++round) {
        double oneTime = 0;
        double manyTime = 0;
        if (!timeRun(fleet, mode, 1, counts, oneTime) ||
            !timeRun(fleet, mode, kManyRecorders, counts, manyTime)) {
            return false;
        }
        one.push_back(oneTime);
        many.push_back(manyTime);
        ratios.push_back(manyTime / oneTime);
    }
    const double oneMedian = median(one);
    const double manyMedian = median(many);
    std::printf("%s, alarms %s (%u threads): 1 recorder %.0f ns, %zu recorders %.0f ns per "
                "event; %zu delivered, lost %zu, duplicated %zu, misrouted %zu\n",
                kind.name, mode.description, raisingThreads(), oneMedian, kManyRecorders,
                manyMedian, counts.delivered, counts.lost, counts.duplicated, counts.misrouted);
    std::printf("ratio %s_%zu_recorders_%s %.3g one object logged in to one recorder (%.0f ns "
                "per event), the same events; the median over %d rounds of time per event over "
                "the baseline's in the same round\n",
                kind.name, kManyRecorders, mode.name, median(ratios), oneMedian, kRounds);
    return counts.lost == 0 && counts.duplicated == 0 && counts.misrouted == 0;
}

bool benchPlugin(const FleetPlugin& kind) {
    LoadedPlugin loaded(programDirectory() + "/" + pluginFileName(kind.name));
    if (!loaded.ok()) {
        std::fprintf(stderr, "bench_recorders: %s\n", loaded.error().c_str());
        return false;
    }
    if (!loadFleetWorld(kind, kManyRecorders)) {
        std::fprintf(stderr, "bench_recorders: %s's stand-in refused the world\n", kind.name);
        return false;
    }
    kind.keepCallLog(0); // a million logged calls would measure the log
    bool clean = true;
    {
        RecorderFleet fleet(kind, loaded.plugin());
        for (const DeliveryMode& mode : kModes) {
            clean = measure(fleet, kind, mode) && clean;
        }
    }
    kind.reset();
    return clean;
}

} // namespace

// Google Benchmark's arguments, which ./dev bench gives every program, are not for this one.
int main() {
    const bool fresh = benchPlugin(kFreshdevFleet);
    const bool legacy = benchPlugin(kLegacydevFleet);
    return fresh && legacy ? 0 : 1;
}
