// reference_decode FILE CODEC: prints libavcodec's own decode of a whole 4:2:0 stream in the
// framemd5 form of `skarndecode --framemd5`, from this build (so 32-bit on linux-i686).
#include "tests/skarndec/reference.h"
#include "tools/picture_out.h"

#include <cstdio>
#include <cstdlib>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
#if defined(_WIN32)
    _setmode(_fileno(stdout), _O_BINARY); // pictures and checksum lines are bytes: no CRLF
#endif
    if (argc != 3) {
        std::fprintf(stderr, "usage: reference_decode FILE CODEC(1-3)\n");
        return 2;
    }
    const auto pictures = reference::decodeFile(argv[1], std::atoi(argv[2]));
    if (pictures.empty()) {
        std::fprintf(stderr, "reference_decode: no picture from %s\n", argv[1]);
        return 1;
    }
    const int w = pictures.front().width;
    const int h = pictures.front().height;
    std::fputs(skarndec_tools::framemd5Header(w, h).c_str(), stdout);
    int index = 0;
    for (const auto& p : pictures) {
        if (p.md5Yuv420.empty()) {
            std::fprintf(stderr, "reference_decode: picture %d is not 8-bit 4:2:0\n", index);
            return 1;
        }
        const int bytes = p.width * p.height + 2 * ((p.width + 1) / 2) * ((p.height + 1) / 2);
        std::fputs(skarndec_tools::framemd5Line(index++, bytes, p.md5Yuv420).c_str(), stdout);
    }
    return 0;
}
