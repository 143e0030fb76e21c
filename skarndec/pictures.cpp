// Pictures the caller can read. The records carry only the Y stride and no pixel format, so every
// picture handed out is 8-bit 4:2:0 with chroma strides exactly half the Y stride:
// - 4:2:0 pictures are decoded straight into buffers of that shape (the context's get_buffer2),
//   so they are handed out with no copy;
// - 4:2:2 and 4:4:4 JPEG pictures keep their Y plane where it can stay, and get 4:2:0 chroma, the
//   mean of the samples each one covers, in one buffer the instance owns;
// - pictures of any other layout (grey, 4:4:0, 4:1:1, higher bit depths) are converted to 4:2:0
//   of the same range with libswscale, into that buffer.
#include "skarndec/chroma_halving.h"
#include "skarndec/instance.h"

#include <climits>
#include <cstdint>
#include <cstring>

extern "C" {
#include <libavutil/mem.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace {

// Plane addresses and chroma strides aligned for every SIMD path of libavcodec and libswscale.
constexpr int kAlign = 64;

int alignUp(int value, int to) {
    return (value + to - 1) / to * to;
}

bool is8bit420(int format) {
    return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
}

// Bytes to allocate for `bytes` of planes: room to align the start, and padding after them.
int64_t withRoom(int64_t bytes) {
    return bytes + kAlign + AV_INPUT_BUFFER_PADDING_SIZE;
}

// The 4:2:0 shape the records describe: Y stride a multiple of 2 * kAlign, chroma half of it.
struct Shape {
    int yStride;
    int cStride;
    int64_t yBytes;
    int64_t cBytes;
    int64_t total; // with room to align the start
};

Shape shapeFor(int width, int height) {
    Shape s;
    s.yStride = alignUp(width, 2 * kAlign);
    s.cStride = s.yStride / 2;
    s.yBytes = int64_t(s.yStride) * height;
    s.cBytes = int64_t(s.cStride) * ((height + 1) / 2);
    s.total = withRoom(s.yBytes + 2 * s.cBytes);
    return s;
}

uint8_t* aligned(uint8_t* p) {
    return reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(p) + kAlign - 1) &
                                      ~uintptr_t(kAlign - 1));
}

// The JPEG-range formats are deprecated in libswscale: name the plain format and pass the range.
int plainFormat(int format, bool* fullRange) {
    switch (format) {
    case AV_PIX_FMT_YUVJ420P:
        *fullRange = true;
        return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P:
        *fullRange = true;
        return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P:
        *fullRange = true;
        return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P:
        *fullRange = true;
        return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P:
        *fullRange = true;
        return AV_PIX_FMT_YUV411P;
    default:
        return format;
    }
}

// The instance's conversion buffer, grown to hold `bytes` of planes: its aligned start, or null.
uint8_t* reserve(DecoderInstance* d, int64_t bytes) {
    const int64_t total = withRoom(bytes);
    if (total > INT_MAX) {
        return nullptr;
    }
    if (total > d->convertedCapacity) {
        av_freep(&d->converted);
        d->convertedCapacity = 0;
        d->converted = static_cast<uint8_t*>(av_malloc(size_t(total)));
        if (!d->converted) {
            return nullptr;
        }
        d->convertedCapacity = int(total);
    }
    return aligned(d->converted);
}

// JPEG's 4:2:2 and 4:4:4, whose chroma is halved here rather than by libswscale.
enum class Halving { none, rows, rowsAndColumns };

Halving halvingFor(int format) {
    switch (format) {
    case AV_PIX_FMT_YUVJ422P:
        return Halving::rows;
    case AV_PIX_FMT_YUVJ444P:
        return Halving::rowsAndColumns;
    default:
        return Halving::none;
    }
}

void copyRows(const uint8_t* from, int fromStride, uint8_t* to, int toStride, int width,
              int height) {
    for (int r = 0; r < height; ++r) {
        std::memcpy(to + ptrdiff_t(r) * toStride, from + ptrdiff_t(r) * fromStride, size_t(width));
    }
}

bool halveChroma(DecoderInstance* d, const AVFrame* f, Halving halving, PlanarView* view) {
    if (f->width <= 0 || f->height <= 0 || f->linesize[0] <= 0 || f->linesize[1] <= 0 ||
        f->linesize[2] <= 0 || !f->data[0] || !f->data[1] || !f->data[2]) {
        return false;
    }
    const int cw = (f->width + 1) / 2;
    const int ch = (f->height + 1) / 2;
    // The Y plane stays in the frame when half its stride holds a chroma row; otherwise it is
    // copied into the buffer, in the shape the 4:2:0 pictures have.
    const bool keepY = f->linesize[0] % 2 == 0 && f->linesize[0] / 2 >= cw;
    const int yStride = keepY ? f->linesize[0] : shapeFor(f->width, f->height).yStride;
    const int cStride = yStride / 2;
    const int64_t yBytes = keepY ? 0 : int64_t(yStride) * f->height;
    const int64_t cBytes = int64_t(cStride) * ch;
    uint8_t* start = reserve(d, yBytes + 2 * cBytes);
    if (!start) {
        return false;
    }
    const uint8_t* y = f->data[0];
    if (!keepY) {
        copyRows(f->data[0], f->linesize[0], start, yStride, f->width, f->height);
        y = start;
    }
    uint8_t* u = start + yBytes;
    uint8_t* v = u + cBytes;
    const int sourceWidth = halving == Halving::rows ? cw : f->width;
    const ChromaPlane inU{f->data[1], f->linesize[1], sourceWidth, f->height};
    const ChromaPlane inV{f->data[2], f->linesize[2], sourceWidth, f->height};
    if (halving == Halving::rows) {
        halveRows(inU, u, cStride);
        halveRows(inV, v, cStride);
    } else {
        halveRowsAndColumns(inU, u, cStride);
        halveRowsAndColumns(inV, v, cStride);
    }
    *view = {y, u, v, f->width, f->height, yStride};
    return true;
}

bool convert(DecoderInstance* d, const AVFrame* f, PlanarView* view) {
    if (f->width <= 0 || f->height <= 0 || f->format < 0) {
        return false;
    }
    bool full = f->color_range == AVCOL_RANGE_JPEG;
    const int source = plainFormat(f->format, &full);
    const Shape s = shapeFor(f->width, f->height);
    uint8_t* y = reserve(d, s.yBytes + 2 * s.cBytes);
    if (!y) {
        return false;
    }
    d->scaler =
        sws_getCachedContext(d->scaler, f->width, f->height, AVPixelFormat(source), f->width,
                             f->height, AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!d->scaler) {
        return false;
    }
    // Same range in and out: only the layout changes.
    const int* table = sws_getCoefficients(SWS_CS_DEFAULT);
    sws_setColorspaceDetails(d->scaler, table, full, table, full, 0, 1 << 16, 1 << 16);

    uint8_t* planes[4] = {y, y + s.yBytes, y + s.yBytes + s.cBytes, nullptr};
    const int strides[4] = {s.yStride, s.cStride, s.cStride, 0};
    if (sws_scale(d->scaler, f->data, f->linesize, 0, f->height, planes, strides) != f->height) {
        return false;
    }
    *view = {planes[0], planes[1], planes[2], f->width, f->height, s.yStride};
    return true;
}

} // namespace

int skarndecGetBuffer(AVCodecContext* context, AVFrame* frame, int flags) {
    auto* d = static_cast<DecoderInstance*>(context->opaque);
    if (!is8bit420(frame->format) || !(context->codec->capabilities & AV_CODEC_CAP_DR1)) {
        return avcodec_default_get_buffer2(context, frame, flags);
    }
    int w = frame->width;
    int h = frame->height;
    int lineAlign[AV_NUM_DATA_POINTERS];
    avcodec_align_dimensions2(context, &w, &h, lineAlign);
    const Shape s = shapeFor(w, h);
    if (s.total > INT_MAX || s.yStride % lineAlign[0] != 0 || s.cStride % lineAlign[1] != 0 ||
        s.cStride % lineAlign[2] != 0) {
        return avcodec_default_get_buffer2(context, frame, flags);
    }
    if (!d->pool || d->poolSize != int(s.total)) {
        av_buffer_pool_uninit(&d->pool); // buffers still in use are freed when released
        d->pool = av_buffer_pool_init(size_t(s.total), av_buffer_allocz);
        d->poolSize = d->pool ? int(s.total) : 0;
        if (!d->pool) {
            return AVERROR(ENOMEM);
        }
    }
    frame->buf[0] = av_buffer_pool_get(d->pool);
    if (!frame->buf[0]) {
        return AVERROR(ENOMEM);
    }
    uint8_t* y = aligned(frame->buf[0]->data);
    frame->data[0] = y;
    frame->data[1] = y + s.yBytes;
    frame->data[2] = y + s.yBytes + s.cBytes;
    frame->linesize[0] = s.yStride;
    frame->linesize[1] = s.cStride;
    frame->linesize[2] = s.cStride;
    frame->extended_data = frame->data;
    return 0;
}

bool skarndecView(DecoderInstance* d, const AVFrame* f, PlanarView* view) {
    if (is8bit420(f->format) && f->linesize[0] > 0 && f->linesize[1] * 2 == f->linesize[0] &&
        f->linesize[2] == f->linesize[1]) {
        *view = {f->data[0], f->data[1], f->data[2], f->width, f->height, f->linesize[0]};
        return true;
    }
    const Halving halving = halvingFor(f->format);
    if (halving != Halving::none) {
        return halveChroma(d, f, halving, view);
    }
    return convert(d, f, view);
}

void skarndecReleasePictures(DecoderInstance* d) {
    sws_freeContext(d->scaler);
    d->scaler = nullptr;
    av_freep(&d->converted);
    d->convertedCapacity = 0;
    av_buffer_pool_uninit(&d->pool);
    d->poolSize = 0;
}
