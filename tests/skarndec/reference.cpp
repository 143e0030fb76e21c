#include "tests/skarndec/reference.h"

#include "tools/picture_out.h"

#include <cstdio>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/md5.h>
#include <libavutil/mem.h>
#include <libavutil/pixdesc.h>
}

namespace reference {

namespace {

void keep(const AVFrame* f, AVMD5* md5, std::vector<Picture>* out) {
    Picture p;
    p.width = f->width;
    p.height = f->height;
    p.format = f->format;
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(AVPixelFormat(f->format));
    if (!desc || desc->nb_components < 3 || desc->comp[0].depth != 8) {
        out->push_back(p);
        return;
    }
    p.chromaWidth = -((-f->width) >> desc->log2_chroma_w);
    p.chromaHeight = -((-f->height) >> desc->log2_chroma_h);
    auto pack = [](const uint8_t* rows, int stride, int w, int h, std::vector<uint8_t>* into) {
        for (int r = 0; r < h; ++r) {
            into->insert(into->end(), rows + r * stride, rows + r * stride + w);
        }
    };
    pack(f->data[0], f->linesize[0], f->width, f->height, &p.y);
    pack(f->data[1], f->linesize[1], p.chromaWidth, p.chromaHeight, &p.u);
    pack(f->data[2], f->linesize[2], p.chromaWidth, p.chromaHeight, &p.v);
    if (desc->log2_chroma_w == 1 && desc->log2_chroma_h == 1) {
        p.md5Yuv420 =
            skarndec_tools::planesMd5(md5, f->data[0], f->linesize[0], f->data[1], f->linesize[1],
                                      f->data[2], f->linesize[2], f->width, f->height, nullptr);
    }
    out->push_back(std::move(p));
}

bool drain(AVCodecContext* c, AVFrame* f, AVMD5* md5, std::vector<Picture>* out) {
    for (;;) {
        const int ret = avcodec_receive_frame(c, f);
        // EAGAIN means the decoder wants more input and EOF that it is fully flushed; both end the
        // drain normally.
        if (ret == AVERROR(EAGAIN) || ret == AVERROR_EOF) {
            return true;
        }
        if (ret < 0) {
            return false;
        }
        keep(f, md5, out);
    }
}

} // namespace

std::vector<uint8_t> readFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        return bytes;
    }
    uint8_t chunk[1 << 16];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    std::fclose(f);
    return bytes;
}

std::vector<Picture> decodeFile(const std::string& path, int codec) {
    const AVCodecID ids[] = {AV_CODEC_ID_NONE, AV_CODEC_ID_H264, AV_CODEC_ID_MPEG4,
                             AV_CODEC_ID_MJPEG};
    std::vector<Picture> out;
    if (codec < 1 || codec > 3) {
        return out;
    }
    std::vector<uint8_t> bytes = readFile(path);
    const size_t size = bytes.size();
    bytes.resize(size + AV_INPUT_BUFFER_PADDING_SIZE, 0);

    const AVCodec* decoder = avcodec_find_decoder(ids[codec]);
    AVCodecContext* c = avcodec_alloc_context3(decoder);
    AVCodecContext* parsing = avcodec_alloc_context3(decoder);
    AVCodecParserContext* parser = av_parser_init(ids[codec]);
    AVFrame* f = av_frame_alloc();
    AVPacket* pkt = av_packet_alloc();
    AVMD5* md5 = av_md5_alloc();
    bool ok = c && parsing && parser && f && pkt && md5;
    if (ok) {
        c->thread_count = 1;
        ok = avcodec_open2(c, decoder, nullptr) >= 0;
    }
    const uint8_t* pos = bytes.data();
    size_t remain = size;
    while (ok) {
        uint8_t* data = nullptr;
        int dataSize = 0;
        const int chunk = remain > (1u << 30) ? 1 << 30 : int(remain);
        const int used = av_parser_parse2(parser, parsing, &data, &dataSize, pos, chunk,
                                          AV_NOPTS_VALUE, AV_NOPTS_VALUE, 0);
        pos += used;
        remain -= size_t(used);
        if (dataSize > 0) {
            pkt->data = data;
            pkt->size = dataSize;
            if (avcodec_send_packet(c, pkt) >= 0) {
                ok = drain(c, f, md5, &out);
            }
        }
        if (chunk == 0) {
            break; // that was the flush
        }
    }
    if (ok && avcodec_send_packet(c, nullptr) >= 0) {
        drain(c, f, md5, &out);
    }
    av_free(md5);
    av_packet_free(&pkt);
    av_frame_free(&f);
    av_parser_close(parser);
    avcodec_free_context(&parsing);
    avcodec_free_context(&c);
    return out;
}

} // namespace reference
