#include "bench/decoder/stream_rounds.h"

#include "skarndec/skarndec.h"

#include <cstdio>

namespace {

void countPicture(uintptr_t user, const DecoderPicture*) {
    reinterpret_cast<std::atomic<long>*>(user)->fetch_add(1, std::memory_order_relaxed);
}

std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    return file.substr(0, file.find_last_of('.'));
}

} // namespace

bool readStreamFile(const std::string& path, StreamFile* stream) {
    if (!skarndec_tools::codecFromExtension(path, &stream->codec)) {
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        return false;
    }
    uint8_t chunk[1 << 16];
    size_t k;
    while ((k = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        stream->bytes.insert(stream->bytes.end(), chunk, chunk + k);
    }
    std::fclose(f);
    stream->name = baseName(path);
    stream->packets =
        skarndec_tools::splitPictures(stream->codec, stream->bytes.data(), stream->bytes.size());
    return true;
}

long decodeRound(const StreamFile& stream, std::atomic<long>* pictures) {
    const long before = pictures->load(std::memory_order_relaxed);
    const DecoderInitParams params{0, int32_t(stream.codec), countPicture,
                                   reinterpret_cast<uintptr_t>(pictures)};
    DecoderInstance* d = Decoder_Init(&params);
    for (const auto& span : stream.packets) {
        const DecoderPacket p{stream.bytes.data() + span.offset, int32_t(span.size)};
        Decoder_Decframe(d, &p);
    }
    Decoder_Uninit(d);
    return pictures->load(std::memory_order_relaxed) - before;
}
