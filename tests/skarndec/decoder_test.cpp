// The decoder's behaviour at its edges, as one table, and the pictures it hands out.
//
// Every packet the decoder sees here ends at the last byte before an unmapped page, so a read
// past the packet faults on every build, not only under AddressSanitizer.
#include "skarndec/skarndec.h"
#include "tests/skarndec/reference.h"
#include "tests/support/guarded_bytes.h"
#include "tools/es_split.h"
#include "tools/picture_out.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

extern "C" {
#include <libavutil/md5.h>
#include <libavutil/mem.h>
}

using skarndec_tools::Codec;
using skarndec_tools::Span;

namespace {

const std::string kFixtures = SKARNDEC_FIXTURES;
constexpr uint32_t kTag = 0xa5c3f00d;
constexpr uint8_t kUntouched = 0xee;

// A packet whose last byte is the last one before an unmapped page.
class GuardedPacket {
public:
    explicit GuardedPacket(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

    DecoderPacket packet(int32_t size) const { return {bytes_.data(), size}; }
    int32_t size() const { return int32_t(bytes_.size()); }

private:
    GuardedBytes bytes_;
};

struct Fixture {
    std::vector<uint8_t> bytes;
    std::vector<Span> packets;

    std::vector<uint8_t> packet(size_t i) const {
        const Span& s = packets.at(i);
        return {bytes.begin() + long(s.offset), bytes.begin() + long(s.offset + s.size)};
    }
};

// One packet per NAL unit, as a camera fed over RTP hands them over: each packet runs from its
// start code (the zero of a four-byte start code included) to the next one.
std::vector<Span> splitNalUnits(const std::vector<uint8_t>& b) {
    std::vector<size_t> starts;
    for (size_t i = 0; i + 2 < b.size(); ++i) {
        if (b[i] == 0 && b[i + 1] == 0 && b[i + 2] == 1) {
            starts.push_back(
                i > 0 && b[i - 1] == 0 && (starts.empty() || starts.back() < i - 1) ? i - 1 : i);
            i += 2;
        }
    }
    if (starts.empty() || starts.front() != 0) {
        starts.insert(starts.begin(), 0);
    }
    std::vector<Span> out;
    for (size_t k = 0; k < starts.size(); ++k) {
        const size_t end = k + 1 < starts.size() ? starts[k + 1] : b.size();
        out.push_back({starts[k], end - starts[k]});
    }
    return out;
}

// How many of the access units `units` end within the first `through` bytes.
size_t unitsEndedBy(const std::vector<Span>& units, size_t through) {
    return size_t(std::count_if(units.begin(), units.end(),
                                [&](const Span& u) { return u.offset + u.size <= through; }));
}

Fixture load(const char* name, int32_t codec) {
    Fixture f;
    f.bytes = reference::readFile(kFixtures + "/" + name);
    f.packets = skarndec_tools::splitPictures(Codec(codec), f.bytes.data(), f.bytes.size());
    return f;
}

// A picture as the callback saw it: its record's bytes, and its planes read by the record's rule
// (chroma stride half the Y stride), packed.
struct Seen {
    std::array<uint8_t, sizeof(DecoderPicture)> record;
    DecoderPicture picture;
    std::string md5;
    std::vector<uint8_t> y, u, v;
};

std::vector<uint8_t> pack(const uint8_t* rows, int stride, int width, int height) {
    std::vector<uint8_t> out;
    for (int r = 0; r < height; ++r) {
        out.insert(out.end(), rows + r * stride, rows + r * stride + width);
    }
    return out;
}

Seen see(const DecoderPicture& p) {
    Seen s;
    std::memcpy(s.record.data(), &p, sizeof p);
    s.picture = p;
    AVMD5* md5 = av_md5_alloc();
    s.md5 = skarndec_tools::pictureMd5(md5, p, nullptr);
    av_free(md5);
    const int cw = (p.width + 1) / 2;
    const int ch = (p.height + 1) / 2;
    s.y = pack(p.y, p.stride, p.width, p.height);
    s.u = pack(p.u, p.stride / 2, cw, ch);
    s.v = pack(p.v, p.stride / 2, cw, ch);
    return s;
}

void onPicture(uintptr_t user, const DecoderPicture* p) {
    reinterpret_cast<std::vector<Seen>*>(user)->push_back(see(*p));
}

struct Instance {
    std::vector<Seen> seen;
    DecoderInstance* d = nullptr;

    explicit Instance(int32_t codec) {
        const DecoderInitParams params{kTag, codec, onPicture, reinterpret_cast<uintptr_t>(&seen)};
        d = Decoder_Init(&params);
    }
    ~Instance() { Decoder_Uninit(d); }
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    void decframe(const std::vector<uint8_t>& bytes) {
        GuardedPacket g(bytes);
        const DecoderPacket p = g.packet(g.size());
        EXPECT_EQ(Decoder_Decframe(d, &p), 0);
    }
};

// The 4:2:0 chroma expected from one plane of a 4:2:2 or 4:4:4 picture: each sample the mean,
// rounded half up, of the two rows (by two columns, for 4:4:4) it covers; past an odd last row or
// column, the edge sample counts again.
std::vector<uint8_t> halved(const reference::Picture& p, const std::vector<uint8_t>& plane) {
    const int cw = (p.width + 1) / 2;
    const int ch = (p.height + 1) / 2;
    const int columns = p.chromaWidth == cw ? 1 : 2; // source columns per 4:2:0 sample
    const int count = 2 * columns;
    std::vector<uint8_t> out;
    for (int r = 0; r < ch; ++r) {
        for (int c = 0; c < cw; ++c) {
            int sum = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < columns; ++dx) {
                    const int row = std::min(2 * r + dy, p.chromaHeight - 1);
                    const int column = std::min(columns * c + dx, p.chromaWidth - 1);
                    sum += plane[size_t(row) * size_t(p.chromaWidth) + size_t(column)];
                }
            }
            out.push_back(uint8_t((sum + count / 2) / count));
        }
    }
    return out;
}

// --- The table ----------------------------------------------------------------------------------

enum class Call { init, decframe, dec, decNullOutput, stream, nalStream };
enum class Bytes { none, firstPacket, firstTwoPackets, wholeFile, random, badHeader };
enum class Check {
    none,
    recordWords,    // DecoderPicture words 24 and 28 are 0, word 32 is the tag
    callerWord,     // DecoderOutput's first word keeps what the caller put there
    outputIntact,   // DecoderOutput not touched at all
    nothingDecoded, // the packet left no state: the next packet (a P picture) gives no picture
    chromaStride,   // planes read with stride / 2 equal libavcodec's own pictures
    halvedChroma,   // 4:2:2 or 4:4:4 arrives as 4:2:0: the same Y, chroma the mean it covers
};

constexpr int32_t kWholeSize = INT32_MIN; // the size of the bytes
constexpr int kFirstPictureBytes = -1;    // the split size of the first picture
constexpr int kInstance = 1;              // Decoder_Init gave an instance

struct Row {
    const char* name;
    int32_t codec;
    const char* fixture;
    Bytes bytes;
    int32_t size; // the packet's size field, or kWholeSize
    Call call;
    int result; // of the call: Decoder_Init (0 null, kInstance), Decoder_Dec, or 0
    int pictures;
    Check check;
};

const Row kRows[] = {
    // Selectors.
    {"selector_0_gives_null", 0, nullptr, Bytes::none, 0, Call::init, 0, 0, Check::none},
    {"selector_4_gives_null", 4, nullptr, Bytes::none, 0, Call::init, 0, 0, Check::none},
    {"selector_minus_1_gives_null", -1, nullptr, Bytes::none, 0, Call::init, 0, 0, Check::none},
    {"selector_1_h264", 1, nullptr, Bytes::none, 0, Call::init, kInstance, 0, Check::none},
    {"selector_2_mpeg4", 2, nullptr, Bytes::none, 0, Call::init, kInstance, 0, Check::none},
    {"selector_3_mjpeg", 3, nullptr, Bytes::none, 0, Call::init, kInstance, 0, Check::none},
    // Sizes: 0 or less is no decoding step.
    {"size_0_decframe", 1, "h264.h264", Bytes::firstPacket, 0, Call::decframe, 0, 0,
     Check::nothingDecoded},
    {"size_0_dec", 1, "h264.h264", Bytes::firstPacket, 0, Call::dec, 0, 0, Check::outputIntact},
    {"size_minus_1_decframe", 1, "h264.h264", Bytes::firstPacket, -1, Call::decframe, 0, 0,
     Check::nothingDecoded},
    {"size_minus_1_dec", 1, "h264.h264", Bytes::firstPacket, -1, Call::dec, 0, 0,
     Check::outputIntact},
    {"size_int32_min_dec", 3, "mjpeg.mjpeg", Bytes::firstPacket, INT32_MIN + 1, Call::dec, 0, 0,
     Check::outputIntact},
    // A null output address: 0 at once, nothing decoded.
    {"null_output_decodes_nothing", 1, "h264.h264", Bytes::firstPacket, kWholeSize,
     Call::decNullOutput, 0, 0, Check::nothingDecoded},
    // One picture per packet.
    {"one_picture_decframe_h264", 1, "h264.h264", Bytes::firstPacket, kWholeSize, Call::decframe, 0,
     1, Check::recordWords},
    {"one_picture_decframe_mpeg4", 2, "mpeg4.m4v", Bytes::firstPacket, kWholeSize, Call::decframe,
     0, 1, Check::recordWords},
    {"one_picture_decframe_mjpeg", 3, "mjpeg.mjpeg", Bytes::firstPacket, kWholeSize, Call::decframe,
     0, 1, Check::recordWords},
    {"one_picture_dec_h264", 1, "h264-aud.h264", Bytes::firstPacket, kWholeSize, Call::dec,
     kFirstPictureBytes, 1, Check::callerWord},
    {"one_picture_dec_mpeg4", 2, "mpeg4.m4v", Bytes::firstPacket, kWholeSize, Call::dec,
     kFirstPictureBytes, 1, Check::callerWord},
    {"one_picture_dec_mjpeg", 3, "mjpeg.mjpeg", Bytes::firstPacket, kWholeSize, Call::dec,
     kFirstPictureBytes, 1, Check::callerWord},
    // Two pictures in one packet: two callbacks, or the first picture only.
    {"two_pictures_decframe_h264", 1, "h264-two-pictures.h264", Bytes::wholeFile, kWholeSize,
     Call::decframe, 0, 2, Check::recordWords},
    {"two_pictures_decframe_h264_aud", 1, "h264-aud.h264", Bytes::firstTwoPackets, kWholeSize,
     Call::decframe, 0, 2, Check::recordWords},
    {"two_pictures_decframe_mpeg4", 2, "mpeg4.m4v", Bytes::firstTwoPackets, kWholeSize,
     Call::decframe, 0, 2, Check::recordWords},
    {"two_pictures_decframe_mjpeg", 3, "mjpeg.mjpeg", Bytes::firstTwoPackets, kWholeSize,
     Call::decframe, 0, 2, Check::recordWords},
    {"two_pictures_dec_h264", 1, "h264-two-pictures.h264", Bytes::wholeFile, kWholeSize, Call::dec,
     kFirstPictureBytes, 1, Check::callerWord},
    {"two_pictures_dec_h264_aud", 1, "h264-aud.h264", Bytes::firstTwoPackets, kWholeSize, Call::dec,
     kFirstPictureBytes, 1, Check::callerWord},
    {"two_pictures_dec_mpeg4", 2, "mpeg4.m4v", Bytes::firstTwoPackets, kWholeSize, Call::dec,
     kFirstPictureBytes, 1, Check::callerWord},
    {"two_pictures_dec_mjpeg", 3, "mjpeg.mjpeg", Bytes::firstTwoPackets, kWholeSize, Call::dec,
     kFirstPictureBytes, 1, Check::callerWord},
    // Bytes the decoder rejects: 0 and no picture.
    {"random_bytes_decframe_h264", 1, nullptr, Bytes::random, kWholeSize, Call::decframe, 0, 0,
     Check::none},
    {"random_bytes_decframe_mpeg4", 2, nullptr, Bytes::random, kWholeSize, Call::decframe, 0, 0,
     Check::none},
    {"random_bytes_decframe_mjpeg", 3, nullptr, Bytes::random, kWholeSize, Call::decframe, 0, 0,
     Check::none},
    {"random_bytes_dec_h264", 1, nullptr, Bytes::random, kWholeSize, Call::dec, 0, 0,
     Check::outputIntact},
    {"random_bytes_dec_mpeg4", 2, nullptr, Bytes::random, kWholeSize, Call::dec, 0, 0,
     Check::outputIntact},
    {"random_bytes_dec_mjpeg", 3, nullptr, Bytes::random, kWholeSize, Call::dec, 0, 0,
     Check::outputIntact},
    {"bad_header_decframe_h264", 1, nullptr, Bytes::badHeader, kWholeSize, Call::decframe, 0, 0,
     Check::none},
    {"bad_header_decframe_mpeg4", 2, nullptr, Bytes::badHeader, kWholeSize, Call::decframe, 0, 0,
     Check::none},
    {"bad_header_decframe_mjpeg", 3, nullptr, Bytes::badHeader, kWholeSize, Call::decframe, 0, 0,
     Check::none},
    {"bad_header_dec_h264", 1, nullptr, Bytes::badHeader, kWholeSize, Call::dec, 0, 0,
     Check::outputIntact},
    {"bad_header_dec_mpeg4", 2, nullptr, Bytes::badHeader, kWholeSize, Call::dec, 0, 0,
     Check::outputIntact},
    {"bad_header_dec_mjpeg", 3, nullptr, Bytes::badHeader, kWholeSize, Call::dec, 0, 0,
     Check::outputIntact},
    // Whole streams, one packet per picture (or per NAL unit): every picture once, as libavcodec
    // decodes the whole stream, each during the call that brings its last slice.
    {"chroma_stride_h264", 1, "h264.h264", Bytes::none, 0, Call::stream, 0, 10,
     Check::chromaStride},
    {"chroma_stride_h264_aud", 1, "h264-aud.h264", Bytes::none, 0, Call::stream, 0, 10,
     Check::chromaStride},
    {"chroma_stride_h264_4_slices", 1, "h264-slices.h264", Bytes::none, 0, Call::stream, 0, 10,
     Check::chromaStride},
    {"nal_at_a_time_h264", 1, "h264.h264", Bytes::none, 0, Call::nalStream, 0, 10,
     Check::chromaStride},
    {"nal_at_a_time_h264_aud", 1, "h264-aud.h264", Bytes::none, 0, Call::nalStream, 0, 10,
     Check::chromaStride},
    {"nal_at_a_time_h264_4_slices", 1, "h264-slices.h264", Bytes::none, 0, Call::nalStream, 0, 10,
     Check::chromaStride},
    {"size_change_h264", 1, "h264-size-change.h264", Bytes::none, 0, Call::stream, 0, 6,
     Check::chromaStride},
    {"size_change_nal_at_a_time_h264", 1, "h264-size-change.h264", Bytes::none, 0, Call::nalStream,
     0, 6, Check::chromaStride},
    {"chroma_stride_mpeg4", 2, "mpeg4.m4v", Bytes::none, 0, Call::stream, 0, 10,
     Check::chromaStride},
    {"chroma_stride_mjpeg", 3, "mjpeg.mjpeg", Bytes::none, 0, Call::stream, 0, 6,
     Check::chromaStride},
    {"chroma_stride_mjpeg_odd_size", 3, "mjpeg-odd.mjpeg", Bytes::none, 0, Call::stream, 0, 3,
     Check::chromaStride},
    {"mjpeg_422_becomes_420", 3, "mjpeg-422.mjpeg", Bytes::none, 0, Call::stream, 0, 6,
     Check::halvedChroma},
    {"mjpeg_422_odd_size_becomes_420", 3, "mjpeg-422-odd.mjpeg", Bytes::none, 0, Call::stream, 0, 3,
     Check::halvedChroma},
    {"mjpeg_444_becomes_420", 3, "mjpeg-444.mjpeg", Bytes::none, 0, Call::stream, 0, 6,
     Check::halvedChroma},
    {"mjpeg_444_odd_size_becomes_420", 3, "mjpeg-444-odd.mjpeg", Bytes::none, 0, Call::stream, 0, 3,
     Check::halvedChroma},
};

std::vector<uint8_t> randomBytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> out(n);
    for (auto& b : out) {
        b = uint8_t(rng());
    }
    return out;
}

// A plausible start of a picture whose header the decoder cannot accept.
std::vector<uint8_t> badHeader(int32_t codec) {
    std::vector<uint8_t> out;
    switch (codec) {
    case DECODER_CODEC_H264: // an SPS of an unknown profile with nonsense fields, then a slice
        out = {0, 0, 0, 1, 0x67, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0, 0, 0, 1, 0x65, 0x88, 0x84};
        break;
    case DECODER_CODEC_MPEG4: // a VOP with no VOL before it
        out = {0, 0, 1, 0xb6, 0x10, 0x61, 0x0d, 0x85, 0xb8, 0x06, 0xb1, 0x8c, 0xfb};
        break;
    default: // SOI, a baseline frame header of size 0x0, EOI
        out = {0xff, 0xd8, 0xff, 0xc0, 0,    17, 8, 0,    0, 0,    0,   3,
               1,    0x22, 0,    2,    0x11, 1,  3, 0x11, 1, 0xff, 0xd9};
        break;
    }
    const auto tail = randomBytes(300, 7);
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// Rows print as their names in test names and failures.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.name;
}

class DecoderEdge : public ::testing::TestWithParam<Row> {};

TEST_P(DecoderEdge, Behaves) {
    const Row& row = GetParam();
    if (row.call == Call::init) {
        const DecoderInitParams params{kTag, row.codec, onPicture, 0};
        DecoderInstance* d = Decoder_Init(&params);
        EXPECT_EQ(d != nullptr ? kInstance : 0, row.result);
        EXPECT_EQ(Decoder_Uninit(d), 0);
        return;
    }

    const Fixture fx = row.fixture ? load(row.fixture, row.codec) : Fixture{};
    if (row.fixture) {
        ASSERT_FALSE(fx.packets.empty()) << "cannot read the fixture " << row.fixture;
    }
    Instance in(row.codec);
    ASSERT_NE(in.d, nullptr);

    if (row.call == Call::stream || row.call == Call::nalStream) {
        const bool byNal = row.call == Call::nalStream;
        const std::vector<Span> packets = byNal ? splitNalUnits(fx.bytes) : fx.packets;
        for (const Span& s : packets) {
            in.decframe(
                {fx.bytes.begin() + long(s.offset), fx.bytes.begin() + long(s.offset + s.size)});
            ASSERT_EQ(in.seen.size(), unitsEndedBy(fx.packets, s.offset + s.size))
                << "after the packet at byte " << s.offset;
        }
        ASSERT_EQ(int(in.seen.size()), row.pictures);
        const auto ref = reference::decodeFile(kFixtures + "/" + row.fixture, row.codec);
        ASSERT_EQ(ref.size(), in.seen.size());
        for (size_t i = 0; i < ref.size(); ++i) {
            const DecoderPicture& p = in.seen[i].picture;
            EXPECT_EQ(p.width, ref[i].width);
            EXPECT_EQ(p.height, ref[i].height);
            EXPECT_GE(p.stride, p.width);
            EXPECT_EQ(p.stride % 2, 0);
            if (row.check == Check::chromaStride) {
                EXPECT_EQ(in.seen[i].md5, ref[i].md5Yuv420) << "picture " << i;
            } else {
                ASSERT_EQ(ref[i].chromaHeight, ref[i].height) << "not 4:2:2 or 4:4:4";
                EXPECT_EQ(in.seen[i].y, ref[i].y) << "picture " << i;
                EXPECT_EQ(in.seen[i].u, halved(ref[i], ref[i].u)) << "picture " << i;
                EXPECT_EQ(in.seen[i].v, halved(ref[i], ref[i].v)) << "picture " << i;
            }
        }
        return;
    }

    std::vector<uint8_t> bytes;
    switch (row.bytes) {
    case Bytes::none:
        break;
    case Bytes::firstPacket:
        bytes = fx.packet(0);
        break;
    case Bytes::firstTwoPackets:
        bytes = fx.packet(0);
        {
            const auto second = fx.packet(1);
            bytes.insert(bytes.end(), second.begin(), second.end());
        }
        break;
    case Bytes::wholeFile:
        bytes = fx.bytes;
        break;
    case Bytes::random:
        bytes = randomBytes(4096, 1234);
        break;
    case Bytes::badHeader:
        bytes = badHeader(row.codec);
        break;
    }
    GuardedPacket guarded(bytes);
    const DecoderPacket packet = guarded.packet(row.size == kWholeSize ? guarded.size() : row.size);

    DecoderOutput output;
    std::memset(&output, kUntouched, sizeof output);
    int result = 0;
    int pictures = 0;
    switch (row.call) {
    case Call::decframe:
        result = Decoder_Decframe(in.d, &packet);
        pictures = int(in.seen.size());
        break;
    case Call::dec:
        result = Decoder_Dec(in.d, &packet, &output);
        pictures = output.width != int32_t(0xeeeeeeee) ? 1 : 0;
        break;
    case Call::decNullOutput:
        result = Decoder_Dec(in.d, &packet, nullptr);
        break;
    default:
        break;
    }
    const int expected = row.result == kFirstPictureBytes ? int(fx.packets.at(0).size) : row.result;
    EXPECT_EQ(result, expected);
    EXPECT_EQ(pictures, row.pictures);
    if (row.call == Call::dec) {
        EXPECT_TRUE(in.seen.empty()) << "Decoder_Dec called the callback";
    }

    switch (row.check) {
    case Check::none:
    case Check::chromaStride:
    case Check::halvedChroma:
        break;
    case Check::recordWords:
        for (const Seen& s : in.seen) {
            uint32_t words[9];
            static_assert(sizeof(DecoderPicture) >= sizeof words, "record");
            std::memcpy(&words[0], s.record.data() + offsetof(DecoderPicture, zero1), 4);
            std::memcpy(&words[1], s.record.data() + offsetof(DecoderPicture, zero2), 4);
            std::memcpy(&words[2], s.record.data() + offsetof(DecoderPicture, tag), 4);
            EXPECT_EQ(words[0], 0u);
            EXPECT_EQ(words[1], 0u);
            EXPECT_EQ(words[2], kTag);
            if (sizeof(void*) == 4) { // the 32-bit layout, by byte offset
                EXPECT_EQ(offsetof(DecoderPicture, zero1), 24u);
                EXPECT_EQ(offsetof(DecoderPicture, tag), 32u);
            }
            EXPECT_GT(s.picture.width, 0);
            EXPECT_GT(s.picture.height, 0);
        }
        break;
    case Check::callerWord: {
        uint8_t first[4];
        std::memcpy(first, &output, 4);
        EXPECT_EQ(first[0], kUntouched);
        EXPECT_EQ(first[3], kUntouched);
        EXPECT_EQ(output.caller, 0xeeeeeeeeu);
        EXPECT_EQ(output.zero, 0u);
        EXPECT_GT(output.width, 0);
        EXPECT_GE(output.stride, output.width);
        break;
    }
    case Check::outputIntact: {
        DecoderOutput untouched;
        std::memset(&untouched, kUntouched, sizeof untouched);
        // Byte by byte, padding too: both were filled with the same byte.
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
        EXPECT_EQ(std::memcmp(&output, &untouched, sizeof output), 0);
        break;
    }
    case Check::nothingDecoded:
        // The next packet is a P picture, decodable only after the first.
        in.decframe(fx.packet(1));
        EXPECT_TRUE(in.seen.empty());
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(skarndec, DecoderEdge, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& rowInfo) {
                             return std::string(rowInfo.param.name);
                         });

// --- Around the table ----------------------------------------------------------------------------

TEST(skarndec, UninitOfNullGivesZero) {
    EXPECT_EQ(Decoder_Uninit(nullptr), 0);
}

TEST(skarndec, InitOfNullParamsGivesNull) {
    EXPECT_EQ(Decoder_Init(nullptr), nullptr);
}

TEST(skarndec, NullInstanceOrPacketGivesZero) {
    DecoderOutput out{};
    const DecoderPacket p{nullptr, 10};
    EXPECT_EQ(Decoder_Decframe(nullptr, &p), 0);
    EXPECT_EQ(Decoder_Dec(nullptr, &p, &out), 0);
    Instance in(DECODER_CODEC_H264);
    EXPECT_EQ(Decoder_Decframe(in.d, nullptr), 0);
    EXPECT_EQ(Decoder_Dec(in.d, nullptr, &out), 0);
    EXPECT_EQ(Decoder_Decframe(in.d, &p), 0); // null bytes with a size: nothing read
    EXPECT_TRUE(in.seen.empty());
}

// Decoder_Dec over a stream of one-picture packets, or of NAL units, gives every picture, the
// one the callback path gives, and returns the size of the packet that ends it (0 for the others).
TEST(skarndec, DecGivesEveryPictureOfAStream) {
    const struct {
        const char* fixture;
        int32_t codec;
        bool byNal;
    } streams[] = {{"h264.h264", 1, false},       {"mpeg4.m4v", 2, false},
                   {"mjpeg.mjpeg", 3, false},     {"mjpeg-422.mjpeg", 3, false},
                   {"mjpeg-444.mjpeg", 3, false}, {"h264-aud.h264", 1, true},
                   {"h264-slices.h264", 1, true}};
    for (const auto& s : streams) {
        SCOPED_TRACE(s.fixture);
        const Fixture fx = load(s.fixture, s.codec);
        const std::vector<Span> packets = s.byNal ? splitNalUnits(fx.bytes) : fx.packets;
        Instance byCallback(s.codec);
        Instance byOutput(s.codec);
        AVMD5* md5 = av_md5_alloc();
        for (const Span& span : packets) {
            const std::vector<uint8_t> bytes(fx.bytes.begin() + long(span.offset),
                                             fx.bytes.begin() + long(span.offset + span.size));
            const size_t before = byCallback.seen.size();
            byCallback.decframe(bytes);
            GuardedPacket g(bytes);
            const DecoderPacket p = g.packet(g.size());
            DecoderOutput out;
            std::memset(&out, kUntouched, sizeof out);
            const int result = Decoder_Dec(byOutput.d, &p, &out);
            if (byCallback.seen.size() == before) {
                EXPECT_EQ(result, 0) << "packet at byte " << span.offset;
                continue;
            }
            EXPECT_EQ(result, g.size());
            const DecoderPicture asPicture{out.y,      out.u, out.v, out.width, out.height,
                                           out.stride, 0,     0,     kTag};
            ASSERT_EQ(byCallback.seen.size(), before + 1);
            EXPECT_EQ(skarndec_tools::pictureMd5(md5, asPicture, nullptr),
                      byCallback.seen.back().md5);
        }
        EXPECT_EQ(byCallback.seen.size(), fx.packets.size());
        av_free(md5);
    }
}

// A damaged, cut-short or missing part of a picture costs at most the pictures up to the next
// keyframe (every fifth picture in the fixtures): the pictures before it arrive intact, and from
// the keyframe on every picture arrives once, intact, during the call that ends it, whether the
// packets hold access units or NAL units.
enum class Damage { cut, flip, drop };

TEST(skarndec, DamageRecoversAtTheNextKeyframe) {
    constexpr size_t kKeyframe = 5;
    const struct {
        const char* name;
        const char* fixture;
        bool byNal;
        size_t picture; // the damaged one
        int slice;      // which of its slices (byNal), counted from 0
        Damage damage;
    } rows[] = {
        {"access_unit_cut", "h264.h264", false, 2, 0, Damage::cut},
        {"access_unit_flipped", "h264.h264", false, 2, 0, Damage::flip},
        {"access_unit_missing", "h264.h264", false, 2, 0, Damage::drop},
        {"slices_access_unit_cut", "h264-slices.h264", false, 1, 0, Damage::cut},
        {"nal_last_slice_cut", "h264-slices.h264", true, 2, 3, Damage::cut},
        {"nal_first_slice_cut", "h264-slices.h264", true, 2, 0, Damage::cut},
        {"nal_slice_flipped", "h264-slices.h264", true, 3, 1, Damage::flip},
        {"nal_middle_slice_missing", "h264-slices.h264", true, 1, 2, Damage::drop},
        {"nal_last_slice_missing", "h264-slices.h264", true, 4, 3, Damage::drop},
        {"nal_cut_just_before_keyframe", "h264-slices.h264", true, 4, 3, Damage::cut},
        {"nal_one_slice_cut", "h264-aud.h264", true, 2, 0, Damage::cut},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const Fixture fx = load(r.fixture, DECODER_CODEC_H264);
        const auto ref = reference::decodeFile(kFixtures + "/" + r.fixture, DECODER_CODEC_H264);
        ASSERT_EQ(ref.size(), fx.packets.size());
        const Span damagedUnit = fx.packets.at(r.picture);
        std::vector<Span> packets = r.byNal ? splitNalUnits(fx.bytes) : fx.packets;

        // The packet to damage: the access unit, or the slice-th slice within it.
        size_t target = 0;
        int slices = -1;
        for (size_t i = 0; i < packets.size(); ++i) {
            const Span& p = packets[i];
            if (p.offset < damagedUnit.offset ||
                p.offset >= damagedUnit.offset + damagedUnit.size) {
                continue;
            }
            const int type = fx.bytes[p.offset + (fx.bytes[p.offset + 2] == 1 ? 3 : 4)] & 0x1f;
            if (!r.byNal || ((type == 1 || type == 5) && ++slices == r.slice)) {
                target = i;
                break;
            }
        }
        ASSERT_TRUE(!r.byNal || slices == r.slice) << "no such slice";

        Instance in(DECODER_CODEC_H264);
        std::mt19937 rng(5);
        size_t intactAfter = 0; // seen.size() once the pictures before the damage are in
        const size_t keyframeEnd = fx.packets[kKeyframe].offset + fx.packets[kKeyframe].size;
        long lost = -1; // pictures lost to the damage, as counted from the keyframe on
        for (size_t i = 0; i < packets.size(); ++i) {
            std::vector<uint8_t> bytes(fx.bytes.begin() + long(packets[i].offset),
                                       fx.bytes.begin() +
                                           long(packets[i].offset + packets[i].size));
            const bool beforeDamage = i < target;
            if (i == target) {
                intactAfter = in.seen.size();
                switch (r.damage) {
                case Damage::cut:
                    bytes.resize(bytes.size() / 2);
                    break;
                case Damage::flip:
                    for (size_t k = bytes.size() / 4; k < bytes.size(); k += 7) {
                        bytes[k] ^= uint8_t(1u << (rng() % 8));
                    }
                    break;
                case Damage::drop:
                    continue;
                }
            }
            in.decframe(bytes);
            const size_t ended = unitsEndedBy(fx.packets, packets[i].offset + packets[i].size);
            if (beforeDamage) {
                ASSERT_EQ(in.seen.size(), ended) << "packet " << i;
            }
            if (packets[i].offset + packets[i].size >= keyframeEnd) {
                const long now = long(ended) - long(in.seen.size());
                EXPECT_EQ(lost < 0 ? now : lost, now) << "late or early at packet " << i;
                lost = now;
            }
        }
        ASSERT_EQ(intactAfter, r.picture);
        ASSERT_GE(in.seen.size(), r.picture + (fx.packets.size() - kKeyframe));
        EXPECT_LE(in.seen.size(), fx.packets.size()) << "a picture came out twice";
        for (size_t i = 0; i < r.picture; ++i) {
            EXPECT_EQ(in.seen[i].md5, ref[i].md5Yuv420) << "picture " << i;
        }
        const size_t tail = fx.packets.size() - kKeyframe;
        for (size_t i = 0; i < tail; ++i) {
            EXPECT_EQ(in.seen[in.seen.size() - tail + i].md5, ref[kKeyframe + i].md5Yuv420)
                << "picture " << kKeyframe + i;
        }
    }
}

// With B-pictures each call delivers every picture that display order allows: a picture leaves
// the decoder once the stream's reorder depth (2 here) of later pictures has arrived. The pictures
// still held when the stream ends never come out, since there is no flush.
TEST(skarndec, BPicturesComeOutInDisplayOrder) {
    constexpr size_t kReorderDepth = 2;
    const Fixture fx = load("h264-bframes.h264", DECODER_CODEC_H264);
    const auto ref = reference::decodeFile(kFixtures + "/h264-bframes.h264", DECODER_CODEC_H264);
    ASSERT_EQ(fx.packets.size(), 10u);
    ASSERT_EQ(ref.size(), fx.packets.size());
    for (const bool byNal : {false, true}) {
        SCOPED_TRACE(byNal ? "one NAL unit per packet" : "one access unit per packet");
        const std::vector<Span> packets = byNal ? splitNalUnits(fx.bytes) : fx.packets;
        Instance in(DECODER_CODEC_H264);
        for (const Span& s : packets) {
            in.decframe(
                {fx.bytes.begin() + long(s.offset), fx.bytes.begin() + long(s.offset + s.size)});
            const size_t ended = unitsEndedBy(fx.packets, s.offset + s.size);
            ASSERT_EQ(in.seen.size(), ended > kReorderDepth ? ended - kReorderDepth : 0)
                << "after the packet at byte " << s.offset;
        }
        for (size_t i = 0; i < in.seen.size(); ++i) {
            EXPECT_EQ(in.seen[i].md5, ref[i].md5Yuv420) << "picture " << i;
        }
    }
}

// Damaged packets (bit flips, cuts, random runs over real packets) never crash the decoder or
// make it read past the packet, and every result is 0 or a byte count within the packet.
TEST(skarndec, DamagedPacketsAreSafe) {
    const struct {
        const char* fixture;
        int32_t codec;
    } streams[] = {{"h264.h264", 1}, {"mpeg4.m4v", 2}, {"mjpeg.mjpeg", 3}};
    std::mt19937 rng(99);
    for (const auto& s : streams) {
        SCOPED_TRACE(s.fixture);
        const Fixture fx = load(s.fixture, s.codec);
        Instance in(s.codec);
        for (int round = 0; round < 60; ++round) {
            std::vector<uint8_t> bytes = fx.packet(size_t(round) % fx.packets.size());
            switch (round % 3) {
            case 0:
                for (int k = 0; k < 8; ++k) {
                    bytes[rng() % bytes.size()] ^= uint8_t(1u << (rng() % 8));
                }
                break;
            case 1:
                bytes.resize(1 + rng() % bytes.size());
                break;
            default: {
                const size_t at = rng() % bytes.size();
                for (size_t k = at; k < bytes.size() && k < at + 64; ++k) {
                    bytes[k] = uint8_t(rng());
                }
                break;
            }
            }
            GuardedPacket g(bytes);
            const DecoderPacket p = g.packet(g.size());
            DecoderOutput out;
            const int r = Decoder_Dec(in.d, &p, &out);
            EXPECT_GE(r, 0);
            EXPECT_LE(r, g.size());
            EXPECT_EQ(Decoder_Decframe(in.d, &p), 0);
        }
    }
}

// A packet may end inside a start code, the next packet holding the rest of it. The parser must
// then not reach back before the packet it is given: each stream is cut 1, 2 or 3 bytes into
// every picture's start code, one piece per call, by both calls. Memcheck and the instrumented
// libavcodec of the fuzz build see a read before a parser buffer; here the calls must stay safe
// and every result within its packet.
TEST(skarndec, StartCodesSplitAcrossPacketsAreSafe) {
    const struct {
        const char* fixture;
        int32_t codec;
    } streams[] = {{"h264.h264", 1}, {"mpeg4.m4v", 2}, {"mjpeg.mjpeg", 3}};
    for (const auto& s : streams) {
        const Fixture fx = load(s.fixture, s.codec);
        for (const size_t into : {1, 2, 3}) {
            SCOPED_TRACE(std::string(s.fixture) + ", cut " + std::to_string(into) + " bytes in");
            std::vector<size_t> cuts{0};
            for (size_t i = 1; i < fx.packets.size(); ++i) {
                cuts.push_back(fx.packets[i].offset + into);
            }
            cuts.push_back(fx.bytes.size());
            Instance in(s.codec);
            for (size_t k = 0; k + 1 < cuts.size(); ++k) {
                GuardedPacket g(
                    {fx.bytes.begin() + long(cuts[k]), fx.bytes.begin() + long(cuts[k + 1])});
                const DecoderPacket p = g.packet(g.size());
                EXPECT_EQ(Decoder_Decframe(in.d, &p), 0);
                DecoderOutput out;
                const int r = Decoder_Dec(in.d, &p, &out);
                EXPECT_GE(r, 0);
                EXPECT_LE(r, g.size());
            }
        }
    }
}

// The splitter cuts each fixture into one packet per picture.
TEST(skarndec, SplitterCutsOnePacketPerPicture) {
    const struct {
        const char* fixture;
        int32_t codec;
        size_t pictures;
    } rows[] = {{"h264.h264", 1, 10},
                {"h264-aud.h264", 1, 10},
                {"h264-two-pictures.h264", 1, 2},
                {"h264-slices.h264", 1, 10},
                {"h264-bframes.h264", 1, 10},
                {"h264-size-change.h264", 1, 6},
                {"mpeg4.m4v", 2, 10},
                {"mjpeg.mjpeg", 3, 6},
                {"mjpeg-422.mjpeg", 3, 6},
                {"mjpeg-odd.mjpeg", 3, 3},
                {"mjpeg-444.mjpeg", 3, 6},
                {"mjpeg-422-odd.mjpeg", 3, 3},
                {"mjpeg-444-odd.mjpeg", 3, 3}};
    for (const auto& r : rows) {
        const Fixture fx = load(r.fixture, r.codec);
        EXPECT_EQ(fx.packets.size(), r.pictures) << r.fixture;
        size_t covered = 0;
        for (const Span& s : fx.packets) {
            EXPECT_EQ(s.offset, covered) << r.fixture;
            covered += s.size;
        }
        EXPECT_EQ(covered, fx.bytes.size()) << r.fixture;
    }
}

} // namespace
