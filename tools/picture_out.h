// Where the decoder tool writes its pictures: YUV4MPEG2 video, framemd5 lines, or nothing.
#pragma once

#include "skarndec/skarndec.h"
#include "tools/es_split.h"

#include <cstdio>
#include <string>

struct AVMD5;

namespace skarndec_tools {

// The MD5 of a 4:2:0 picture's planes without stride padding, as `ffmpeg -f framemd5` hashes a
// yuv420p (or yuvj420p) picture; `bytes` is its packed size.
std::string planesMd5(AVMD5* md5, const uint8_t* y, int yStride, const uint8_t* u, int uStride,
                      const uint8_t* v, int vStride, int width, int height, int* bytes);
// The same for a decoder picture, whose chroma strides are half its Y stride.
std::string pictureMd5(AVMD5* md5, const DecoderPicture& p, int* bytes);
// One framemd5 picture line, and the header before the first (ffmpeg's bitexact form).
std::string framemd5Header(int width, int height);
std::string framemd5Line(int index, int bytes, const std::string& md5);

class PictureOut {
public:
    enum class Kind { y4m, framemd5, none };

    PictureOut(Kind kind, Codec codec, std::FILE* out);
    ~PictureOut();
    PictureOut(const PictureOut&) = delete;
    PictureOut& operator=(const PictureOut&) = delete;

    void picture(const DecoderPicture& p);

    int pictures() const { return count_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& firstMd5() const { return first_md5_; }
    // The first failure (a write error, a change of size in a y4m file), or empty.
    const std::string& error() const { return error_; }

private:
    void write(const uint8_t* rows, int bytesPerRow, int rowCount, int stride);

    Kind kind_;
    Codec codec_;
    std::FILE* out_;
    AVMD5* md5_;
    int count_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::string first_md5_;
    std::string error_;
};

} // namespace skarndec_tools
