// libavcodec's own decode of a whole elementary stream, without the skarndec library: the
// codec's parser over the whole file, send/receive, and a drain at the end. The decoder's tests
// compare against it where the ffmpeg command line is no oracle (32-bit MPEG-4) or where they
// need the pictures themselves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace reference {

struct Picture {
    int width = 0;
    int height = 0;
    int format = -1;        // AVPixelFormat of the decoded picture
    std::string md5Yuv420;  // framemd5 hash of its planes, when it is 8-bit 4:2:0
    std::vector<uint8_t> y; // the planes, packed (no stride padding), in the decoded layout
    std::vector<uint8_t> u;
    std::vector<uint8_t> v;
    int chromaWidth = 0;
    int chromaHeight = 0;
};

// codec: 1 H.264, 2 MPEG-4 Part 2, 3 Motion JPEG. Empty on any failure.
std::vector<Picture> decodeFile(const std::string& path, int codec);

std::vector<uint8_t> readFile(const std::string& path);

} // namespace reference
