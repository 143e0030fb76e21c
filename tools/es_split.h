// Cuts an elementary stream into one packet per picture, the way a camera library hands frames
// over: an H.264 access unit with the parameter sets and SEI before it, an MPEG-4 VOP with the
// headers before it, one whole JPEG. Packets are contiguous and cover the whole input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace skarndec_tools {

enum class Codec { h264 = 1, mpeg4 = 2, mjpeg = 3 }; // the values are the decoder's selectors

struct Span {
    size_t offset;
    size_t size;
};

std::vector<Span> splitPictures(Codec codec, const uint8_t* data, size_t size);

// "h264", "mpeg4" or "mjpeg" (and a few common aliases).
bool codecFromName(const std::string& name, Codec* codec);
// .h264 .264 .avc .jsv; .m4v .mpg4 .cmp .xvid; .mjpeg .mjpg .jpg .jpeg
bool codecFromExtension(const std::string& path, Codec* codec);
const char* codecName(Codec codec);
const char* codecTitle(Codec codec); // "H.264", "MPEG-4 Part 2", "Motion JPEG"

} // namespace skarndec_tools
