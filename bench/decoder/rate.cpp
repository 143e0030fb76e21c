// skarndec_rate [--seconds=S] FILE...: pictures per second of the decoder library over each
// stream, one packet per picture through Decoder_Decframe, printed as "NAME PICTURES_PER_SECOND".
// Plain C++ with no benchmark library, so the same program builds for every target: the
// benchmark runs the Windows build under Wine beside the 32-bit Linux build on the same files.
// Each round decodes the whole stream with a fresh decoder; the fastest round counts, over
// rounds for about S seconds (default 5, at least 3 rounds).
#include "bench/decoder/stream_rounds.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// One round, timed. Returns seconds; sets *pictures.
double timedRound(const StreamFile& stream, long* pictures) {
    std::atomic<long> count{0};
    const auto start = std::chrono::steady_clock::now();
    *pictures = decodeRound(stream, &count);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    double seconds = 5;
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--seconds=", 0) == 0) {
            seconds = std::atof(a.c_str() + 10);
            continue;
        }
        StreamFile stream;
        if (!readStreamFile(a, &stream)) {
            std::fprintf(stderr, "skarndec_rate: cannot read %s as a stream\n", a.c_str());
            status = 1;
            continue;
        }
        double best = 1e30;
        double spent = 0;
        long pictures = 0;
        for (int round = 0; round < 3 || spent < seconds; ++round) {
            const double t = timedRound(stream, &pictures);
            best = t < best ? t : best;
            spent += t;
        }
        std::printf("%s %.1f\n", stream.name.c_str(), double(pictures) / best);
    }
    return status;
}
