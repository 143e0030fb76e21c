// The four exported functions and the decoding steps they share.
//
// A decoding step: the codec's parser takes the next picture's bytes from the packet (or, at the
// packet's end, from an empty-buffer flush), and the decoder decodes them with
// avcodec_send_packet / avcodec_receive_frame. Without the parser a packet holding two access
// units yields only its first picture; with the parser alone a single-picture packet is held back
// until the next packet; the flush at each packet's end delivers every complete picture of the
// packet before the call returns. The codec context persists across packets; each packet that
// goes through the parser gets a new one (newParser). As in libavformat, and so in the ffmpeg
// command line, the parser writes what it learns of the stream (sizes, profile) into a context of
// its own, never into the decoder's.
//
// For a single-picture packet the parser hands the whole packet on at the flush. An MPEG-4 or
// JPEG packet that a quick scan proves to hold one picture (one VOP start code; one SOI, at the
// start) is therefore decoded in one step without it: the decoder gets the same bytes, and the
// parser's byte-by-byte scan and copy (2 to 4 per cent of the decoding time of these codecs)
// are saved. Every other packet, and every H.264 packet (whose parser finds start codes fast),
// goes through the parser.
//
// H.264 pictures may also arrive a slice at a time (one NAL unit per packet, as cameras fed over
// RTP deliver them). The decoder runs in chunk mode, which ends a picture once its last
// macroblock is decoded, so each picture comes out during the call that brings its last slice,
// however its slices were packed. Chunk mode alone never ends a picture whose last slice was cut
// short or lost, and then refuses every later picture but a keyframe; so where the library sees a
// new access unit begin (h264_units.h) after slices of the previous one, it first makes the
// decoder drop any picture still unfinished (endOpenPicture). A complete picture has already
// ended by then, so only an abandoned one is dropped, as a lost picture. The decoder gives a
// picture out only when it ends one, so the library takes a picture as open from the slices it
// sends until a picture comes out: a stream whose pictures all complete costs no extra step
// (while B-pictures fill the reorder queue, a picture that has ended may still count as open,
// and dropping it is then a step that does nothing).
#include "skarndec/h264_units.h"
#include "skarndec/instance.h"

#include <cstring>

extern "C" {
#include <libavutil/log.h>
#include <libavutil/mem.h>
}

#if defined(_WIN32)
#include "platform/win32.h"
#endif

namespace {

AVCodecID codecFor(int32_t selector) {
    switch (selector) {
    case DECODER_CODEC_H264:
        return AV_CODEC_ID_H264;
    case DECODER_CODEC_MPEG4:
        return AV_CODEC_ID_MPEG4;
    case DECODER_CODEC_MJPEG:
        return AV_CODEC_ID_MJPEG;
    default:
        return AV_CODEC_ID_NONE;
    }
}

// Parser calls in a row that may take no byte and give no picture before the rest of the packet
// goes to the flush.
constexpr int kMaxIdleCalls = 4;

// A parser keeps the start-code bytes it last saw across its flush, and may then place the next
// packet's first cut before the start of that packet, reading bytes before its own buffer. So a
// parser serves one packet: the one made at Decoder_Init serves the first, and a new one each
// packet after.
bool newParser(DecoderInstance* d) {
    if (!d->parserUsed) {
        d->parserUsed = true;
        return true;
    }
    av_parser_close(d->parser);
    d->parser = av_parser_init(d->codec->id);
    return d->parser != nullptr;
}

void release(DecoderInstance* d) {
    av_parser_close(d->parser);
    av_packet_free(&d->step);
    av_frame_free(&d->picture);
    avcodec_free_context(&d->context);
    avcodec_free_context(&d->parsing);
    skarndecReleasePictures(d);
    av_freep(&d->input);
    av_free(d);
}

// Where the pictures of one call go.
struct Delivery {
    DecoderOutput* output; // Decoder_Dec: the first picture ends the call
    DecoderPicture record; // Decoder_Decframe: zeroed once per call, reused for every picture
    bool done;
    int result;
};

// Hands a decoded picture over. `used` is the number of packet bytes it took.
void deliver(DecoderInstance* d, Delivery* to, const PlanarView& v, int used) {
    if (to->output) {
        DecoderOutput* o = to->output; // the first word stays the caller's
        o->y = v.y;
        o->u = v.u;
        o->v = v.v;
        o->width = v.width;
        o->height = v.height;
        o->stride = v.stride;
        o->zero = 0;
        to->result = used > 0 ? used : 1;
        to->done = true;
        return;
    }
    if (!d->callback) {
        return;
    }
    DecoderPicture& r = to->record;
    r.y = v.y;
    r.u = v.u;
    r.v = v.v;
    r.width = v.width;
    r.height = v.height;
    r.stride = v.stride;
    r.tag = d->tag;
    d->callback(d->user, &r);
}

// Receives the pictures the decoder has ready. Returns false on a decoder error.
bool receive(DecoderInstance* d, Delivery* to, int* sinceLast) {
    while (!to->done) {
        const int ret = avcodec_receive_frame(d->context, d->picture);
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF) {
            return true;
        }
        if (ret < 0) {
            return false;
        }
        d->pictureOpen = false; // it ended one, and nothing was sent after it
        PlanarView view;
        if (skarndecView(d, d->picture, &view)) {
            deliver(d, to, view, *sinceLast);
            *sinceLast = 0;
        }
    }
    return true;
}

// An access unit delimiter, zero-padded as packets must be. Never written: the decoder copies NAL
// units before it unescapes them.
const uint8_t kDelimiter[6 + AV_INPUT_BUFFER_PADDING_SIZE] = {0, 0, 0, 1, 0x09, 0xf0};

// Outside chunk mode the decoder starts every packet by dropping a picture it has not ended, then
// ends the packet's picture. A lone delimiter there drops the open picture and ends nothing
// ("no picture", an error expected and ignored). A field waiting for its pair is kept.
// Returns false on a decoder error.
bool endOpenPicture(DecoderInstance* d, Delivery* to, int* sinceLast) {
    if (!receive(d, to, sinceLast)) { // no picture may wait behind the delimiter
        return false;
    }
    if (to->done || !d->pictureOpen) { // a picture that came out ended the open one
        return true;
    }
    d->pictureOpen = false;
    d->step->data = const_cast<uint8_t*>(kDelimiter);
    d->step->size = 6;
    d->context->flags2 &= ~AV_CODEC_FLAG2_CHUNKS;
    avcodec_send_packet(d->context, d->step);
    d->context->flags2 |= AV_CODEC_FLAG2_CHUNKS;
    return true;
}

// One decoding step over one parser output. Returns false on a decoder error.
bool decode(DecoderInstance* d, Delivery* to, uint8_t* data, int size, int* sinceLast) {
    if (d->selector == DECODER_CODEC_H264) {
        const H264Chunk chunk = h264Scan(data, size);
        if (chunk.opensUnit && d->pictureOpen) {
            if (!endOpenPicture(d, to, sinceLast)) {
                return false;
            }
            if (to->done) {
                return true;
            }
        }
        d->pictureOpen = d->pictureOpen || chunk.hasSlice;
    }
    d->step->data = data;
    d->step->size = size;
    int ret = avcodec_send_packet(d->context, d->step);
    if (ret == AVERROR(EAGAIN)) {
        // A picture of an earlier step is still waiting: take it, then send again.
        if (!receive(d, to, sinceLast)) {
            return false;
        }
        if (to->done) {
            return true; // this step's bytes stay undecoded, like the rest of the packet
        }
        ret = avcodec_send_packet(d->context, d->step);
    }
    if (ret < 0) {
        return false;
    }
    return receive(d, to, sinceLast);
}

// True when the packet holds exactly one picture, by a scan that errs only towards "no".
bool singlePicture(int32_t selector, const uint8_t* p, int size) {
    const uint8_t* end = p + size;
    if (selector == DECODER_CODEC_MPEG4) { // exactly one 00 00 01 B6
        int vops = 0;
        for (const uint8_t* q = p + 2; q < end - 1; ++q) {
            q = static_cast<const uint8_t*>(std::memchr(q, 0x01, size_t(end - 1 - q)));
            if (!q) {
                break;
            }
            if (q[-1] == 0 && q[-2] == 0 && q[1] == 0xb6 && ++vops > 1) {
                return false;
            }
        }
        return vops == 1;
    }
    if (selector == DECODER_CODEC_MJPEG) { // FF D8 at the start and nowhere else
        if (size < 4 || p[0] != 0xff || p[1] != 0xd8) {
            return false;
        }
        for (const uint8_t* q = p + 2; q < end - 1; ++q) {
            q = static_cast<const uint8_t*>(std::memchr(q, 0xff, size_t(end - 1 - q)));
            if (!q) {
                break;
            }
            if (q[1] == 0xd8) {
                return false;
            }
        }
        return true;
    }
    return false;
}

// Runs the decoding steps over one packet.
void run(DecoderInstance* d, const DecoderPacket* packet, Delivery* to) {
    const int size = packet->size;
    if (size <= 0 || !packet->data) {
        return;
    }
    // The parser and the decoder may read up to AV_INPUT_BUFFER_PADDING_SIZE bytes past their
    // input: they read the packet from the instance's zero-padded copy, never the caller's bytes.
    av_fast_padded_malloc(&d->input, &d->inputCapacity, size_t(size));
    if (!d->input) {
        d->inputCapacity = 0;
        return;
    }
    std::memcpy(d->input, packet->data, size_t(size));

    if (singlePicture(d->selector, d->input, size)) {
        int whole = size;
        if (!decode(d, to, d->input, size, &whole)) {
            to->result = 0; // a negative decoder result ends the call with 0
        }
        return;
    }

    if (!newParser(d)) {
        return;
    }
    const uint8_t* pos = d->input;
    int remain = size;
    int sinceLast = 0; // packet bytes the parser took since the previous picture
    int idle = 0;
    bool flushed = false;
    while (!flushed && !to->done) {
        uint8_t* out = nullptr;
        int outSize = 0;
        if (remain > 0) {
            int used = av_parser_parse2(d->parser, d->parsing, &out, &outSize, pos, remain,
                                        AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
            used = used < 0 ? 0 : (used > remain ? remain : used);
            pos += used;
            remain -= used;
            sinceLast += used;
            if (used == 0 && outSize <= 0 && ++idle >= kMaxIdleCalls) {
                remain = 0; // what is left goes to the flush
            } else if (used > 0 || outSize > 0) {
                idle = 0;
            }
        } else {
            av_parser_parse2(d->parser, d->parsing, &out, &outSize, nullptr, 0, AV_NOPTS_VALUE,
                             AV_NOPTS_VALUE, 0);
            flushed = true;
        }
        if (outSize > 0 && !decode(d, to, out, outSize, &sinceLast)) {
            to->done = true;
            to->result = 0; // a negative decoder result ends the call with 0
        }
    }
    // A call that ended early drops what the parser still held, undecoded, with the parser.
}

} // namespace

extern "C" {

// The library's FFmpeg is its private copy, which no host links: on Windows the DLLs beside it,
// built with a suffix of their own; on Linux a static build inside it, its symbols hidden. So
// that copy's process-wide log level is the library's: silent from load on. A level rather than a
// callback of ours, so nothing points into the library once it is unloaded. A program that links
// the same copy (skarndecode --verbose) raises the level again after loading.
static void quietFromLoad() {
    av_log_set_level(AV_LOG_QUIET);
}

#if defined(_WIN32)
BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        quietFromLoad();
    }
    return TRUE;
}
#else
__attribute__((constructor)) static void quietAtLoad() {
    quietFromLoad();
}
#endif

SKARNDEC_API DecoderInstance* Decoder_Init(const DecoderInitParams* params) {
    if (!params) {
        return nullptr;
    }
    const AVCodecID id = codecFor(params->codec);
    if (id == AV_CODEC_ID_NONE) {
        return nullptr;
    }
    auto* d = static_cast<DecoderInstance*>(av_mallocz(sizeof(DecoderInstance)));
    if (!d) {
        return nullptr;
    }
    d->codec = avcodec_find_decoder(id);
    d->context = d->codec ? avcodec_alloc_context3(d->codec) : nullptr;
    d->picture = av_frame_alloc();
    d->step = av_packet_alloc();
    d->parser = av_parser_init(id);
    d->parsing = d->codec ? avcodec_alloc_context3(d->codec) : nullptr;
    if (!d->context || !d->picture || !d->step || !d->parser || !d->parsing) {
        release(d);
        return nullptr;
    }
    d->user = params->user;
    d->callback = params->callback;
    d->tag = params->tag;
    d->selector = params->codec;

    AVCodecContext* c = d->context;
    c->pix_fmt = AV_PIX_FMT_YUV420P; // a hint only: the decoded format is examined per picture
    c->thread_count = 1;             // frame threads would hold pictures past the call
    c->thread_type = 0;              // nor asked for (libavcodec warns of them beside get_buffer2)
    c->opaque = d;
    c->get_buffer2 = skarndecGetBuffer;
    if (id == AV_CODEC_ID_H264) {
        c->flags2 |= AV_CODEC_FLAG2_CHUNKS; // a packet may hold part of a picture
    }
    if (avcodec_open2(c, d->codec, nullptr) < 0) {
        release(d);
        return nullptr;
    }
    return d;
}

SKARNDEC_API int Decoder_Decframe(DecoderInstance* decoder, const DecoderPacket* packet) {
    if (!decoder || !packet) {
        return 0;
    }
    Delivery to{};
    run(decoder, packet, &to);
    return 0;
}

SKARNDEC_API int Decoder_Dec(DecoderInstance* decoder, const DecoderPacket* packet,
                             DecoderOutput* output) {
    if (!decoder || !packet || !output) {
        return 0;
    }
    Delivery to{};
    to.output = output;
    run(decoder, packet, &to);
    return to.result;
}

SKARNDEC_API int Decoder_Uninit(DecoderInstance* decoder) {
    if (decoder) {
        release(decoder);
    }
    return 0;
}

} // extern "C"
