// The contact sheet: a PNG whose signature and header name the grid's size, that libavcodec
// decodes back to that size, with evenly spaced thumbnails in their cells.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "skarndec/skarndec.h"
#include "tests/skarndec/reference.h"
#include "tools/contact_sheet.h"
#include "tools/es_split.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

using namespace skarndec_tools;

namespace {

const std::string kFixtures = SKARNDEC_FIXTURES;
const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool pngAvailable() {
    return avcodec_find_encoder(AV_CODEC_ID_PNG) && avcodec_find_decoder(AV_CODEC_ID_PNG);
}

uint32_t bigEndian(const uint8_t* bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

struct Decoded {
    int width = 0;
    int height = 0;
    int stride = 0;
    std::vector<uint8_t> rgb;
    uint8_t at(int x, int y) const { return rgb[size_t(y) * size_t(stride) + size_t(x) * 3]; }
};

// libavcodec's PNG decoder over the whole file; false when it gives no RGB picture.
bool decodePng(const std::vector<uint8_t>& png, Decoded* decoded) {
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_PNG);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    bool ok = context && packet && frame && avcodec_open2(context, codec, nullptr) == 0 &&
              av_new_packet(packet, int(png.size())) == 0;
    if (ok) {
        std::copy(png.begin(), png.end(), packet->data);
        ok = avcodec_send_packet(context, packet) == 0 &&
             avcodec_receive_frame(context, frame) == 0 && frame->format == AV_PIX_FMT_RGB24;
    }
    if (ok) {
        decoded->width = frame->width;
        decoded->height = frame->height;
        decoded->stride = frame->linesize[0];
        decoded->rgb.assign(frame->data[0],
                            frame->data[0] + size_t(frame->linesize[0]) * size_t(frame->height));
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    return ok;
}

void onPicture(uintptr_t user, const DecoderPicture* picture) {
    reinterpret_cast<ContactSheet*>(user)->picture(*picture);
}

// The fixture through the decoder library, one packet per picture, onto `sheet`.
void decodeOnto(const std::string& file, Codec codec, ContactSheet* sheet) {
    const std::vector<uint8_t> bytes = reference::readFile(kFixtures + "/" + file);
    const DecoderInitParams params{1, int32_t(codec), onPicture,
                                   reinterpret_cast<uintptr_t>(sheet)};
    DecoderInstance* decoder = Decoder_Init(&params);
    ASSERT_NE(decoder, nullptr);
    for (const Span& span : splitPictures(codec, bytes.data(), bytes.size())) {
        const DecoderPacket packet{bytes.data() + span.offset, int32_t(span.size)};
        Decoder_Decframe(decoder, &packet);
    }
    Decoder_Uninit(decoder);
}

std::vector<uint8_t> writtenPng(const ContactSheet& sheet, const std::string& name) {
    const std::string path = ::testing::TempDir() + name;
    EXPECT_EQ(sheet.writePng(path), "");
    std::vector<uint8_t> png = reference::readFile(path);
    std::remove(path.c_str());
    return png;
}

struct SheetCase {
    const char* file;
    Codec codec;
    int thumbnails;
    int columns;
    int rows;
    int width;
    int height;
};

TEST(ContactSheet, IsAPngOfTheGridsSizeThatDecodesBack) {
    if (!pngAvailable()) {
        GTEST_SKIP() << "this build's libavcodec has no PNG encoder or decoder";
    }
    // Thumbnails 160 wide (176x144 pictures: 130 high), a gap of 4 around each.
    const SheetCase cases[] = {
        {"h264-aud.h264", Codec::h264, 10, 4, 3, 660, 406},
        {"h264-two-pictures.h264", Codec::h264, 2, 2, 1, 332, 138},
        {"mpeg4.m4v", Codec::mpeg4, 10, 4, 3, 660, 406},
        {"mjpeg-odd.mjpeg", Codec::mjpeg, 3, 3, 1, 496, 98},
    };
    for (const SheetCase& row : cases) {
        SCOPED_TRACE(row.file);
        ContactSheet sheet(row.codec);
        decodeOnto(row.file, row.codec, &sheet);
        ASSERT_EQ(sheet.error(), "");
        EXPECT_EQ(sheet.thumbnails(), row.thumbnails);
        const SheetLayout layout = sheet.layout();
        EXPECT_EQ(layout.columns, row.columns);
        EXPECT_EQ(layout.rows, row.rows);

        const std::vector<uint8_t> png = writtenPng(sheet, std::string("sheet-") + row.file);
        ASSERT_GT(png.size(), 24u);
        EXPECT_TRUE(std::equal(std::begin(kPngSignature), std::end(kPngSignature), png.begin()));
        EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
        EXPECT_EQ(bigEndian(&png[16]), uint32_t(row.width));
        EXPECT_EQ(bigEndian(&png[20]), uint32_t(row.height));
        Decoded decoded;
        ASSERT_TRUE(decodePng(png, &decoded));
        EXPECT_EQ(decoded.width, row.width);
        EXPECT_EQ(decoded.height, row.height);
    }
}

// Grey pictures whose brightness is their number: the sheet must show every fourth of 40, in
// order, each in its cell, with the gaps left dark.
TEST(ContactSheet, KeepsEvenlySpacedPicturesInOrder) {
    if (!pngAvailable()) {
        GTEST_SKIP() << "this build's libavcodec has no PNG encoder or decoder";
    }
    const int width = 64;
    const int height = 48;
    std::vector<uint8_t> chroma(size_t(width / 2) * (height / 2), 128);
    ContactSheet sheet(Codec::mjpeg); // full range: a value of Y is that grey
    for (int index = 0; index < 40; ++index) {
        std::vector<uint8_t> luma(size_t(width) * height, uint8_t(index * 6));
        const DecoderPicture picture{
            luma.data(), chroma.data(), chroma.data(), width, height, width, 0, 0, 1};
        sheet.picture(picture);
    }
    ASSERT_EQ(sheet.thumbnails(), 10); // pictures 0, 4, ... 36
    Decoded decoded;
    ASSERT_TRUE(decodePng(writtenPng(sheet, "sheet-grey.png"), &decoded));
    const SheetLayout layout = sheet.layout();
    for (int cell = 0; cell < sheet.thumbnails(); ++cell) {
        SCOPED_TRACE(cell);
        const int left = kSheetGap + (cell % layout.columns) * (layout.cellWidth + kSheetGap);
        const int top = kSheetGap + (cell / layout.columns) * (layout.cellHeight + kSheetGap);
        const int grey = decoded.at(left + layout.cellWidth / 2, top + layout.cellHeight / 2);
        EXPECT_NEAR(grey, cell * 4 * 6, 2);
        EXPECT_EQ(decoded.at(left - 1, top), 32); // the gap
    }
}

} // namespace
