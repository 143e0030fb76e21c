/* skarndec: decodes H.264, MPEG-4 Part 2 and Motion JPEG packets into planar YUV 4:2:0 pictures.
 *
 * Four functions with C linkage, exported under their plain names, and four records passed by
 * pointer. The caller owns every record it passes.
 *
 * Record layout. Every record is little-endian with 32-bit fields. On 32-bit builds each record
 * has exactly its listed layout (16, 8, 36 and 32 bytes). On 64-bit builds the address fields
 * (the callback, the user value, the packet and plane addresses) are pointer-sized and the
 * compiler aligns them naturally; every other field stays 32 bits wide. The static_asserts at the
 * end of this file pin both layouts.
 *
 * Ownership. The plane addresses a picture record carries belong to the decoder instance and are
 * read-only: they stay valid until the next decode call on the same instance or Decoder_Uninit,
 * so a caller copies what it keeps.
 *
 * Pictures. Every picture is 8-bit planar 4:2:0: Y, then Cb, then Cr. Each chroma plane has
 * (width + 1) / 2 samples in (height + 1) / 2 lines, and its line stride is exactly half the Y
 * stride the record carries. A stream that decodes to another layout (a 4:2:2 or 4:4:4 JPEG, a
 * higher bit depth) is converted to 4:2:0 of the same range. Full-range (JPEG) pictures stay full
 * range.
 *
 * Threads. An instance is used by one thread at a time; separate instances are independent. The
 * callback runs on the thread that called Decoder_Decframe, before that call returns.
 */
#ifndef SKARNDEC_H
#define SKARNDEC_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#if defined(SKARNDEC_BUILD)
#define SKARNDEC_API __declspec(dllexport)
#else
#define SKARNDEC_API __declspec(dllimport)
#endif
#else
#define SKARNDEC_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Codec selectors of DecoderInitParams.codec. */
enum {
    DECODER_CODEC_H264 = 1,
    DECODER_CODEC_MPEG4 = 2, /* MPEG-4 Part 2 */
    DECODER_CODEC_MJPEG = 3
};

typedef struct DecoderPicture DecoderPicture;

/* Called once for every decoded picture, with the user value of DecoderInitParams. The record
 * and the planes it points to are valid until the callback returns. */
typedef void (*DecoderPictureCallback)(uintptr_t user, const DecoderPicture* picture);

/* Read by Decoder_Init. */
typedef struct DecoderInitParams {
    uint32_t tag;                    /* copied into every DecoderPicture */
    int32_t codec;                   /* DECODER_CODEC_H264, _MPEG4 or _MJPEG */
    DecoderPictureCallback callback; /* may be null: pictures are then dropped */
    uintptr_t user;                  /* passed unchanged as the callback's first argument */
} DecoderInitParams;

/* Read by both decode functions: one packet of compressed bytes, as a camera hands it over.
 * Only `size` bytes from `data` are read. */
typedef struct DecoderPacket {
    const uint8_t* data;
    int32_t size; /* 0 or less: nothing to decode */
} DecoderPacket;

/* Built by Decoder_Decframe for each picture and handed to the callback. */
struct DecoderPicture {
    const uint8_t* y; /* luma plane */
    const uint8_t* u; /* Cb plane, stride / 2 bytes a line */
    const uint8_t* v; /* Cr plane, stride / 2 bytes a line */
    int32_t width;
    int32_t height;
    int32_t stride; /* Y line stride in bytes */
    uint32_t zero1; /* always 0 */
    uint32_t zero2; /* always 0 */
    uint32_t tag;   /* the tag of DecoderInitParams */
};

/* Filled by Decoder_Dec. The first word belongs to the caller and is never written. */
typedef struct DecoderOutput {
    uint32_t caller; /* not written */
    const uint8_t* y;
    const uint8_t* u; /* stride / 2 bytes a line */
    const uint8_t* v; /* stride / 2 bytes a line */
    int32_t width;
    int32_t height;
    int32_t stride; /* Y line stride in bytes */
    uint32_t zero;  /* written as 0 */
} DecoderOutput;

/* Opaque decoder instance. */
typedef struct DecoderInstance DecoderInstance;

/* Creates a decoder for params->codec. Returns null for an unknown selector, a null params
 * address, or when libavcodec cannot open the decoder. */
SKARNDEC_API DecoderInstance* Decoder_Init(const DecoderInitParams* params);

/* Decodes one packet and hands every picture it completes to the callback, in display order,
 * before returning. A packet may hold several pictures or a part of one (an H.264 packet may be
 * one NAL unit); a picture comes out during the call that brings its last slice, or later when
 * B-pictures make display order wait. Packets of one stream go to one instance in stream order.
 * Returns 0. */
SKARNDEC_API int Decoder_Decframe(DecoderInstance* decoder, const DecoderPacket* packet);

/* Decodes one packet up to its first complete picture, which it writes into *output (from the
 * second word on). Returns the number of packet bytes that picture used, or 0 when no picture
 * came out (output untouched), the bytes were rejected, or output is null (nothing decoded).
 * The rest of the packet after the first picture is not decoded. */
SKARNDEC_API int Decoder_Dec(DecoderInstance* decoder, const DecoderPacket* packet,
                             DecoderOutput* output);

/* Releases the instance and every picture it holds. Null is accepted. Returns 0. */
SKARNDEC_API int Decoder_Uninit(DecoderInstance* decoder);

#ifdef __cplusplus
} /* extern "C" */
#endif

/* The layouts, pinned. */
#ifdef __cplusplus
#define SKARNDEC_ASSERT(e) static_assert(e, #e)
#else
#define SKARNDEC_ASSERT(e) _Static_assert(e, #e)
#endif
#define SKARNDEC_AT(type, field, at32, at64)                                                       \
    SKARNDEC_ASSERT(offsetof(type, field) == (sizeof(void*) == 4 ? (at32) : (at64)))

SKARNDEC_ASSERT(sizeof(void*) == 4 || sizeof(void*) == 8);
SKARNDEC_AT(DecoderInitParams, tag, 0, 0);
SKARNDEC_AT(DecoderInitParams, codec, 4, 4);
SKARNDEC_AT(DecoderInitParams, callback, 8, 8);
SKARNDEC_AT(DecoderInitParams, user, 12, 16);
SKARNDEC_ASSERT(sizeof(DecoderInitParams) == (sizeof(void*) == 4 ? 16 : 24));

SKARNDEC_AT(DecoderPacket, data, 0, 0);
SKARNDEC_AT(DecoderPacket, size, 4, 8);
SKARNDEC_ASSERT(sizeof(DecoderPacket) == (sizeof(void*) == 4 ? 8 : 16));

SKARNDEC_AT(DecoderPicture, y, 0, 0);
SKARNDEC_AT(DecoderPicture, u, 4, 8);
SKARNDEC_AT(DecoderPicture, v, 8, 16);
SKARNDEC_AT(DecoderPicture, width, 12, 24);
SKARNDEC_AT(DecoderPicture, height, 16, 28);
SKARNDEC_AT(DecoderPicture, stride, 20, 32);
SKARNDEC_AT(DecoderPicture, zero1, 24, 36);
SKARNDEC_AT(DecoderPicture, zero2, 28, 40);
SKARNDEC_AT(DecoderPicture, tag, 32, 44);
SKARNDEC_ASSERT(sizeof(DecoderPicture) == (sizeof(void*) == 4 ? 36 : 48));

SKARNDEC_AT(DecoderOutput, caller, 0, 0);
SKARNDEC_AT(DecoderOutput, y, 4, 8);
SKARNDEC_AT(DecoderOutput, u, 8, 16);
SKARNDEC_AT(DecoderOutput, v, 12, 24);
SKARNDEC_AT(DecoderOutput, width, 16, 32);
SKARNDEC_AT(DecoderOutput, height, 20, 36);
SKARNDEC_AT(DecoderOutput, stride, 24, 40);
SKARNDEC_AT(DecoderOutput, zero, 28, 44);
SKARNDEC_ASSERT(sizeof(DecoderOutput) == (sizeof(void*) == 4 ? 32 : 48));

#undef SKARNDEC_AT
#undef SKARNDEC_ASSERT

#endif /* SKARNDEC_H */
