// skarndec_wall [--instances=N] [--seconds=S] FILE: a wall of cameras. N decoder instances, each
// on a thread of its own, decode the stream round after round (a fresh instance per round); the
// baseline is one instance alone on one thread, measured in the same run just before and just
// after the wall, their mean. Each is counted over the same window: the pictures delivered in S
// seconds (default 5) once every instance has decoded a whole round. N defaults to
// min(16, the logical processors). Plain C++, so it builds for every target (the Windows DLL
// runs it under Wine). Prints the figures, then "ratio NAME VALUE BASELINE" lines:
//   wall:  aggregate pictures per second / (N x the single instance's)
//   cpu:   pictures per CPU-second of the wall / of the single instance; apart from the
//          machine's other load, so it shows whether the instances slow each other down.
#include "bench/decoder/stream_rounds.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

#ifdef _WIN32
const char* const kPlatform = "windows-i686-wine";
#else
const char* const kPlatform = sizeof(void*) == 4 ? "linux-i686" : "linux";
#endif

struct alignas(64) Counter { // one cache line each: the instances share nothing
    std::atomic<long> pictures{0};
};

struct Window {
    int instances = 0;
    double picturesPerSecond = 0;
    double picturesPerCpuSecond = 0;
    double busy = 0; // CPU time over the window's time, per instance: 1 is a core each
};

double processCpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

long total(const std::vector<Counter>& counters) {
    long sum = 0;
    for (const Counter& c : counters) {
        sum += c.pictures.load(std::memory_order_relaxed);
    }
    return sum;
}

bool everyRoundDone(const std::vector<Counter>& counters, long picturesPerRound) {
    return std::all_of(counters.begin(), counters.end(), [&](const Counter& c) {
        return c.pictures.load(std::memory_order_relaxed) >= picturesPerRound;
    });
}

// `instances` threads decoding until told to stop; counted over `seconds` after the warm-up.
Window measure(const StreamFile& stream, long picturesPerRound, int instances, double seconds) {
    std::vector<Counter> counters(static_cast<size_t>(instances));
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (Counter& c : counters) {
        threads.emplace_back([&stream, &stop, &c] {
            while (!stop.load(std::memory_order_relaxed)) {
                decodeRound(stream, &c.pictures);
            }
        });
    }
    while (!everyRoundDone(counters, picturesPerRound)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const Clock::time_point t0 = Clock::now();
    const double cpu0 = processCpuSeconds();
    const long pictures0 = total(counters);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const long pictures = total(counters) - pictures0;
    const double cpu = processCpuSeconds() - cpu0;
    const double elapsed = std::chrono::duration<double>(Clock::now() - t0).count();
    stop = true;
    for (std::thread& t : threads) {
        t.join();
    }
    Window w;
    w.instances = instances;
    w.picturesPerSecond = double(pictures) / elapsed;
    w.picturesPerCpuSecond = cpu > 0 ? double(pictures) / cpu : 0;
    w.busy = cpu / (elapsed * instances);
    return w;
}

void printWindow(const char* what, const Window& w) {
    std::printf("%-20s %9d %12.1f %12.1f %14.1f %10.2f\n", what, w.instances, w.picturesPerSecond,
                w.picturesPerSecond / w.instances, w.picturesPerCpuSecond, w.busy);
}

int defaultInstances() {
    const int processors = int(std::thread::hardware_concurrency());
    return std::max(1, std::min(16, processors));
}

} // namespace

int main(int argc, char** argv) {
    int instances = defaultInstances();
    double seconds = 5;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--instances=", 0) == 0) {
            instances = std::max(1, std::atoi(a.c_str() + 12));
        } else if (a.rfind("--seconds=", 0) == 0) {
            seconds = std::atof(a.c_str() + 10);
        } else {
            path = a;
        }
    }
    StreamFile stream;
    if (path.empty() || !readStreamFile(path, &stream)) {
        std::fprintf(stderr, "usage: skarndec_wall [--instances=N] [--seconds=S] FILE\n");
        return 2;
    }
    std::atomic<long> first{0};
    const long picturesPerRound = decodeRound(stream, &first);
    if (picturesPerRound <= 0) {
        std::fprintf(stderr, "skarndec_wall: %s gives no picture\n", path.c_str());
        return 1;
    }

    std::printf("%s on %s: %d instances, %ld pictures a round, %u logical processors, "
                "%.0f s windows\n",
                stream.name.c_str(), kPlatform, instances, picturesPerRound,
                std::thread::hardware_concurrency(), seconds);
    std::printf("%-20s %9s %12s %12s %14s %10s\n", "", "instances", "pictures/s", "per instance",
                "per CPU-second", "cores busy");
    const Window before = measure(stream, picturesPerRound, 1, seconds);
    printWindow("one alone, before", before);
    const Window wall = measure(stream, picturesPerRound, instances, seconds);
    printWindow("the wall", wall);
    const Window after = measure(stream, picturesPerRound, 1, seconds);
    printWindow("one alone, after", after);

    const double single = (before.picturesPerSecond + after.picturesPerSecond) / 2;
    const double singleCpu = (before.picturesPerCpuSecond + after.picturesPerCpuSecond) / 2;
    std::printf("ratio decoder/wall/%s/%s/%d-instances %.3f %d x one instance alone "
                "(%.1f pictures/s); aggregate rate over %d x the baseline's\n",
                kPlatform, stream.name.c_str(), instances,
                wall.picturesPerSecond / (instances * single), instances, single, instances);
    std::printf("ratio decoder/wall-cpu/%s/%s/%d-instances %.3f one instance alone "
                "(%.1f pictures per CPU-second); the wall's pictures per CPU-second over the "
                "baseline's\n",
                kPlatform, stream.name.c_str(), instances, wall.picturesPerCpuSecond / singleCpu,
                singleCpu);
    return 0;
}
