#include "tools/es_split.h"

#include <algorithm>
#include <cctype>

#include "skarndec/h264_units.h"

namespace skarndec_tools {

namespace {

// Position of the next 00 00 01 at or after `from`, or `size`.
size_t nextStartCode(const uint8_t* d, size_t size, size_t from) {
    for (size_t i = from; i + 2 < size; ++i) {
        if (d[i + 2] > 1) {
            i += 2; // neither this byte nor the next can begin a start code
        } else if (d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1) {
            return i;
        }
    }
    return size;
}

// The packets that begin at `starts` (ascending, the first 0) and cover `size` bytes.
std::vector<Span> spansFrom(const std::vector<size_t>& starts, size_t size) {
    std::vector<Span> out;
    for (size_t i = 0; i < starts.size(); ++i) {
        const size_t end = i + 1 < starts.size() ? starts[i + 1] : size;
        out.push_back({starts[i], end - starts[i]});
    }
    return out;
}

// A packet boundary before the start code at `sc`: the zero of a four-byte start code goes with
// the unit it introduces.
size_t boundaryBefore(const uint8_t* d, size_t sc, size_t floor) {
    return (sc > floor && d[sc - 1] == 0) ? sc - 1 : sc;
}

// Access units, cut where the decoder sees one begin (h264_units.h): at a unit that may open
// one, once a slice has come since the last cut.
std::vector<Span> splitH264(const uint8_t* d, size_t size) {
    // All the rule reads of a unit: its start code, its header and the byte after it.
    constexpr size_t kUnitHead = 5;
    std::vector<size_t> starts{0};
    bool hasSlice = false;
    for (size_t sc = nextStartCode(d, size, 0); sc < size; sc = nextStartCode(d, size, sc + 3)) {
        if (sc + 3 >= size) {
            break;
        }
        const H264Chunk unit = h264Scan(d + sc, int(std::min(size - sc, kUnitHead)));
        if (hasSlice && unit.opensUnit) {
            starts.push_back(boundaryBefore(d, sc, starts.back()));
            hasSlice = false;
        }
        hasSlice = hasSlice || unit.hasSlice;
    }
    return spansFrom(starts, size);
}

// VOPs: the headers before a VOP (VOS, VO, VOL, GOV, user data) go with it.
std::vector<Span> splitMpeg4(const uint8_t* d, size_t size) {
    constexpr int kVop = 0xb6;
    constexpr int kEndOfSequence = 0xb1;
    std::vector<size_t> starts{0};
    bool hasVop = false;
    for (size_t sc = nextStartCode(d, size, 0); sc < size; sc = nextStartCode(d, size, sc + 3)) {
        if (sc + 3 >= size) {
            break;
        }
        const int code = d[sc + 3];
        if (hasVop && code != kEndOfSequence) {
            starts.push_back(boundaryBefore(d, sc, starts.back()));
            hasVop = false;
        }
        hasVop = hasVop || code == kVop;
    }
    return spansFrom(starts, size);
}

// The end of the JPEG whose SOI is at `soi`: the byte after its EOI, or `size` if cut short.
// Segments are skipped by their length, so an embedded thumbnail does not end the picture.
size_t jpegEnd(const uint8_t* d, size_t size, size_t soi) {
    size_t i = soi + 2;
    while (i + 1 < size) {
        if (d[i] != 0xff) {
            return size; // not a marker where one belongs
        }
        const int m = d[i + 1];
        if (m == 0xff) {
            ++i; // fill byte
            continue;
        }
        if (m == 0xd9) {
            return i + 2;
        }
        if ((m >= 0xd0 && m <= 0xd7) || m == 0x01 || m == 0xd8) {
            i += 2;
            continue;
        }
        if (i + 3 >= size) {
            return size;
        }
        const size_t length = size_t(d[i + 2]) << 8 | d[i + 3];
        i += 2 + length;
        if (m == 0xda) { // entropy-coded data up to the next marker that is not a restart
            while (i + 1 < size &&
                   !(d[i] == 0xff && d[i + 1] != 0 && !(d[i + 1] >= 0xd0 && d[i + 1] <= 0xd7))) {
                ++i;
            }
        }
    }
    return size;
}

size_t findSoi(const uint8_t* d, size_t size, size_t from) {
    for (size_t i = from; i + 1 < size; ++i) {
        if (d[i] == 0xff && d[i + 1] == 0xd8) {
            return i;
        }
    }
    return size;
}

std::vector<Span> splitMjpeg(const uint8_t* d, size_t size) {
    std::vector<size_t> starts{0};
    size_t soi = findSoi(d, size, 0);
    while (soi < size) {
        const size_t end = jpegEnd(d, size, soi);
        const size_t next = findSoi(d, size, end);
        if (next < size) {
            starts.push_back(next);
        }
        soi = next;
    }
    return spansFrom(starts, size);
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

} // namespace

std::vector<Span> splitPictures(Codec codec, const uint8_t* data, size_t size) {
    if (size == 0) {
        return {};
    }
    switch (codec) {
    case Codec::h264:
        return splitH264(data, size);
    case Codec::mpeg4:
        return splitMpeg4(data, size);
    case Codec::mjpeg:
        return splitMjpeg(data, size);
    }
    return {};
}

bool codecFromName(const std::string& name, Codec* codec) {
    const std::string n = lower(name);
    if (n == "h264" || n == "avc" || n == "h.264") {
        *codec = Codec::h264;
    } else if (n == "mpeg4" || n == "m4v" || n == "mpeg-4") {
        *codec = Codec::mpeg4;
    } else if (n == "mjpeg" || n == "jpeg" || n == "mjpg") {
        *codec = Codec::mjpeg;
    } else {
        return false;
    }
    return true;
}

bool codecFromExtension(const std::string& path, Codec* codec) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return false;
    }
    const std::string ext = lower(path.substr(dot + 1));
    if (ext == "h264" || ext == "264" || ext == "avc" || ext == "jsv" || ext == "h26l") {
        *codec = Codec::h264;
    } else if (ext == "m4v" || ext == "mpg4" || ext == "cmp" || ext == "xvid") {
        *codec = Codec::mpeg4;
    } else if (ext == "mjpeg" || ext == "mjpg" || ext == "jpg" || ext == "jpeg") {
        *codec = Codec::mjpeg;
    } else {
        return false;
    }
    return true;
}

const char* codecName(Codec codec) {
    switch (codec) {
    case Codec::h264:
        return "h264";
    case Codec::mpeg4:
        return "mpeg4";
    case Codec::mjpeg:
        return "mjpeg";
    }
    return "?";
}

const char* codecTitle(Codec codec) {
    switch (codec) {
    case Codec::h264:
        return "H.264";
    case Codec::mpeg4:
        return "MPEG-4 Part 2";
    case Codec::mjpeg:
        return "Motion JPEG";
    }
    return "?";
}

} // namespace skarndec_tools
