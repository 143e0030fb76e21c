// Nanoseconds per configuration write and read through each plug-in's command table, with the
// ratio to a memcpy of the library record measured in the same run, and the heap allocations a
// million calls make. The library is a stub, so what is measured is the plug-in's own work:
// finding the row, checking the length, building or taking apart the record, and for legacydev's
// shared records the per-handle cache and its lock.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "bench/notifications/allocation_counter.h"
#include "bench/notifications/memcpy_baseline.h"
#include "contract/engine/config_engine.h"
#include "freshdev/config_tables.h"
#include "legacydev/config_tables.h"

namespace {

int SDK_CALL stubSet(long, unsigned long, long, void* record, unsigned long) {
    benchmark::DoNotOptimize(record);
    return 1;
}

int SDK_CALL stubGet(long, unsigned long, long, void* record, unsigned long, unsigned long*) {
    benchmark::DoNotOptimize(record);
    return 1;
}

ConfigCaches g_legacyCaches(kLegacydevCachedRecords, kLegacydevCachedRecordCount);

const ConfigEngineTables kFreshdev = {kFreshdevConfigCommands, {stubSet, stubGet}, nullptr};
const ConfigEngineTables kLegacydev = {
    kLegacydevConfigCommands, {stubSet, stubGet}, &g_legacyCaches};

const ConfigEngineTables& engineTablesOf(int64_t plugin) {
    return plugin == 0 ? kFreshdev : kLegacydev;
}

// One call, a write or a read, of the command.
void configCall(const ConfigEngineTables& tables, uint32_t command, bool writing, void* host) {
    unsigned long returned = 0;
    if (writing) {
        writeConfig(tables, 1, command, 0, host, 0);
    } else {
        readConfig(tables, 1, command, 0, host, 0, &returned);
    }
}

// Arguments: plug-in (0 freshdev, 1 legacydev), host command, 1 to write or 0 to read.
void configTranslation(benchmark::State& state) {
    const ConfigEngineTables& tables = engineTablesOf(state.range(0));
    const uint32_t command = uint32_t(state.range(1));
    const bool writing = state.range(2) != 0;
    const ConfigCommand* row = findConfigCommand(tables, command);
    std::vector<uint8_t> host(row->moves.hostSize, 0x31);
    const double baseline = memcpyNanoseconds(row->moves.librarySize);

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        configCall(tables, command, writing, host.data());
        benchmark::ClobberMemory();
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const double perCall =
        std::chrono::duration<double, std::nano>(elapsed).count() / double(state.iterations());

    state.counters["library_bytes"] = double(row->moves.librarySize);
    state.counters["memcpy_ns"] = baseline;
    state.counters["ratio_to_memcpy"] = perCall / baseline;
}

// A million calls after the handle's first: the heap must not be touched.
void allocationsPerMillion(benchmark::State& state) {
    const ConfigEngineTables& tables = engineTablesOf(state.range(0));
    const uint32_t command = uint32_t(state.range(1));
    std::vector<uint8_t> host(findConfigCommand(tables, command)->moves.hostSize, 0x31);
    configCall(tables, command, true, host.data());
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = heapAllocations();
        for (int i = 0; i < 1000000; ++i) {
            configCall(tables, command, (i & 1) == 0, host.data());
        }
        allocations += heapAllocations() - before;
    }
    state.counters["heap_allocations"] = double(allocations);
}

void translationCases(benchmark::internal::Benchmark* bench) {
    bench->ArgNames({"legacy", "command", "write"});
    const int64_t freshdev[] = {0x1005, 0x1008, 0x1010, 0x100E, 0x1303};
    const int64_t legacydev[] = {0x1005, 0x1008, 0x100E, 0x1009};
    for (int64_t command : freshdev) {
        bench->Args({0, command, 1})->Args({0, command, 0});
    }
    for (int64_t command : legacydev) {
        bench->Args({1, command, 1})->Args({1, command, 0});
    }
}

} // namespace

BENCHMARK(configTranslation)->Apply(translationCases);
BENCHMARK(allocationsPerMillion)
    ->ArgNames({"legacy", "command"})
    ->Args({0, 0x1008})
    ->Args({1, 0x1008})
    ->Args({1, 0x1013})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
