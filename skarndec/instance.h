// The private decoder instance, and the two concerns it is split into: the decoding steps
// (decoder.cpp) and the pictures the caller can read (pictures.cpp).
#pragma once

#include "skarndec/skarndec.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
}

struct SwsContext;

// One picture as the records describe it: 8-bit 4:2:0, chroma stride half the Y stride.
struct PlanarView {
    const uint8_t* y;
    const uint8_t* u;
    const uint8_t* v;
    int width;
    int height;
    int stride;
};

// One av_mallocz allocation. The first seven fields are the original library's instance; the
// rest is what delivering every picture, readable, from padded input needs. Everything here is
// made at Decoder_Init or grows on demand (input, pool, converted); once warm, only the parser is
// allocated again, once for each packet that needs one.
struct DecoderInstance {
    const AVCodec* codec;
    AVCodecContext* context;
    AVFrame* picture;
    uintptr_t user;
    DecoderPictureCallback callback;
    uint32_t tag;
    int32_t selector;

    AVCodecParserContext* parser; // cuts a packet into pictures; one packet's only
    bool parserUsed;              // the parser has cut a packet: the next one needs a new parser
    AVCodecContext* parsing;      // the parser's own context: it writes stream fields into it
    AVPacket* step;               // one parser output at a time, not reference-counted
    bool pictureOpen;             // H.264: slices went in since the decoder last gave a picture

    uint8_t* input;         // the caller's packet, copied, with zeroed padding after it
    unsigned inputCapacity; // for av_fast_padded_malloc

    AVBufferPool* pool; // picture buffers for 4:2:0 output, handed out by get_buffer2
    int poolSize;       // bytes of one pool buffer

    SwsContext* scaler;    // converts other layouts to 4:2:0
    uint8_t* converted;    // the converted picture, owned by the instance
    int convertedCapacity; // bytes allocated at `converted`
};

// pictures.cpp
int skarndecGetBuffer(AVCodecContext* context, AVFrame* frame, int flags);
// Describes the frame as a 4:2:0 picture, converting it into the instance's own buffer when its
// layout is any other. Returns false when the frame cannot be described or converted.
bool skarndecView(DecoderInstance* d, const AVFrame* frame, PlanarView* view);
void skarndecReleasePictures(DecoderInstance* d);
