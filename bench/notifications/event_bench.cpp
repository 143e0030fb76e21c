// Nanoseconds per event that legacydev rebuilds for the host, with the ratio to a plain memcpy
// of the 116-byte host record measured in the same run, and the heap allocations it makes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "bench/notifications/allocation_counter.h"
#include "bench/notifications/memcpy_baseline.h"
#include "contract/vendor/kvr_net_sdk.h"
#include "legacydev/quorvin_old_dev.h"
#include "standins/kvrnet/control.h"

namespace {

constexpr size_t kHostRecord = 116;

void hostCallback(long, long, char* payload, unsigned long length) {
    benchmark::DoNotOptimize(payload[length - 1]);
}

// The event function legacydev registered, as the library was handed it.
KvrNetEventFunc registeredTranslator(CQuorvinOldDev& plugin) {
    plugin.Quorvin_KvrNetSetCallback(hostCallback);
    const int call = KvrNetSdkCtl_FindLastCall("KvrNetSetCallback");
    return reinterpret_cast<KvrNetEventFunc>(static_cast<uintptr_t>(KvrNetSdkCtl_CallArg(call, 0)));
}

void translateEvent(benchmark::State& state) {
    CQuorvinOldDev plugin;
    KvrNetEventFunc translator = registeredTranslator(plugin);
    std::vector<char> event(16, 7);
    const double baseline = memcpyNanoseconds(kHostRecord);

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        translator(1, 4096, event.data(), 16);
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const double perCall =
        std::chrono::duration<double, std::nano>(elapsed).count() / double(state.iterations());

    state.counters["memcpy_ns"] = baseline;
    state.counters["ratio_to_memcpy"] = perCall / baseline;
}

// A million events: the heap must not be touched once.
void allocationsPerMillion(benchmark::State& state) {
    CQuorvinOldDev plugin;
    KvrNetEventFunc translator = registeredTranslator(plugin);
    std::vector<char> event(16, 7);
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = heapAllocations();
        for (int i = 0; i < 1000000; ++i) {
            translator(1, 4096, event.data(), 16);
        }
        allocations += heapAllocations() - before;
    }
    state.counters["heap_allocations"] = double(allocations);
}

} // namespace

BENCHMARK(translateEvent);
BENCHMARK(allocationsPerMillion)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
