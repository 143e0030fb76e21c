// skarndec_rate [--seconds=S] FILE...: pictures per second of the decoder library over each
// stream, one packet per picture through Decoder_Decframe, printed as "NAME PICTURES_PER_SECOND".
// Plain C++ with no benchmark library, so the same program builds for every target: the
// benchmark runs the Windows build under Wine beside the 32-bit Linux build on the same files.
// Each round decodes the whole stream with a fresh decoder; the fastest round counts, over
// rounds for about S seconds (default 5, at least 3 rounds).
#include "es_split.h"
#include "skarndec.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using skarndec_tools::Codec;

namespace {

bool read_file(const std::string& path, std::vector<uint8_t>* bytes) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        return false;
    }
    uint8_t chunk[1 << 16];
    size_t k;
    while ((k = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        bytes->insert(bytes->end(), chunk, chunk + k);
    }
    std::fclose(f);
    return true;
}

void count_picture(uintptr_t user, const DecoderPicture*) {
    ++*reinterpret_cast<long*>(user);
}

// One round: a fresh decoder over every packet. Returns seconds; sets *pictures.
double decode_once(Codec codec, const std::vector<uint8_t>& bytes,
                   const std::vector<skarndec_tools::Span>& packets, long* pictures) {
    *pictures = 0;
    const DecoderInitParams params{0, int32_t(codec), count_picture,
                                   reinterpret_cast<uintptr_t>(pictures)};
    const auto start = std::chrono::steady_clock::now();
    DecoderInstance* d = Decoder_Init(&params);
    for (const auto& span : packets) {
        const DecoderPacket p{bytes.data() + span.offset, int32_t(span.size)};
        Decoder_Decframe(d, &p);
    }
    Decoder_Uninit(d);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string base_name(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    return file.substr(0, file.find_last_of('.'));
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
        Codec codec;
        std::vector<uint8_t> bytes;
        if (!skarndec_tools::codec_from_extension(a, &codec) || !read_file(a, &bytes)) {
            std::fprintf(stderr, "skarndec_rate: cannot read %s as a stream\n", a.c_str());
            status = 1;
            continue;
        }
        const auto packets = skarndec_tools::split_pictures(codec, bytes.data(), bytes.size());
        double best = 1e30;
        double spent = 0;
        long pictures = 0;
        for (int round = 0; round < 3 || spent < seconds; ++round) {
            const double t = decode_once(codec, bytes, packets, &pictures);
            best = t < best ? t : best;
            spent += t;
        }
        std::printf("%s %.1f\n", base_name(a).c_str(), double(pictures) / best);
    }
    return status;
}
