// Microseconds per synchronous request of skarn (a month query on an open pipe, and a login)
// against the stand-in core with no answer delay: median and 99th percentile. The baseline,
// measured in the same run, is a bare round trip of two auto-reset events between two threads:
// the least any request answered on another thread can cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/win32.h"
#include "skarn/skarn_sdk.h"
#include "standins/skarn/control.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSamples = 2000;

double microseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

double g_eventRoundTripUs = 0; // the baseline's median, measured first in the same run

// Median and 99th percentile of the samples, as counters.
void report(benchmark::State& state, std::vector<double>& samples) {
    std::sort(samples.begin(), samples.end());
    state.counters["median_us"] = samples[samples.size() / 2];
    state.counters["p99_us"] = samples[samples.size() * 99 / 100];
}

// The same, with the median's ratio to the baseline's when the baseline ran.
void reportAgainstBaseline(benchmark::State& state, std::vector<double>& samples) {
    report(state, samples);
    if (g_eventRoundTripUs > 0) {
        state.counters["event_round_trip_us"] = g_eventRoundTripUs;
        state.counters["ratio_to_event_round_trip"] =
            samples[samples.size() / 2] / g_eventRoundTripUs;
    }
}

// One event to the other thread and one back.
void eventRoundTrip(benchmark::State& state) {
    HANDLE there = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    HANDLE back = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    bool stop = false;
    std::thread other([&] {
        for (;;) {
            WaitForSingleObject(there, INFINITE);
            if (__atomic_load_n(&stop, __ATOMIC_ACQUIRE)) {
                return;
            }
            SetEvent(back);
        }
    });
    std::vector<double> samples;
    for (auto _ : state) {
        for (int i = 0; i < kSamples; ++i) {
            const Clock::time_point start = Clock::now();
            SetEvent(there);
            WaitForSingleObject(back, INFINITE);
            samples.push_back(microseconds(Clock::now() - start));
        }
    }
    __atomic_store_n(&stop, true, __ATOMIC_RELEASE);
    SetEvent(there);
    other.join();
    CloseHandle(there);
    CloseHandle(back);
    report(state, samples);
    g_eventRoundTripUs = samples[samples.size() / 2];
}

QUORVIN_DEVICEINFO frontDoor() {
    QUORVIN_DEVICEINFO device;
    std::memset(&device, 0, sizeof(device));
    std::strcpy(device.szDevKey, "CAM-FRONT-0001");
    std::strcpy(device.szPeerId, "PEER-1001-FRONT");
    return device;
}

void monthQuery(benchmark::State& state) {
    SkarnCoreCtl_Reset();
    SkarnCoreCtl_SetAnswerDelay(0);
    CSkarnSdk sdk;
    QUORVIN_DEVICEINFO device = frontDoor();
    QUORVIN_KVR_NET_MONTHRECORDINFO month = {2024, 3, {}};
    sdk.Quorvin_KvrNetGetMonthRecord(&device, &month); // opens the pipe
    std::vector<double> samples;
    for (auto _ : state) {
        for (int i = 0; i < kSamples; ++i) {
            month.dwYear = 2024;
            month.dwMonth = 3;
            const Clock::time_point start = Clock::now();
            if (sdk.Quorvin_KvrNetGetMonthRecord(&device, &month) != 1) {
                state.SkipWithError("a month query failed");
                return;
            }
            samples.push_back(microseconds(Clock::now() - start));
        }
    }
    reportAgainstBaseline(state, samples);
}

void login(benchmark::State& state) {
    SkarnCoreCtl_Reset();
    SkarnCoreCtl_SetAnswerDelay(0);
    CSkarnSdk sdk;
    char server[] = "p2p.example.net";
    char user[] = "cloud-user";
    char password[] = "cloud-test-pass";
    QUORVIN_KVR_NET_DEVICE_INFO info;
    std::vector<double> samples;
    for (auto _ : state) {
        for (int i = 0; i < kSamples; ++i) {
            const Clock::time_point start = Clock::now();
            // From the second login on, this includes the logout the plug-in makes first.
            if (sdk.Quorvin_KvrNetLogin(server, 12000, user, password, &info) <= 0) {
                state.SkipWithError("a login failed");
                return;
            }
            samples.push_back(microseconds(Clock::now() - start));
        }
    }
    reportAgainstBaseline(state, samples);
}

} // namespace

BENCHMARK(eventRoundTrip)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(monthQuery)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(login)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
