// Compressed bytes of any kind reach the decoder: it must never crash or read past the packet.
// The first byte picks the codec and how the rest is cut into packets: by sizes that the next
// bytes give, or one packet per NAL unit (from one 00 00 01 to the next), as RTP delivers H.264.
#include <cstdint>
#include <cstring>
#include <memory>

#include "skarndec.h"

namespace {

void dropPicture(uintptr_t, const DecoderPicture* picture) {
    // Read the corners of every plane handed out, so a wrong plane or stride shows.
    volatile uint8_t sink = picture->y[0] ^ picture->u[0] ^ picture->v[0];
    sink = sink ^ picture->y[size_t(picture->height - 1) * size_t(picture->stride) +
                             size_t(picture->width - 1)];
}

// One packet in a buffer of exactly its size, so a read past it is caught.
void decodePacket(DecoderInstance* decoder, const uint8_t* bytes, size_t size) {
    std::unique_ptr<uint8_t[]> packetBytes(new uint8_t[size > 0 ? size : 1]);
    std::memcpy(packetBytes.get(), bytes, size);
    DecoderPacket packet{packetBytes.get(), int32_t(size)};
    Decoder_Decframe(decoder, &packet);
    DecoderOutput output;
    Decoder_Dec(decoder, &packet, &output);
}

// Where the packet starting at `from` ends: at the next 00 00 01 after its own start code.
size_t nextStartCode(const uint8_t* data, size_t size, size_t from) {
    for (size_t i = from + 3; i + 2 < size; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
            return i;
        }
    }
    return size;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    DecoderInitParams params{};
    params.codec = 1 + data[0] % 3;
    const bool byNalUnit = (data[0] / 3) % 2 == 1;
    params.callback = dropPicture;
    DecoderInstance* decoder = Decoder_Init(&params);
    if (decoder == nullptr) {
        return 0;
    }
    size_t position = 1;
    while (position < size) {
        size_t packetSize;
        if (byNalUnit) {
            packetSize = nextStartCode(data, size, position) - position;
        } else {
            const size_t wanted = 1 + size_t(data[position]) * 16;
            ++position;
            packetSize = wanted < size - position ? wanted : size - position;
        }
        decodePacket(decoder, data + position, packetSize);
        position += packetSize;
    }
    Decoder_Uninit(decoder);
    return 0;
}
