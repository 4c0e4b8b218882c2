// WMV through FFmpeg: wmv2 video in an ASF container (or, for the kit's tests, another codec,
// container or key frame spacing), one thread, bit-exact flags, no creation time, so the same
// frames give the same file.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <filesystem>
#include <vector>

#include "movies.h"

namespace {

// The coded frames kept to be written again (MovieEncoding::cycle), by frame.
using KeptPackets = std::vector<AVPacket*>;

// Moves every packet the encoder has ready into the file, returning true once it reports EAGAIN
// (wants more input) or EOF (fully flushed). A packet is cloned into `kept` before its timestamps
// are rescaled and before the write, because the write takes the packet's data and leaves it
// blank.
bool Drain(AVCodecContext* ctx, AVFormatContext* fmt, AVStream* st, AVPacket* pkt,
           KeptPackets* kept = nullptr) {
    for (;;) {
        int rc = avcodec_receive_packet(ctx, pkt);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
        if (rc < 0) return false;
        if (kept) kept->push_back(av_packet_clone(pkt));
        av_packet_rescale_ts(pkt, ctx->time_base, st->time_base);
        pkt->stream_index = st->index;
        if (av_interleaved_write_frame(fmt, pkt) < 0) return false;
    }
}

}  // namespace

bool WriteMovie(const std::string& path, int width, int height, int fps, int frames, int renderW,
                int renderH, const FramePainter& paint, const MovieEncoding& encoding) {
    std::error_code ec;
    // A failure here is ignored through `ec`; a directory that cannot be made shows up later as a
    // failed avio_open.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    av_log_set_level(AV_LOG_ERROR);
    const AVCodec* codec = nullptr;
    if (encoding.codec) {
        codec = avcodec_find_encoder_by_name(encoding.codec);
    } else {
        codec = avcodec_find_encoder(AV_CODEC_ID_WMV2);
        if (!codec) codec = avcodec_find_encoder(AV_CODEC_ID_MSMPEG4V3);
    }
    if (!codec) {
        std::fprintf(stderr, "standin-assets: FFmpeg has no %s encoder\n",
                     encoding.codec ? encoding.codec : "wmv2 or msmpeg4");
        return false;
    }
    AVFormatContext* fmt = nullptr;
    if (avformat_alloc_output_context2(&fmt, nullptr, encoding.container, path.c_str()) < 0 ||
        !fmt) {
        std::fprintf(stderr, "standin-assets: FFmpeg has no %s muxer\n", encoding.container);
        return false;
    }
    // With the bit-exact flag the muxer leaves out data that would differ between builds or runs.
    fmt->flags |= AVFMT_FLAG_BITEXACT;
    AVStream* st = avformat_new_stream(fmt, nullptr);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    ctx->width = width;
    ctx->height = height;
    // With a time base of one over fps, a frame's pts is simply its index.
    ctx->time_base = AVRational{1, fps};
    ctx->framerate = AVRational{fps, 1};
    // The encoder's first picture format: planar YUV 4:2:0 for the WMV family.
    AVPixelFormat pixels = codec->pix_fmts ? codec->pix_fmts[0] : AV_PIX_FMT_YUV420P;
    ctx->pix_fmt = pixels;
    // The default spacing is two seconds: 30 fps gives a key frame every 60 frames.
    ctx->gop_size = encoding.keyFrameEvery > 0 ? encoding.keyFrameEvery : fps * 2;
    // FFmpeg's MPEG-4-family encoders keep key frames at most 600 frames apart unless told the
    // stream need not follow the usual practice.
    if (ctx->gop_size > 600) ctx->strict_std_compliance = FF_COMPLIANCE_EXPERIMENTAL;
    // Without B-frames each frame sent comes back as one packet before the next is sent, and the
    // cycle check below relies on that.
    ctx->max_b_frames = 0;
    ctx->thread_count = 1;
    ctx->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_QSCALE;
    // Together with AV_CODEC_FLAG_QSCALE this fixes the quantiser at 5 for every frame instead of
    // aiming at a bit rate.
    ctx->global_quality = FF_QP2LAMBDA * 5;
    if (fmt->oformat->flags & AVFMT_GLOBALHEADER) ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Each later step runs only while `ok` holds, but everything below is still allocated, so one
    // cleanup at the end serves every path.
    bool ok = avcodec_open2(ctx, codec, nullptr) >= 0;
    if (ok) {
        avcodec_parameters_from_context(st->codecpar, ctx);
        // The muxer may change the stream's time base when it writes the header, which is why
        // packets are rescaled from ctx->time_base to st->time_base.
        st->time_base = ctx->time_base;
        ok = avio_open(&fmt->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0;
    }
    if (ok) ok = avformat_write_header(fmt, nullptr) >= 0;

    AVFrame* frame = av_frame_alloc();
    AVPacket* pkt = av_packet_alloc();
    SwsContext* sws = sws_getContext(renderW, renderH, AV_PIX_FMT_RGB24, width, height, pixels,
                                     SWS_BILINEAR | SWS_BITEXACT | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
    if (ok) {
        frame->format = pixels;
        frame->width = width;
        frame->height = height;
        ok = av_frame_get_buffer(frame, 0) >= 0 && sws;
    }
    // swscale reads a little past the end of its source rows: pad the frame.
    std::vector<uint8_t> rgb((size_t)renderW * renderH * 3 + (size_t)renderW * 3 * 4 + 1024);
    // Cycling needs at least one frame left to repeat. With cycle 30 and 300 frames, 31 frames (0
    // to 30) are painted. With cycle 30 and 31 frames, cycling is off and all 31 are painted.
    const int cycle = encoding.cycle > 0 && encoding.cycle + 1 < frames ? encoding.cycle : 0;
    const int encoded = cycle > 0 ? cycle + 1 : frames;
    KeptPackets kept;  // frames 1 to cycle, coded
    for (int i = 0; ok && i < encoded; ++i) {
        paint(i, rgb.data(), renderW, renderH);
        // The encoder may still hold a reference to the previous buffer; this gives the frame its
        // own before swscale writes into it.
        ok = av_frame_make_writable(frame) >= 0;
        const uint8_t* src[1] = {rgb.data()};
        int srcStride[1] = {renderW * 3};
        sws_scale(sws, src, srcStride, 0, renderH, frame->data, frame->linesize);
        frame->pts = i;
        // Frame 0 is never kept, so with one packet a frame, kept[j] is coded frame j + 1.
        ok = ok && avcodec_send_frame(ctx, frame) >= 0 &&
             Drain(ctx, fmt, st, pkt, cycle > 0 && i > 0 ? &kept : nullptr);
    }
    // Sending nullptr flushes the encoder. Packets drained here are not kept, so any frame the
    // encoder held back leaves `kept` short.
    if (ok) ok = avcodec_send_frame(ctx, nullptr) >= 0 && Drain(ctx, fmt, st, pkt);
    // The encoder gives one packet a frame, at once (no frames held back for B-frames).
    if (ok && cycle > 0 && int(kept.size()) != cycle) {
        std::fprintf(stderr, "standin-assets: the encoder held frames back; no cycle\n");
        ok = false;
    }
    for (int i = encoded; ok && cycle > 0 && i < frames; ++i) {
        // With cycle 30, frame 31 reuses kept[0] (coded frame 1), frame 60 reuses coded frame 30,
        // and frame 61 reuses coded frame 1 again.
        ok = av_packet_ref(pkt, kept[size_t((i - 1) % cycle)]) >= 0;
        // Without B-frames decode order is display order, so pts and dts can both be the frame
        // index.
        pkt->pts = pkt->dts = i;
        av_packet_rescale_ts(pkt, ctx->time_base, st->time_base);
        pkt->stream_index = st->index;
        ok = ok && av_interleaved_write_frame(fmt, pkt) >= 0;
    }
    for (AVPacket*& p : kept) av_packet_free(&p);
    if (ok) ok = av_write_trailer(fmt) >= 0;
    if (fmt->pb) avio_closep(&fmt->pb);
    sws_freeContext(sws);
    av_packet_free(&pkt);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
    avformat_free_context(fmt);
    if (!ok) std::fprintf(stderr, "standin-assets: encoding %s failed\n", path.c_str());
    return ok;
}

// C is the frame rate and B the length in seconds. B = 10 and C = 30 give 300 frames, painted at
// half the row's size and scaled up.
bool MakeMovie(const AssetRow& row, const std::string& path) {
    int fps = row.C, frames = row.B * row.C;
    return WriteMovie(path, row.Width, row.Height, fps, frames, row.Width / 2, row.Height / 2, MoviePainter(row));
}

// Decodes from the start with no seek and skips frames more than a microsecond before `second`, so
// a later second costs more decoding. Returns false if the file ends first or nothing can be
// opened.
bool ReadMovieFrame(const std::string& path, double second, int* width, int* height, std::string* rgba) {
    AVFormatContext* fmt = nullptr;
    if (avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) < 0) return false;
    bool ok = avformat_find_stream_info(fmt, nullptr) >= 0;
    int index = ok ? av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0) : -1;
    AVCodecContext* ctx = nullptr;
    if (index >= 0) {
        const AVCodec* codec = avcodec_find_decoder(fmt->streams[index]->codecpar->codec_id);
        ctx = codec ? avcodec_alloc_context3(codec) : nullptr;
        ok = ctx && avcodec_parameters_to_context(ctx, fmt->streams[index]->codecpar) >= 0 &&
             avcodec_open2(ctx, codec, nullptr) >= 0;
    } else {
        ok = false;
    }
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    bool got = false;
    // The {1, 1} fallback avoids reading streams[-1] when opening failed; the loop does not run
    // then.
    AVRational tb = ok ? fmt->streams[index]->time_base : AVRational{1, 1};
    while (ok && !got && av_read_frame(fmt, pkt) >= 0) {
        if (pkt->stream_index == index && avcodec_send_packet(ctx, pkt) >= 0) {
            while (!got && avcodec_receive_frame(ctx, frame) >= 0) {
                // A frame without a pts is taken to be at `second` and so is accepted.
                double t = frame->pts == AV_NOPTS_VALUE ? second : frame->pts * av_q2d(tb);
                if (t + 1e-6 < second) continue;
                *width = frame->width;
                *height = frame->height;
                // The buffer is padded because swscale may write a little past its rows; the
                // resize below trims it to exactly width x height x 4.
                rgba->assign((size_t)frame->width * frame->height * 4 + (size_t)frame->width * 16 + 1024, '\0');
                SwsContext* sws = sws_getContext(frame->width, frame->height, (AVPixelFormat)frame->format,
                                                 frame->width, frame->height, AV_PIX_FMT_RGBA, SWS_BILINEAR,
                                                 nullptr, nullptr, nullptr);
                uint8_t* dst[1] = {(uint8_t*)rgba->data()};
                int dstStride[1] = {frame->width * 4};
                if (sws) sws_scale(sws, frame->data, frame->linesize, 0, frame->height, dst, dstStride);
                sws_freeContext(sws);
                rgba->resize((size_t)frame->width * frame->height * 4);
                // If no converter could be made, the frame is passed over and decoding goes on to
                // later frames.
                got = sws != nullptr;
            }
        }
        av_packet_unref(pkt);
    }
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    avformat_close_input(&fmt);
    return got;
}
