// Decodes a whole H.264 elementary stream file, handed to the decoder as one packet, and counts
// the pictures.
//   decode_file FILE.h264
#include <cstdio>
#include <vector>

#include "skarndec/skarndec.h"

namespace {

struct Count {
    int pictures = 0;
    int width = 0;
    int height = 0;
};

void countPicture(uintptr_t user, const DecoderPicture* picture) {
    Count* count = reinterpret_cast<Count*>(user);
    ++count->pictures;
    count->width = picture->width;
    count->height = picture->height;
}

bool readFile(const char* path, std::vector<uint8_t>* bytes) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return false;
    }
    uint8_t buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        bytes->insert(bytes->end(), buffer, buffer + got);
    }
    std::fclose(file);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<uint8_t> bytes;
    if (argc != 2 || !readFile(argv[1], &bytes)) {
        std::fprintf(stderr, "usage: decode_file FILE.h264 (a readable file)\n");
        return 2;
    }
    Count count;
    DecoderInitParams params = {};
    params.codec = DECODER_CODEC_H264;
    params.callback = countPicture;
    params.user = reinterpret_cast<uintptr_t>(&count);
    DecoderInstance* decoder = Decoder_Init(&params);
    if (decoder == nullptr) {
        std::fprintf(stderr, "decode_file: no H.264 decoder\n");
        return 1;
    }
    DecoderPacket packet = {bytes.data(), static_cast<int32_t>(bytes.size())};
    Decoder_Decframe(decoder, &packet);
    Decoder_Uninit(decoder);
    std::printf("%s: %d pictures, %dx%d\n", argv[1], count.pictures, count.width, count.height);
    return count.pictures > 0 ? 0 : 1;
}
