// The decoder library inside a host that uses libavcodec itself (this program, which links its
// own FFmpeg): the library's libavcodec is its own, so nothing it says reaches the console, and
// the host's log level and callback stay as the host set them.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "skarndec/skarndec.h"
#include "tests/skarndec/reference.h"
#include "tools/es_split.h"

extern "C" {
#include <libavutil/log.h>
}

using namespace skarndec_tools;

namespace {

const std::string kH264 = std::string(SKARNDEC_FIXTURES) + "/h264.h264";

// What reached file descriptors 1 and 2 while `run` ran.
std::string consoleDuring(const std::function<void()>& run) {
    std::FILE* capture = std::tmpfile();
    if (!capture) {
        ADD_FAILURE() << "no temporary file";
        return "";
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = dup(1);
    const int savedErr = dup(2);
    dup2(fileno(capture), 1);
    dup2(fileno(capture), 2);
    run();
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(savedOut);
    close(savedErr);
    std::string written;
    std::rewind(capture);
    for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture)) {
        written += char(c);
    }
    std::fclose(capture);
    return written;
}

// The H.264 fixture through the library as Motion JPEG, a packet per JPEG marker run: the
// decoder complains of every packet, the case that once printed.
void decodeH264AsMjpeg() {
    const std::vector<uint8_t> bytes = reference::readFile(kH264);
    ASSERT_FALSE(bytes.empty());
    const DecoderInitParams params{1, DECODER_CODEC_MJPEG, nullptr, 0};
    DecoderInstance* decoder = Decoder_Init(&params);
    ASSERT_NE(decoder, nullptr);
    for (const Span& span : splitPictures(Codec::mjpeg, bytes.data(), bytes.size())) {
        const DecoderPacket packet{bytes.data() + span.offset, int32_t(span.size)};
        Decoder_Decframe(decoder, &packet);
    }
    Decoder_Uninit(decoder);
}

std::vector<std::string> hostMessages;

void recordHostMessage(void*, int level, const char* format, va_list arguments) {
    if (level > av_log_get_level()) {
        return;
    }
    char line[512];
    std::vsnprintf(line, sizeof line, format, arguments);
    hostMessages.push_back(line);
}

TEST(SkarndecInHost, DefaultLogStateStaysTheHostsAndTheConsoleSilent) {
    ASSERT_EQ(av_log_get_level(), AV_LOG_INFO); // libavutil's default, the library loaded

    EXPECT_EQ(consoleDuring(decodeH264AsMjpeg), "");
    EXPECT_EQ(av_log_get_level(), AV_LOG_INFO);
    // The host's own messages still go to its console, through libavutil's own callback.
    EXPECT_EQ(consoleDuring([] { av_log(nullptr, AV_LOG_ERROR, "host speaks\n"); }),
              "host speaks\n");
}

TEST(SkarndecInHost, HostCallbackHearsOnlyTheHost) {
    hostMessages.clear();
    av_log_set_callback(recordHostMessage);

    EXPECT_EQ(consoleDuring(decodeH264AsMjpeg), "");
    EXPECT_TRUE(hostMessages.empty()) << (hostMessages.empty() ? "" : hostMessages.front());
    // The same bytes through the host's own libavcodec do make it speak, to the host's callback.
    EXPECT_EQ(consoleDuring([] { reference::decodeFile(kH264, DECODER_CODEC_MJPEG); }), "");
    EXPECT_FALSE(hostMessages.empty());

    av_log_set_callback(av_log_default_callback);
}

} // namespace
