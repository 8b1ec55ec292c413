/*
 * Turns RGBA images into an encoded video file through FFmpeg. Open picks an encoder, creates the
 * file and writes its header; each Write converts one image to YUV, stamps it with the next frame
 * number and drains the packets that are ready. Finish flushes the encoder and writes the trailer,
 * so it must follow the last Write for the file to be complete. The FFmpeg objects live in an
 * Encoder, which exists only between a successful Open and Finish.
 */
#include "engine/platform/VideoWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <array>

namespace engine {
namespace {

constexpr int kRgba = 4;
// Encoders tried in turn: whichever the system's library was built with.
constexpr std::array<const char*, 3> kEncoders = {"mpeg4", "libx264", "libopenh264"};
// A fixed quantiser for mpeg4: fine detail without a large file.
constexpr int kQuantiser = 3;
constexpr int kKeyFrameInterval = 30;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

struct VideoWriter::Encoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    SwsContext* scaler = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    int64_t next = 0;
    bool headerWritten = false;

    // Frees whatever Open got as far as creating. The output handle is closed before the context
    // that points to it is freed; no trailer is written here, which is left to Finish.
    ~Encoder() {
        av_packet_free(&packet);
        av_frame_free(&frame);
        sws_freeContext(scaler);
        avcodec_free_context(&codec);
        if (format) {
            if (format->pb) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    /// Passes what the encoder has ready to the file.
    int Drain() {
        for (;;) {
            int got = avcodec_receive_packet(codec, packet);
            // Both are normal ends: EAGAIN means the encoder needs another frame first, EOF that a
            // flush has given up its last packet.
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) return 0;
            if (got < 0) return got;
            packet->duration = 1;  // one frame, so that the last one keeps its length
            // Converts the time stamps and the duration from frames to the stream's ticks, so the
            // duration has to be set before. At 30 frames a second and a stream base of 1/15360,
            // one frame becomes 512 ticks.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // Takes over the packet's contents and leaves it blank, ready for the next round
            // without an unref.
            int written = av_interleaved_write_frame(format, packet);
            if (written < 0) return written;
        }
    }
};

VideoWriter::VideoWriter() = default;
VideoWriter::~VideoWriter() = default;

// Works on a local Encoder and stores it last, so a failure frees the partial one and leaves the
// member as it was. `error` may be null.
bool VideoWriter::Open(const std::string& path, int width, int height, int framesPerSecond,
                       std::string* error) {
    auto e = std::make_unique<Encoder>();
    auto fail = [&](const std::string& why) {
        if (error) *error = path + ": " + why;
        return false;
    };
    if (avformat_alloc_output_context2(&e->format, nullptr, nullptr, path.c_str()) < 0)
        return fail("no container for this name");
    const AVCodec* codec = nullptr;
    for (const char* name : kEncoders)
        if ((codec = avcodec_find_encoder_by_name(name))) break;
    if (!codec) return fail("no video encoder available");
    e->stream = avformat_new_stream(e->format, nullptr);
    e->codec = avcodec_alloc_context3(codec);
    if (!e->stream || !e->codec) return fail("out of memory");
    e->codec->width = width;
    e->codec->height = height;
    // One tick is one frame, so Write can use a plain counter as the time stamp: at 30 frames a
    // second, frame 45 stands at 1.5 s.
    e->codec->time_base = AVRational{1, framesPerSecond};
    e->codec->framerate = AVRational{framesPerSecond, 1};
    e->codec->pix_fmt = AV_PIX_FMT_YUV420P;
    e->codec->gop_size = kKeyFrameInterval;
    e->codec->flags |= AV_CODEC_FLAG_QSCALE;
    // The quality is given in lambda units, hence the factor: a quantiser of 3 becomes 118 x 3 =
    // 354.
    e->codec->global_quality = FF_QP2LAMBDA * kQuantiser;
    // Containers such as MP4 keep the codec's headers once, in the file's own header. The encoder
    // must know this before it is opened.
    if (e->format->oformat->flags & AVFMT_GLOBALHEADER)
        e->codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (int r = avcodec_open2(e->codec, codec, nullptr); r < 0)
        return fail("the encoder does not start: " + AvError(r));
    // Copied after avcodec_open2, because opening the encoder can fill in the header data that the
    // container needs.
    avcodec_parameters_from_context(e->stream->codecpar, e->codec);
    // Only a wish: avformat_write_header may choose another base, which is why Drain converts to
    // the stream's value each time.
    e->stream->time_base = e->codec->time_base;
    // The file is created only once the encoder has started, so a refused setting does not touch
    // an existing file.
    if (int r = avio_open(&e->format->pb, path.c_str(), AVIO_FLAG_WRITE); r < 0)
        return fail("cannot write: " + AvError(r));
    if (int r = avformat_write_header(e->format, nullptr); r < 0)
        return fail("cannot start the file: " + AvError(r));
    e->headerWritten = true;
    e->scaler = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P,
                               SWS_BICUBIC, nullptr, nullptr, nullptr);
    e->frame = av_frame_alloc();
    e->packet = av_packet_alloc();
    if (!e->scaler || !e->frame || !e->packet) return fail("out of memory");
    e->frame->format = AV_PIX_FMT_YUV420P;
    e->frame->width = width;
    e->frame->height = height;
    // Allocates the planes from the format and size set just above, so those have to come first.
    if (av_frame_get_buffer(e->frame, 0) < 0) return fail("out of memory");
    encoder = std::move(e);
    return true;
}

bool VideoWriter::Write(const Image& image, std::string* error) {
    if (!encoder) return false;
    Encoder& e = *encoder;
    // The scaler and the frame's planes were made for the opened size, and a different image would
    // be read or written out of bounds.
    if (image.width != e.codec->width || image.height != e.codec->height) {
        if (error) *error = "a frame of the wrong size";
        return false;
    }
    // The encoder may still hold a reference to the previous picture; this gives the frame a
    // buffer of its own in that case, so that picture is not overwritten.
    if (av_frame_make_writable(e.frame) < 0) return false;
    const uint8_t* planes[1] = {image.rgba.data()};
    int strides[1] = {image.width * kRgba};
    sws_scale(e.scaler, planes, strides, 0, image.height, e.frame->data, e.frame->linesize);
    e.frame->pts = e.next++;
    int r = avcodec_send_frame(e.codec, e.frame);
    // Draining after each frame leaves the encoder room to accept the next one.
    if (r >= 0) r = e.Drain();
    if (r < 0 && error) *error = "cannot encode: " + AvError(r);
    return r >= 0;
}

bool VideoWriter::Finish(std::string* error) {
    if (!encoder) return false;
    Encoder& e = *encoder;
    // A null frame starts the flush: the encoder hands out the packets it was holding back, and
    // Drain runs on until EOF.
    int r = avcodec_send_frame(e.codec, nullptr);
    if (r >= 0) r = e.Drain();
    if (r >= 0) r = av_write_trailer(e.format);
    if (r < 0 && error) *error = "cannot finish: " + AvError(r);
    // Closes the file whether or not the steps above worked, so a second Finish, or a Write after
    // it, returns false.
    encoder.reset();
    return r >= 0;
}

}  // namespace engine
