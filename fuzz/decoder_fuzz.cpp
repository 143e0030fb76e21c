// Compressed bytes of any kind reach the decoder: it must never crash or read past the packet.
// A stream that opens like one of the three codecs (a shipped clip, so the clips seed the corpus
// as they are) is decoded as that codec, one packet per unit: for H.264 and MPEG-4 from one
// 00 00 01 to the next, as RTP delivers H.264; for JPEG from one FF D8 to the next. Any other
// input: the first byte picks the codec, the rest is cut into packets by sizes that the next
// bytes give.
#include <cstdint>
#include <cstring>
#include <memory>

#include "skarndec/skarndec.h"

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

// How a stream's units begin: 00 00 01, or FF D8.
struct UnitStart {
    uint8_t bytes[3];
    size_t length;
};
constexpr UnitStart kStartCode = {{0, 0, 1}, 3};
constexpr UnitStart kStartOfImage = {{0xff, 0xd8, 0}, 2};

bool startsAt(const uint8_t* data, size_t size, size_t at, const UnitStart& start) {
    return at + start.length <= size && std::memcmp(data + at, start.bytes, start.length) == 0;
}

// Where the unit starting at `from` ends: at the next unit start after its own.
size_t nextUnit(const uint8_t* data, size_t size, size_t from, const UnitStart& start) {
    for (size_t i = from + start.length; i < size; ++i) {
        if (startsAt(data, size, i, start)) {
            return i;
        }
    }
    return size;
}

// The codec a stream's opening names, or 0. MPEG-4 opens with a sequence, object or VOP start
// code; any other start code is taken for H.264.
int32_t codecOfOpening(const uint8_t* data, size_t size) {
    if (startsAt(data, size, 0, kStartOfImage)) {
        return DECODER_CODEC_MJPEG;
    }
    size_t code = 0; // where the byte after the opening start code is
    if (startsAt(data, size, 0, kStartCode)) {
        code = 3;
    } else if (data[0] == 0 && startsAt(data, size, 1, kStartCode)) {
        code = 4;
    } else {
        return 0;
    }
    if (code < size && (data[code] == 0xb0 || data[code] == 0xb5 || data[code] == 0xb6)) {
        return DECODER_CODEC_MPEG4;
    }
    return DECODER_CODEC_H264;
}

DecoderInstance* openDecoder(int32_t codec) {
    DecoderInitParams params{};
    params.codec = codec;
    params.callback = dropPicture;
    return Decoder_Init(&params);
}

void decodeUnits(DecoderInstance* decoder, const uint8_t* data, size_t size,
                 const UnitStart& start) {
    size_t position = 0;
    while (position < size) {
        const size_t end = nextUnit(data, size, position, start);
        decodePacket(decoder, data + position, end - position);
        position = end;
    }
}

void decodeSizedPackets(DecoderInstance* decoder, const uint8_t* data, size_t size) {
    size_t position = 0;
    while (position < size) {
        const size_t wanted = 1 + size_t(data[position]) * 16;
        ++position;
        const size_t packetSize = wanted < size - position ? wanted : size - position;
        decodePacket(decoder, data + position, packetSize);
        position += packetSize;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    const int32_t opening = codecOfOpening(data, size);
    DecoderInstance* decoder = openDecoder(opening != 0 ? opening : 1 + data[0] % 3);
    if (decoder == nullptr) {
        return 0;
    }
    if (opening == DECODER_CODEC_MJPEG) {
        decodeUnits(decoder, data, size, kStartOfImage);
    } else if (opening != 0) {
        decodeUnits(decoder, data, size, kStartCode);
    } else {
        decodeSizedPackets(decoder, data + 1, size - 1);
    }
    Decoder_Uninit(decoder);
    return 0;
}
