/*
 * Turns decoded 4:2:0 pictures into MD5 sums, framemd5 text or YUV4MPEG2 frames on a stdio stream
 * the caller supplies. PictureOut::picture takes one picture at a time: it hashes if needed,
 * writes in the form its kind selects, then counts it. Planes are hashed and written row by row,
 * so stride padding stays out of the output. An error is kept in error_ and makes later calls
 * return at once, so callers check error() as they go.
 */
#include "tools/picture_out.h"

#include "text/byte_text.h"

extern "C" {
#include <libavutil/md5.h>
#include <libavutil/mem.h>
}

namespace skarndec_tools {

namespace {

// Offsets are computed in size_t so that row times stride cannot overflow int.
void md5Rows(AVMD5* md5, const uint8_t* rows, int bytesPerRow, int rowCount, int stride) {
    for (int r = 0; r < rowCount; ++r) {
        av_md5_update(md5, rows + size_t(r) * size_t(stride), size_t(bytesPerRow));
    }
}

} // namespace

std::string planesMd5(AVMD5* md5, const uint8_t* y, int yStride, const uint8_t* u, int uStride,
                      const uint8_t* v, int vStride, int width, int height, int* bytes) {
    // Chroma sizes round up so that an odd edge keeps its samples: a 5x3 picture has 3x2 chroma
    // planes and 15 + 2 * 6 = 27 bytes.
    const int cw = (width + 1) / 2;
    const int ch = (height + 1) / 2;
    av_md5_init(md5);
    md5Rows(md5, y, width, height, yStride);
    md5Rows(md5, u, cw, ch, uStride);
    md5Rows(md5, v, cw, ch, vStride);
    uint8_t sum[16];
    av_md5_final(md5, sum);
    if (bytes) {
        *bytes = width * height + 2 * cw * ch;
    }
    return hexBytes(sum, sizeof(sum), "");
}

std::string pictureMd5(AVMD5* md5, const DecoderPicture& p, int* bytes) {
    return planesMd5(md5, p.y, p.stride, p.u, p.stride / 2, p.v, p.stride / 2, p.width, p.height,
                     bytes);
}

// Raw elementary streams carry no timing: as in ffmpeg, one picture is one tick of 1/25 s. The
// decoder's records carry no aspect ratio; the header names square pixels.
std::string framemd5Header(int width, int height) {
    char text[400];
    std::snprintf(text, sizeof text,
                  "#format: frame checksums\n#version: 2\n#hash: MD5\n#tb 0: 1/25\n"
                  "#media_type 0: video\n#codec_id 0: rawvideo\n#dimensions 0: %dx%d\n"
                  "#sar 0: 1/1\n#stream#, dts,        pts, duration,     size, hash\n",
                  width, height);
    return text;
}

// dts and pts are both the picture's index, and the duration is one tick.
std::string framemd5Line(int index, int bytes, const std::string& md5) {
    char text[120];
    std::snprintf(text, sizeof text, "0, %10d, %10d, %8d, %8d, %s\n", index, index, 1, bytes,
                  md5.c_str());
    return text;
}

PictureOut::PictureOut(Kind kind, Codec codec, std::FILE* out)
    : kind_(kind), codec_(codec), out_(out), md5_(av_md5_alloc()) {}

// Frees only the MD5 context; closing the stream is left to the caller.
PictureOut::~PictureOut() {
    av_free(md5_);
}

void PictureOut::write(const uint8_t* rows, int bytesPerRow, int rowCount, int stride) {
    for (int r = 0; r < rowCount; ++r) {
        if (std::fwrite(rows + size_t(r) * size_t(stride), 1, size_t(bytesPerRow), out_) !=
            size_t(bytesPerRow)) {
            error_ = "write failed";
            return;
        }
    }
}

void PictureOut::picture(const DecoderPicture& p) {
    if (!error_.empty()) {
        return;
    }
    const bool first = count_ == 0;
    if (first) {
        width_ = p.width;
        height_ = p.height;
    }
    int bytes = 0;
    std::string sum;
    // Outside framemd5 only the first picture is hashed, for firstMd5(), which spares the cost on
    // the rest.
    if (first || kind_ == Kind::framemd5) {
        sum = pictureMd5(md5_, p, &bytes);
    }
    if (first) {
        first_md5_ = sum;
    }
    switch (kind_) {
    case Kind::none:
        break;
    case Kind::framemd5:
        // The form ffmpeg -flags +bitexact -fflags +bitexact -f framemd5 prints.
        if (first) {
            std::fputs(framemd5Header(p.width, p.height).c_str(), out_);
        }
        std::fputs(framemd5Line(count_, bytes, sum).c_str(), out_);
        break;
    case Kind::y4m: {
        // The stream header states one size for the whole file, so a picture of another size is
        // refused before its FRAME marker goes out, and it is not counted.
        if (p.width != width_ || p.height != height_) {
            error_ = "the picture size changed from " + std::to_string(width_) + "x" +
                     std::to_string(height_) + " to " + std::to_string(p.width) + "x" +
                     std::to_string(p.height) + ", which a YUV4MPEG2 file cannot hold";
            return;
        }
        if (first) {
            // Chroma siting and range as ffmpeg writes them for these codecs' pictures.
            const char* siting = codec_ == Codec::mjpeg ? "C420jpeg XYSCSS=420JPEG XCOLORRANGE=FULL"
                                                        : "C420mpeg2 XYSCSS=420MPEG2";
            std::fprintf(out_, "YUV4MPEG2 W%d H%d F25:1 Ip A1:1 %s\n", p.width, p.height, siting);
        }
        std::fputs("FRAME\n", out_);
        const int cw = (p.width + 1) / 2;
        const int ch = (p.height + 1) / 2;
        write(p.y, p.width, p.height, p.stride);
        write(p.u, cw, ch, p.stride / 2);
        write(p.v, cw, ch, p.stride / 2);
        break;
    }
    }
    // Catches failures of the unchecked fputs and fprintf calls above, since stdio keeps the error
    // flag set.
    if (kind_ != Kind::none && std::ferror(out_)) {
        error_ = "write failed";
    }
    // Counted last, so the first framemd5 line has index 0.
    ++count_;
}

} // namespace skarndec_tools
