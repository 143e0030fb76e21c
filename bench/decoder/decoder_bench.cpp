// skarndec_bench --streams=DIR [--paired_seconds=S] [benchmark options]
//
// Over the same pre-split packets (one per picture) of every stream in DIR (made by
// make-streams.sh): pictures per second through Decoder_Decframe and through a plain
// single-threaded libavcodec send/receive loop with no parser (as Google Benchmark runs, then as
// a summary measured in alternation so both see the same machine), their ratio, and heap
// allocations per picture after the first, through each and their difference.
#include "bench/decoder/alloc_count.h"
#include "skarndec/skarndec.h"
#include "tools/es_split.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
}

using skarndec_tools::Codec;

namespace {

// One elementary stream held in memory and cut into pictures. The packets are offsets into bytes,
// not pointers, so they stay right when a Stream is moved into the vector. The wrapper reads bytes
// in place, while the plain loop reads the copies in padded.
struct Stream {
    std::string name; // e.g. h264-1080p
    Codec codec;
    std::vector<uint8_t> bytes;
    std::vector<skarndec_tools::Span> packets;
    std::vector<std::vector<uint8_t>> padded; // each packet, zero-padded, for the plain loop
};

// Reads every file whose extension names a codec. A directory that cannot be opened gives an empty
// list, which main reports. The names are sorted because readdir returns them in no fixed order.
std::vector<Stream> loadStreams(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            names.push_back(e->d_name);
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    std::vector<Stream> out;
    for (const std::string& n : names) {
        Codec codec;
        // The dot test also drops the "." and ".." entries.
        if (n[0] == '.' || !skarndec_tools::codecFromExtension(n, &codec)) {
            continue;
        }
        Stream s;
        s.name = n.substr(0, n.find_last_of('.'));
        s.codec = codec;
        if (std::FILE* f = std::fopen((dir + "/" + n).c_str(), "rb")) {
            uint8_t chunk[1 << 16];
            size_t k;
            while ((k = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
                s.bytes.insert(s.bytes.end(), chunk, chunk + k);
            }
            std::fclose(f);
        }
        s.packets = skarndec_tools::splitPictures(codec, s.bytes.data(), s.bytes.size());
        for (const auto& p : s.packets) {
            std::vector<uint8_t> b(s.bytes.begin() + long(p.offset),
                                   s.bytes.begin() + long(p.offset + p.size));
            // libavcodec's bit readers may run past the end of a packet, so it requires this many
            // spare bytes after the data. The copy grows, but the size later given to the decoder
            // is still the span's own.
            b.resize(p.size + AV_INPUT_BUFFER_PADDING_SIZE, 0);
            s.padded.push_back(std::move(b));
        }
        // A file that gave no packets is dropped here, so allocations() can feed packet 0 without
        // checking.
        if (!s.packets.empty()) {
            out.push_back(std::move(s));
        }
    }
    return out;
}

// --- The two decoders -------------------------------------------------------------------------

void countPicture(uintptr_t user, const DecoderPicture* p) {
    // Uses the picture pointer so that the callback does something with its result, as the plain
    // loop does with its frame; user carries the address of Wrapper::pictures.
    benchmark::DoNotOptimize(p->y);
    ++*reinterpret_cast<long*>(user);
}

// Decodes through the library under test. The library is handed the address of pictures at init,
// so a Wrapper must stay where it was built for as long as its decoder lives.
struct Wrapper {
    long pictures = 0;
    DecoderInstance* d;
    const Stream& s;

    explicit Wrapper(const Stream& stream) : s(stream) {
        const DecoderInitParams params{0, int32_t(s.codec), countPicture,
                                       reinterpret_cast<uintptr_t>(&pictures)};
        d = Decoder_Init(&params);
    }
    ~Wrapper() { Decoder_Uninit(d); }
    void packet(size_t i) {
        const DecoderPacket p{s.bytes.data() + s.packets[i].offset, int32_t(s.packets[i].size)};
        Decoder_Decframe(d, &p);
    }
};

// The yardstick: the same packets through libavcodec alone. It offers the same constructor,
// packet() and pictures as Wrapper, which lets the templates below take either.
struct Plain {
    long pictures = 0;
    AVCodecContext* c;
    AVFrame* f = av_frame_alloc();
    AVPacket* pkt = av_packet_alloc();
    const Stream& s;

    explicit Plain(const Stream& stream) : s(stream) {
        // Indexed by the numeric value of Codec, so the order here must follow that enum: value 2,
        // for instance, selects MPEG-4.
        const AVCodecID ids[] = {AV_CODEC_ID_NONE, AV_CODEC_ID_H264, AV_CODEC_ID_MPEG4,
                                 AV_CODEC_ID_MJPEG};
        const AVCodec* codec = avcodec_find_decoder(ids[int(s.codec)]);
        c = avcodec_alloc_context3(codec);
        // With one thread the decoding happens on the calling thread, where the CPU clock in
        // paired() can see all of it.
        c->thread_count = 1;
        avcodec_open2(c, codec, nullptr);
    }
    ~Plain() {
        av_packet_free(&pkt);
        av_frame_free(&f);
        avcodec_free_context(&c);
    }
    void packet(size_t i) {
        pkt->data = const_cast<uint8_t*>(s.padded[i].data());
        pkt->size = int(s.packets[i].size);
        if (avcodec_send_packet(c, pkt) < 0) {
            return;
        }
        // One packet may yield no frame or several. Taking frames until the decoder has no more to
        // give leaves it ready to accept the next packet.
        while (avcodec_receive_frame(c, f) >= 0) {
            benchmark::DoNotOptimize(f->data[0]);
            ++pictures;
        }
    }
};

template <class Decoder> void decodeStream(benchmark::State& state, const Stream* s) {
    long pictures = 0;
    for (auto _ : state) {
        // Building the decoder is kept off the clock. The inner braces end its life before timing
        // resumes, so tearing it down is not timed either.
        state.PauseTiming();
        {
            Decoder dec(*s);
            state.ResumeTiming();
            for (size_t i = 0; i < s->packets.size(); ++i) {
                dec.packet(i);
            }
            state.PauseTiming();
            pictures += dec.pictures;
        }
        state.ResumeTiming();
    }
    // Makes the reported items per second mean pictures per second.
    state.SetItemsProcessed(pictures);
}

// Pictures per second of both decoders over one stream, measured so that both see the same
// machine: in each round a fresh decoder of each kind takes the stream's packets in alternation
// (a packet to one, the same packet to the other, the next packet ...), timed by the thread's CPU
// clock; over rounds for about `seconds`, each packet's fastest time counts.
struct Paired {
    double wrapper = 0;
    double plain = 0;
};

double cpuNow() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

Paired paired(const Stream& s, double seconds) {
    const size_t n = s.packets.size();
    // Larger than any real time, so the first round always replaces it.
    std::vector<double> bestWrapper(n, 1e30);
    std::vector<double> bestPlain(n, 1e30);
    long picturesWrapper = 0;
    long picturesPlain = 0;
    // The budget is this thread's CPU time and includes building the decoders, so the wall time
    // may be longer. At least three rounds run even when seconds is 0.
    const double until = cpuNow() + seconds;
    for (int round = 0; round < 3 || cpuNow() < until; ++round) {
        Wrapper w(s);
        Plain p(s);
        for (size_t i = 0; i < n; ++i) {
            // The second to run a packet finds libavcodec's code warm: each goes second in turn.
            const bool wrapperFirst = (i + size_t(round)) % 2 == 0;
            const double t0 = cpuNow();
            wrapperFirst ? w.packet(i) : p.packet(i);
            const double t1 = cpuNow();
            wrapperFirst ? p.packet(i) : w.packet(i);
            const double t2 = cpuNow();
            // The first interval belongs to whichever decoder ran first. In round 0, packet 0 goes
            // to the wrapper first, so its time is t1 - t0; packet 1 goes to the plain loop first,
            // so the wrapper's time is t2 - t1.
            bestWrapper[i] = std::min(bestWrapper[i], wrapperFirst ? t1 - t0 : t2 - t1);
            bestPlain[i] = std::min(bestPlain[i], wrapperFirst ? t2 - t1 : t1 - t0);
        }
        // Overwritten, not summed: each round decodes the whole stream afresh, and the rate needs
        // the pictures of one round.
        picturesWrapper = w.pictures;
        picturesPlain = p.pictures;
    }
    double totalWrapper = 0;
    double totalPlain = 0;
    for (size_t i = 0; i < n; ++i) {
        totalWrapper += bestWrapper[i];
        totalPlain += bestPlain[i];
    }
    // Pictures of one round over the sum of the best packet times: 300 pictures whose best times
    // add up to 0.5 s give 600 per second.
    return {double(picturesWrapper) / totalWrapper, double(picturesPlain) / totalPlain};
}

// Allocations per picture after the first: one instance, the first packet uncounted.
template <class Decoder> long allocations(const Stream& s, long* pictures) {
    // Setup and the first packet come before counting starts, so one-time allocations made there
    // stay out. Pictures from that packet are subtracted as well, and a stream of a single packet
    // gives zero for both figures.
    Decoder dec(s);
    dec.packet(0);
    const long before = dec.pictures;
    alloc_count::start();
    for (size_t i = 1; i < s.packets.size(); ++i) {
        dec.packet(i);
    }
    const long c = alloc_count::stop();
    *pictures = dec.pictures - before;
    return c;
}

// --- The summary --------------------------------------------------------------------------------

} // namespace

int main(int argc, char** argv) {
    std::string dir;
    double pairedSeconds = 4;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--streams=", 10) == 0) {
            dir = argv[i] + 10;
        } else if (std::strncmp(argv[i], "--paired_seconds=", 17) == 0) {
            pairedSeconds = std::atof(argv[i] + 17);
        } else {
            // Everything else, the program name included, is kept for Google Benchmark, which
            // would not know the two options taken out above.
            args.push_back(argv[i]);
        }
    }
    if (dir.empty()) {
        std::fprintf(stderr, "usage: skarndec_bench --streams=DIR [benchmark options]\n"
                             "(bench/decoder/make-streams.sh DIR makes the streams)\n");
        return 2;
    }
    // The registered benchmarks keep pointers to these elements, so the vector must stay alive and
    // unchanged until they have run.
    const std::vector<Stream> streams = loadStreams(dir);
    if (streams.empty()) {
        std::fprintf(stderr, "skarndec_bench: no stream in %s\n", dir.c_str());
        return 1;
    }
    for (const Stream& s : streams) {
        benchmark::RegisterBenchmark(("wrapper/" + s.name).c_str(), decodeStream<Wrapper>, &s)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0);
        benchmark::RegisterBenchmark(("plain/" + s.name).c_str(), decodeStream<Plain>, &s)
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0);
    }
    int n = int(args.size());
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nPictures per second: packets in alternation, each packet's best CPU time over "
                "%.0f s of rounds per stream.\n"
                "Allocations: per picture after the first, over the whole stream.\n",
                pairedSeconds);
    std::printf("%-16s %9s %12s %12s %7s   %s\n", "stream", "pictures", "wrapper p/s", "plain p/s",
                "ratio", "allocations per picture after the first");
    for (const Stream& s : streams) {
        const Paired rate = paired(s, pairedSeconds);
        const double wr = rate.wrapper;
        const double pr = rate.plain;
        long wp = 0;
        long pp = 0;
        const long wa = allocations<Wrapper>(s, &wp);
        const long pa = allocations<Plain>(s, &pp);
        // A decoder that gave no picture after the first packet shows 0 instead of dividing by
        // zero. Otherwise 30 allocations over 15 pictures print as 2.00.
        const double wrapperPerPicture = wp ? double(wa) / double(wp) : 0;
        const double plainPerPicture = pp ? double(pa) / double(pp) : 0;
        std::printf("%-16s %9zu %12.1f %12.1f %7.3f   wrapper path %.2f, plain loop %.2f, "
                    "wrapper minus loop %+.2f\n",
                    s.name.c_str(), s.packets.size(), wr, pr, pr > 0 ? wr / pr : 0,
                    wrapperPerPicture, plainPerPicture, wrapperPerPicture - plainPerPicture);
        // Above 1 the library is the faster one: 570 pictures per second against 600 give 0.950.
        std::printf("ratio decoder/library-vs-libavcodec/%s %.3f a plain libavcodec loop (%.1f "
                    "pictures/s, paired); the library's rate over it\n",
                    s.name.c_str(), pr > 0 ? wr / pr : 0, pr);
    }
    return 0;
}
