/*
 * Times a plain memcpy between two heap buffers, as a yardstick for other measurements in the same
 * run.
 */
#include "bench/notifications/memcpy_baseline.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

double memcpyNanoseconds(size_t length) {
    std::vector<char> from(length, 1);
    std::vector<char> to(length);
    // Each sample times 200000 copies together and divides, so the cost of reading the clock is
    // spread thin.
    constexpr int kRounds = 200000;
    constexpr int kSamples = 5;
    // The fastest of a few samples: a sample that a context switch slowed is not the baseline.
    double fastest = 0;
    for (int sample = 0; sample < kSamples; ++sample) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRounds; ++i) {
            std::memcpy(to.data(), from.data(), length);
            // Without these two calls the compiler could drop copies whose result nobody reads.
            benchmark::DoNotOptimize(to.data());
            benchmark::ClobberMemory();
        }
        const auto elapsed = std::chrono::steady_clock::now() - start;
        const double perCopy = std::chrono::duration<double, std::nano>(elapsed).count() / kRounds;
        fastest = sample == 0 || perCopy < fastest ? perCopy : fastest;
    }
    return fastest;
}
