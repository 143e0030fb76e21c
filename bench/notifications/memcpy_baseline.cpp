#include "bench/notifications/memcpy_baseline.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

double memcpyNanoseconds(size_t length) {
    std::vector<char> from(length, 1);
    std::vector<char> to(length);
    constexpr int kRounds = 200000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) {
        std::memcpy(to.data(), from.data(), length);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::nano>(elapsed).count() / kRounds;
}
