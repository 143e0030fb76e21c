// skarndecode: decodes an H.264, MPEG-4 Part 2 or Motion JPEG elementary stream through the
// skarndec library, one packet per picture as a camera library hands them over, and writes
// YUV4MPEG2 video, framemd5 lines, a contact sheet, or a one-line summary per file.
#include "skarndec/skarndec.h"
#include "tools/contact_sheet.h"
#include "tools/es_split.h"
#include "tools/picture_out.h"

#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/log.h>
}

#include <unistd.h>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

using namespace skarndec_tools;

namespace {

// --help prints this text, and usageError points to it. The options and exit statuses are restated
// here by hand, so a change to main's option loop or return values needs the same change here.
const char kUsage[] =
    "usage: skarndecode [options] INPUT\n"
    "       skarndecode --summary INPUT...\n"
    "\n"
    "Decodes an elementary stream (H.264 Annex B, MPEG-4 Part 2 or Motion JPEG) through the\n"
    "skarndec library, one packet per picture, and writes YUV4MPEG2 video (playable by ffplay\n"
    "and mpv). INPUT may be - for standard input.\n"
    "\n"
    "options:\n"
    "  -c, --codec NAME   h264, mpeg4 or mjpeg (default: from the file's extension:\n"
    "                     .h264 .264 .avc, .m4v .mpg4 .cmp, .mjpeg .mjpg .jpg)\n"
    "  -o, --output FILE  where to write (default: standard output; - is standard output)\n"
    "      --framemd5     write one MD5 line per picture instead of video, in the form\n"
    "                     ffmpeg -flags +bitexact -fflags +bitexact -f framemd5 prints for\n"
    "                     -pix_fmt yuv420p (yuvj420p for full-range JPEG)\n"
    "      --null         decode only and write nothing\n"
    "      --summary      print one line per INPUT: codec, pictures, size and the first\n"
    "                     picture's MD5\n"
    "      --contact-sheet FILE.png\n"
    "                     write a grid of thumbnails of the stream's pictures as a PNG\n"
    "                     instead of video (at most 16, evenly spaced, 4 to a row)\n"
    "      --verbose      show libavcodec's own messages about the stream (hidden otherwise)\n"
    "  -h, --help         show this help\n"
    "\n"
    "Exit status: 0 on success, 1 when an input cannot be read or yields no picture, 2 on a\n"
    "usage error. A progress line goes to standard error when it is a terminal.\n";

// Filled by main's option loop and checked there once the loop ends. An empty codecName means the
// codec comes from each path's extension. With none of framemd5, null, summary or contactSheet
// set, the output is YUV4MPEG2 video.
struct Options {
    std::vector<std::string> inputs;
    std::string output = "-";
    std::string codecName;
    bool framemd5 = false;
    bool null = false;
    bool summary = false;
    bool verbose = false;
    std::string contactSheet; // the PNG to write, or empty
};

// Returns 2 for main to pass on as the exit status, which keeps usage mistakes apart from the 1 of
// a failed input.
int usageError(const std::string& message) {
    std::fprintf(stderr, "skarndecode: %s\nTry 'skarndecode --help'.\n", message.c_str());
    return 2;
}

// Appends the whole input to `bytes`, reading in 64 KiB chunks until fread returns nothing. It
// asks for no size up front, so pipes work as well as files.
bool readAll(const std::string& path, std::vector<uint8_t>* bytes, std::string* error) {
    std::FILE* f = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
    if (!f) {
        *error = std::strerror(errno);
        return false;
    }
    uint8_t chunk[1 << 16];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        bytes->insert(bytes->end(), chunk, chunk + n);
    }
    // fread returns 0 both at the end and on an error; ferror tells them apart. The errno text is
    // taken before fclose, which may change errno.
    const bool failed = std::ferror(f);
    if (failed) {
        *error = std::strerror(errno);
    }
    if (f != stdin) {
        std::fclose(f);
    }
    return !failed;
}

// `Sink` is a PictureOut or a ContactSheet.
template <typename Sink> void onPicture(uintptr_t user, const DecoderPicture* picture) {
    // `user` is the `out` address that decodeFile stored in the init params. The cast is right
    // only while onPicture is instantiated with the same Sink type as that pointer.
    reinterpret_cast<Sink*>(user)->picture(*picture);
}

// A single status line on standard error, redrawn in place. Nothing is printed unless standard
// error is a terminal, so redirected logs stay free of it.
class Progress {
public:
    explicit Progress(const std::string& name) : name_(name), on_(isatty(STDERR_FILENO) == 1) {}

    void update(int pictures, size_t done, size_t total) {
        if (!on_) {
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        // The first update prints at once, before last_ holds a time; later ones are at least 200
        // ms apart, which limits terminal writes.
        if (shown_ && now - last_ < std::chrono::milliseconds(200)) {
            return;
        }
        last_ = now;
        shown_ = true;
        // The carriage return redraws over the previous text. With 300 of 1200 bytes done it shows
        // 25%; a zero total shows 100% and avoids a division by zero.
        std::fprintf(stderr, "\r%s: %d pictures, %3d%%", name_.c_str(), pictures,
                     total ? int(done * 100 / total) : 100);
        std::fflush(stderr);
    }

    // Erases the line so that the next message starts on an empty one; if nothing was shown, no
    // escape codes are sent.
    void finish() {
        if (shown_) {
            std::fputs("\r\033[K", stderr);
        }
    }

private:
    std::string name_;
    bool on_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point last_;
};

// Decodes one input into `out`. Returns an empty string or the reason it failed.
template <typename Sink> std::string decodeFile(const std::string& path, Codec codec, Sink* out) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!readAll(path, &bytes, &error)) {
        return "cannot read " + path + ": " + error;
    }
    if (bytes.empty()) {
        return path + " is empty";
    }
    // The decoder gets the codec's enum value, the callback and the address of `out`, so `out` has
    // to stay alive until Decoder_Uninit.
    const DecoderInitParams params{0x736b6400, int32_t(codec), onPicture<Sink>,
                                   reinterpret_cast<uintptr_t>(out)};
    DecoderInstance* decoder = Decoder_Init(&params);
    if (!decoder) {
        return std::string("cannot open the ") + codecTitle(codec) + " decoder";
    }
    Progress progress(path);
    // Spans are offsets into `bytes`, which therefore must not change while packets are fed.
    const std::vector<Span> packets = splitPictures(codec, bytes.data(), bytes.size());
    for (const Span& s : packets) {
        // The packet takes its size as an int32_t, so a larger span would not survive the cast
        // below.
        if (s.size > size_t(INT32_MAX)) {
            Decoder_Uninit(decoder);
            return path + ": a packet of " + std::to_string(s.size) + " bytes is too large";
        }
        const DecoderPacket packet{bytes.data() + s.offset, int32_t(s.size)};
        Decoder_Decframe(decoder, &packet);
        // Pictures reach `out` through the callback, so a failure there shows only in its error().
        // Stopping here spares decoding the rest.
        if (!out->error().empty()) {
            break;
        }
        progress.update(out->pictures(), s.offset + s.size, bytes.size());
    }
    progress.finish();
    Decoder_Uninit(decoder);
    if (!out->error().empty()) {
        return path + ": " + out->error();
    }
    if (out->pictures() == 0) {
        return path + ": no picture decoded (is it a " + codecTitle(codec) + " stream?)";
    }
    return {};
}

// With --codec given, `*codec` is left untouched, so callers must first set it to the named codec,
// as main does with `named`.
bool pickCodec(const Options& o, const std::string& path, Codec* codec, std::string* error) {
    if (!o.codecName.empty()) {
        return true; // checked once, when the options were read
    }
    if (codecFromExtension(path, codec)) {
        return true;
    }
    *error = "cannot tell the codec of " + path + " from its extension; name it with --codec";
    return false;
}

// The sheet takes the place of PictureOut as decodeFile's sink. The PNG is written only after the
// decode succeeded, and the layout is read after that.
int writeContactSheet(const std::string& path, Codec codec, const std::string& sheetPath) {
    ContactSheet sheet(codec);
    std::string error = decodeFile(path, codec, &sheet);
    if (error.empty()) {
        error = sheet.writePng(sheetPath);
    }
    if (!error.empty()) {
        std::fprintf(stderr, "skarndecode: %s\n", error.c_str());
        return 1;
    }
    const SheetLayout layout = sheet.layout();
    std::printf("%s: %d thumbnails of %d pictures, %d by %d, %dx%d pixels\n", sheetPath.c_str(),
                sheet.thumbnails(), sheet.pictures(), layout.columns, layout.rows, layout.width,
                layout.height);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
    _setmode(_fileno(stdout), _O_BINARY); // pictures and checksum lines are bytes: no CRLF
#endif
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument whatever it looks like and moves i past it, so the loop does not
        // read it again as an option: after -o, even --null is a file name.
        auto value = [&](std::string* into) {
            if (i + 1 >= argc) {
                return false;
            }
            *into = argv[++i];
            return true;
        };
        if (a == "-h" || a == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == "-c" || a == "--codec") {
            if (!value(&o.codecName)) {
                return usageError(a + " needs a codec name");
            }
        } else if (a.rfind("--codec=", 0) == 0) {
            // "--codec=" is 8 characters long, so --codec=mjpeg yields mjpeg; "--output=" below
            // has 9.
            o.codecName = a.substr(8);
        } else if (a == "-o" || a == "--output") {
            if (!value(&o.output)) {
                return usageError(a + " needs a file name");
            }
        } else if (a.rfind("--output=", 0) == 0) {
            o.output = a.substr(9);
        } else if (a == "--framemd5") {
            o.framemd5 = true;
        } else if (a == "--null") {
            o.null = true;
        } else if (a == "--summary") {
            o.summary = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--contact-sheet") {
            if (!value(&o.contactSheet) || o.contactSheet.empty()) {
                return usageError(a + " needs a file name");
            }
        } else if (a.size() > 1 && a[0] == '-') {
            return usageError("unknown option " + a);
        } else {
            // A lone - lands here too, and readAll takes it as standard input.
            o.inputs.push_back(a);
        }
    }
    // libavcodec's messages are this program's to show. It shares the decoder's private FFmpeg,
    // which the decoder silenced as it loaded, so the quiet run proves the decoder quiet.
    if (o.verbose) {
        av_log_set_level(AV_LOG_INFO);
    }
    // The starting value is not a default codec: without --codec, pickCodec sets the codec from
    // the extension or fails.
    Codec named = Codec::h264;
    if (!o.codecName.empty() && !codecFromName(o.codecName, &named)) {
        return usageError("unknown codec " + o.codecName + " (h264, mpeg4 or mjpeg)");
    }
    if (o.inputs.empty()) {
        return usageError("no input file");
    }
    const bool sheet = !o.contactSheet.empty();
    if (int(o.framemd5) + int(o.null) + int(o.summary) + int(sheet) > 1) {
        return usageError("--framemd5, --null, --summary and --contact-sheet exclude one another");
    }
    if (sheet && o.output != "-") {
        return usageError("--contact-sheet names its own file: leave out -o");
    }

    if (o.summary) {
        // A bad input is reported and skipped, and the others still get their lines; status stays
        // 1 once set.
        int status = 0;
        for (const std::string& path : o.inputs) {
            Codec codec = named;
            std::string error;
            if (!pickCodec(o, path, &codec, &error)) {
                std::fprintf(stderr, "skarndecode: %s\n", error.c_str());
                status = 1;
                continue;
            }
            // Kind::none leaves standard output to the summary lines while still recording the
            // count, size and first MD5.
            PictureOut out(PictureOut::Kind::none, codec, stdout);
            error = decodeFile(path, codec, &out);
            if (!error.empty()) {
                std::fprintf(stderr, "skarndecode: %s\n", error.c_str());
                status = 1;
                continue;
            }
            const size_t slash = path.find_last_of('/');
            const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
            std::printf("  %-14s %-22s %3d pictures  %4dx%-4d  first picture md5 %s\n",
                        codecTitle(codec), name.c_str(), out.pictures(), out.width(), out.height(),
                        out.firstMd5().c_str());
        }
        return status;
    }

    if (o.inputs.size() > 1) {
        return usageError("one input file at a time (or --summary)");
    }
    const std::string& path = o.inputs.front();
    Codec codec = named;
    std::string error;
    if (!pickCodec(o, path, &codec, &error)) {
        return usageError(error);
    }
    if (sheet) {
        return writeContactSheet(path, codec, o.contactSheet);
    }
    std::FILE* f = stdout;
    // With --null no file is opened, so an existing one named by -o is not truncated.
    if (!o.null && o.output != "-") {
        f = std::fopen(o.output.c_str(), "wb");
        if (!f) {
            std::fprintf(stderr, "skarndecode: cannot write %s: %s\n", o.output.c_str(),
                         std::strerror(errno));
            return 1;
        }
    }
    if (!o.null && !o.framemd5 && f == stdout && isatty(STDOUT_FILENO)) {
        return usageError("will not write video to a terminal: name a file with -o, or use "
                          "--framemd5 or --null");
    }
    static char buffer[1 << 20]; // lives until exit flushes the stream
    // setvbuf has to come before the first output on f. With a 1 MiB buffer, a full disk may show
    // only at the flush below.
    std::setvbuf(f, buffer, _IOFBF, sizeof buffer);
    const auto kind = o.null       ? PictureOut::Kind::none
                      : o.framemd5 ? PictureOut::Kind::framemd5
                                   : PictureOut::Kind::y4m;
    int status = 0;
    {
        PictureOut out(kind, codec, f);
        error = decodeFile(path, codec, &out);
        if (!error.empty()) {
            std::fprintf(stderr, "skarndecode: %s\n", error.c_str());
            status = 1;
        } else if (isatty(STDERR_FILENO) && !o.framemd5) {
            std::fprintf(stderr, "%s: %d pictures, %dx%d\n", path.c_str(), out.pictures(),
                         out.width(), out.height());
        }
    }
    // Flushing pushes out what is still buffered, so late write errors change the exit status. A
    // named file is closed as well, and that result is tested because closing can fail too.
    if (std::fflush(f) != 0 || (f != stdout && std::fclose(f) != 0)) {
        if (status == 0) {
            std::fprintf(stderr, "skarndecode: cannot write %s: %s\n", o.output.c_str(),
                         std::strerror(errno));
        }
        status = 1;
    }
    return status;
}
