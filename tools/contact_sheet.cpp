#include "tools/contact_sheet.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace skarndec_tools {

namespace {

constexpr uint8_t kBackground = 32; // dark grey between the thumbnails
constexpr int kRgbBytes = 3;

int even(int value) {
    return value < 2 ? 2 : value & ~1;
}

// The sheet: background, then each thumbnail copied into its cell, row by row.
std::vector<uint8_t> compose(const SheetLayout& layout,
                             const std::vector<std::vector<uint8_t>>& thumbnails) {
    const size_t stride = size_t(layout.width) * kRgbBytes;
    std::vector<uint8_t> canvas(stride * size_t(layout.height), kBackground);
    const size_t rowBytes = size_t(layout.cellWidth) * kRgbBytes;
    for (size_t i = 0; i < thumbnails.size(); ++i) {
        const int column = int(i) % layout.columns;
        const int row = int(i) / layout.columns;
        const int left = kSheetGap + column * (layout.cellWidth + kSheetGap);
        const int top = kSheetGap + row * (layout.cellHeight + kSheetGap);
        for (int line = 0; line < layout.cellHeight; ++line) {
            std::memcpy(&canvas[size_t(top + line) * stride + size_t(left) * kRgbBytes],
                        &thumbnails[i][size_t(line) * rowBytes], rowBytes);
        }
    }
    return canvas;
}

// Sends the one frame, then the end, and collects every packet the encoder gives.
std::string encode(AVCodecContext* context, AVFrame* frame, std::vector<uint8_t>* png) {
    AVPacket* packet = av_packet_alloc();
    if (!packet) {
        return "out of memory";
    }
    std::string reason;
    for (AVFrame* sent : {frame, static_cast<AVFrame*>(nullptr)}) {
        if (avcodec_send_frame(context, sent) < 0) {
            reason = "the PNG encoder refused the sheet";
            break;
        }
        int got;
        while ((got = avcodec_receive_packet(context, packet)) == 0) {
            png->insert(png->end(), packet->data, packet->data + packet->size);
            av_packet_unref(packet);
        }
        if (got != AVERROR(EAGAIN) && got != AVERROR_EOF) {
            reason = "the PNG encoder failed";
            break;
        }
    }
    av_packet_free(&packet);
    return reason;
}

// The canvas as PNG bytes; empty, or the reason.
std::string encodePng(std::vector<uint8_t>& canvas, int width, int height,
                      std::vector<uint8_t>* png) {
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_PNG);
    if (!encoder) {
        return "this build's libavcodec has no PNG encoder";
    }
    AVCodecContext* context = avcodec_alloc_context3(encoder);
    AVFrame* frame = av_frame_alloc();
    std::string reason;
    if (!context || !frame) {
        reason = "out of memory";
    } else {
        context->width = width;
        context->height = height;
        context->pix_fmt = AV_PIX_FMT_RGB24;
        context->time_base = AVRational{1, 25};
        frame->format = AV_PIX_FMT_RGB24;
        frame->width = width;
        frame->height = height;
        frame->data[0] = canvas.data();
        frame->linesize[0] = width * kRgbBytes;
        reason = avcodec_open2(context, encoder, nullptr) < 0 ? "cannot open the PNG encoder"
                                                              : encode(context, frame, png);
    }
    av_frame_free(&frame);
    avcodec_free_context(&context);
    return reason;
}

std::string writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        return "cannot write " + path + ": " + std::strerror(errno);
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool closed = std::fclose(f) == 0;
    return written && closed ? std::string() : "cannot write " + path;
}

} // namespace

SheetLayout sheetLayout(int thumbnails, int width, int height) {
    SheetLayout layout;
    if (thumbnails <= 0 || width <= 0 || height <= 0) {
        return layout;
    }
    layout.columns = thumbnails < kSheetColumns ? thumbnails : kSheetColumns;
    layout.rows = (thumbnails + layout.columns - 1) / layout.columns;
    layout.cellWidth = even(width < kSheetThumbnailWidth ? width : kSheetThumbnailWidth);
    layout.cellHeight = even(int((int64_t(height) * layout.cellWidth + width / 2) / width));
    layout.width = layout.columns * (layout.cellWidth + kSheetGap) + kSheetGap;
    layout.height = layout.rows * (layout.cellHeight + kSheetGap) + kSheetGap;
    return layout;
}

ContactSheet::ContactSheet(Codec codec) : codec_(codec) {}

ContactSheet::~ContactSheet() {
    sws_freeContext(scaler_);
}

SheetLayout ContactSheet::layout() const {
    return sheetLayout(thumbnails(), width_, height_);
}

void ContactSheet::picture(const DecoderPicture& p) {
    const int index = count_++;
    if (index % step_ != 0 || !error_.empty()) {
        return;
    }
    if (thumbnails_.empty()) {
        width_ = p.width;
        height_ = p.height;
    }
    const SheetLayout cell = sheetLayout(1, width_, height_);
    // A picture of another size is scaled into the same cell.
    scaler_ = sws_getCachedContext(scaler_, p.width, p.height, AV_PIX_FMT_YUV420P, cell.cellWidth,
                                   cell.cellHeight, AV_PIX_FMT_RGB24, SWS_AREA, nullptr, nullptr,
                                   nullptr);
    if (!scaler_) {
        error_ = "libswscale cannot scale a " + std::to_string(p.width) + "x" +
                 std::to_string(p.height) + " picture";
        return;
    }
    // JPEG pictures use the full range of values; the video codecs the limited one.
    const int* coefficients = sws_getCoefficients(SWS_CS_ITU601);
    sws_setColorspaceDetails(scaler_, coefficients, codec_ == Codec::mjpeg ? 1 : 0, coefficients, 1,
                             0, 1 << 16, 1 << 16);
    std::vector<uint8_t> thumbnail(size_t(cell.cellWidth) * cell.cellHeight * kRgbBytes);
    // libswscale reads four planes and four strides on each side, whatever the formats use.
    const uint8_t* const source[4] = {p.y, p.u, p.v, nullptr};
    const int sourceStrides[4] = {p.stride, p.stride / 2, p.stride / 2, 0};
    uint8_t* const target[4] = {thumbnail.data(), nullptr, nullptr, nullptr};
    const int targetStrides[4] = {cell.cellWidth * kRgbBytes, 0, 0, 0};
    sws_scale(scaler_, source, sourceStrides, 0, p.height, target, targetStrides);
    thumbnails_.push_back(std::move(thumbnail));
    if (thumbnails() > kSheetMostThumbnails) {
        // Keep every second one, and from now on every second picture of those kept before.
        for (size_t i = 1; 2 * i < thumbnails_.size(); ++i) {
            thumbnails_[i] = std::move(thumbnails_[2 * i]);
        }
        thumbnails_.resize((thumbnails_.size() + 1) / 2);
        step_ *= 2;
    }
}

std::string ContactSheet::writePng(const std::string& path) const {
    const SheetLayout sheet = layout();
    if (thumbnails_.empty()) {
        return "no picture to put on the sheet";
    }
    std::vector<uint8_t> canvas = compose(sheet, thumbnails_);
    std::vector<uint8_t> png;
    const std::string reason = encodePng(canvas, sheet.width, sheet.height, &png);
    return reason.empty() ? writeFile(path, png) : reason;
}

} // namespace skarndec_tools
