// Nanoseconds per notification that freshdev rebuilds for the host, with the ratio to a plain
// memcpy of the host payload measured in the same run, and the heap allocations it makes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "bench/notifications/allocation_counter.h"
#include "bench/notifications/memcpy_baseline.h"
#include "contract/vendor/tav_net_sdk.h"
#include "freshdev/quorvin_new_dev.h"
#include "standins/tavnet/control.h"

namespace {

void hostCallback(long, long, char* payload, unsigned long length) {
    benchmark::DoNotOptimize(payload[length - 1]);
}

struct Message {
    long number;
    size_t libraryLength;
    size_t hostLength;
};

const Message kMessages[] = {
    {0x1000, 100, 116},
    {0x1002, 24, 24},
    {0x1006, 184, 184},
    {0x1007, 3360, 3360},
};

// The translator freshdev registered, as the library was handed it.
TavNetMessageFunc registeredTranslator(CQuorvinNewDev& plugin) {
    plugin.Quorvin_KvrNetSetCallback(hostCallback);
    const int call = TavNetSdkCtl_FindLastCall("KvrNetSetCallback");
    return reinterpret_cast<TavNetMessageFunc>(
        static_cast<uintptr_t>(TavNetSdkCtl_CallArg(call, 0)));
}

void translateNotification(benchmark::State& state) {
    const Message& message = kMessages[state.range(0)];
    CQuorvinNewDev plugin;
    TavNetMessageFunc translator = registeredTranslator(plugin);
    std::vector<char> payload(message.libraryLength, 7);
    const double baseline = memcpyNanoseconds(message.hostLength);

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        translator(1, message.number, payload.data(), message.libraryLength);
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const double perCall =
        std::chrono::duration<double, std::nano>(elapsed).count() / double(state.iterations());

    state.SetLabel("message " + std::to_string(message.number));
    state.counters["memcpy_ns"] = baseline;
    state.counters["ratio_to_memcpy"] = perCall / baseline;
}

// A million notifications of each translated number: the heap must not be touched once.
void allocationsPerMillion(benchmark::State& state) {
    CQuorvinNewDev plugin;
    TavNetMessageFunc translator = registeredTranslator(plugin);
    std::vector<char> payload(3360, 7);
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = heapAllocations();
        for (int i = 0; i < 1000000; ++i) {
            const Message& message = kMessages[i % 4];
            translator(1, message.number, payload.data(), message.libraryLength);
        }
        allocations += heapAllocations() - before;
    }
    state.counters["heap_allocations"] = double(allocations);
}

} // namespace

BENCHMARK(translateNotification)->DenseRange(0, 3);
BENCHMARK(allocationsPerMillion)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
