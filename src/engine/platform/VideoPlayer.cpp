/*
 * Plays a video by keeping one decoded frame ahead of the clock. Open sets up the FFmpeg objects
 * in a Decoder, decodes the first frame and shows it through Advance(0). Each later Advance adds
 * to the time, converts the frames now due into the shared RGBA image, and decodes until the
 * waiting frame lies in the future. Close drops the decoder but keeps the image, so the last
 * picture can still be drawn.
 */
#include "engine/platform/VideoPlayer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr int kRgba = 4;
constexpr float kFallbackRate = 30.0f;

}  // namespace

// Owns the FFmpeg objects of one open video. The free functions accept null, so a Decoder that
// Open has only half filled can be dropped at any step.
struct VideoPlayer::Decoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;  // decoded ahead: the next frame to show
    int stream = -1;
    double timeBase = 0;
    double start = 0;  // the stream's first time stamp
    float rate = kFallbackRate;
    float duration = 0;
    bool hasNext = false;
    bool flushed = false;

    ~Decoder() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        sws_freeContext(scaler);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    /// Decodes the next frame into `frame`; false once the stream has no more.
    bool DecodeNext() {
        for (;;) {
            // Asks for a finished frame before feeding more, since one packet may yield several
            // frames or none. EAGAIN means the decoder wants input; other errors, the end of the
            // stream included, stop the decoding.
            int got = avcodec_receive_frame(codec, frame);
            if (got == 0) return true;
            if (got != AVERROR(EAGAIN)) return false;
            if (flushed) return false;
            // A read error is treated like the end of the file: the null packet makes the decoder
            // give up the frames it still holds, and `flushed` keeps this from being done twice.
            if (av_read_frame(format, packet) < 0) {
                avcodec_send_packet(codec, nullptr);  // drain what the decoder holds
                flushed = true;
                continue;
            }
            if (packet->stream_index == stream) avcodec_send_packet(codec, packet);
            // av_read_frame hands over a reference each time, also for packets of other streams
            // such as sound, so it is released on each pass.
            av_packet_unref(packet);
        }
    }

    /// When the decoded-ahead frame is due, in seconds from the start.
    double NextTime() const {
        int64_t pts = frame->best_effort_timestamp;
        // A frame without a time stamp counts as due at once.
        if (pts == AV_NOPTS_VALUE) return 0;
        // Time stamps are ticks: with a time base of 1/90000 and a start of 0.5 s, tick 90000 is
        // due at 1.0 - 0.5 = 0.5 s.
        return pts * timeBase - start;
    }
};

VideoPlayer::VideoPlayer() = default;
// Defined here, where Decoder is a complete type, as unique_ptr needs that to delete it.
VideoPlayer::~VideoPlayer() = default;

// Builds everything in a local Decoder and moves it into the player only after a first frame has
// decoded. A failure on the way frees the local one and leaves the player closed and done, because
// Close ran first.
bool VideoPlayer::Open(const std::string& path) {
    Close();
    auto d = std::make_unique<Decoder>();
    auto fail = [&](const char* why) {
        log::Error("cannot play the video {}: {}", path, why);
        return false;
    };
    if (avformat_open_input(&d->format, path.c_str(), nullptr, nullptr) < 0)
        return fail("cannot open it");
    if (avformat_find_stream_info(d->format, nullptr) < 0) return fail("unreadable");
    const AVCodec* codec = nullptr;
    d->stream = av_find_best_stream(d->format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (d->stream < 0 || !codec) return fail("no video stream that can be decoded");
    AVStream* stream = d->format->streams[d->stream];
    d->codec = avcodec_alloc_context3(codec);
    if (!d->codec || avcodec_parameters_to_context(d->codec, stream->codecpar) < 0 ||
        avcodec_open2(d->codec, codec, nullptr) < 0)
        return fail("the decoder does not start");
    d->timeBase = av_q2d(stream->time_base);
    d->start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time * d->timeBase;
    AVRational rate = av_guess_frame_rate(d->format, stream, nullptr);
    if (rate.num > 0 && rate.den > 0) d->rate = static_cast<float>(av_q2d(rate));
    // The stream's length is in its own ticks, the container's in units of AV_TIME_BASE, a
    // millionth of a second. If neither is known the duration stays 0 and Advance ends by the last
    // frame instead.
    if (stream->duration != AV_NOPTS_VALUE)
        d->duration = static_cast<float>(stream->duration * d->timeBase);
    else if (d->format->duration != AV_NOPTS_VALUE)
        d->duration = static_cast<float>(d->format->duration) / AV_TIME_BASE;
    int width = d->codec->width, height = d->codec->height;
    d->scaler = sws_getContext(width, height, d->codec->pix_fmt, width, height, AV_PIX_FMT_RGBA,
                               SWS_BILINEAR, nullptr, nullptr, nullptr);
    d->packet = av_packet_alloc();
    d->frame = av_frame_alloc();
    if (!d->scaler || !d->packet || !d->frame) return fail("out of memory");
    d->hasNext = d->DecodeNext();
    if (!d->hasNext) return fail("no frames");

    // A new image for each video, so whoever still holds the previous one keeps its pixels and
    // size.
    image = std::make_shared<Image>();
    image->width = width;
    image->height = height;
    // The cast comes first so that the product is computed in size_t. Rows are packed without
    // padding: 640 x 360 takes 921600 bytes, the layout that the stride in Advance expects.
    image->rgba.assign(static_cast<size_t>(width) * height * kRgba, 0);
    decoder = std::move(d);
    time = 0;
    shown = 0;
    lastShown = 0;
    done = false;
    Advance(0);
    return true;
}

void VideoPlayer::Close() {
    decoder.reset();
    done = true;
}

bool VideoPlayer::IsOpen() const {
    return decoder != nullptr;
}

void VideoPlayer::Advance(float seconds) {
    if (!decoder || done) return;
    time += seconds;
    Decoder& d = *decoder;
    bool changed = false;
    // Show the latest frame that is due; frames passed over in a long step are skipped.
    while (d.hasNext && d.NextTime() <= time + 1e-6) {
        // Due frames are converted in turn over the same pixels, and the last one stays. At 25
        // frames a second a step from 0 to 0.1 passes 0.04 and 0.08: `shown` grows by two, the
        // image's version by one.
        uint8_t* planes[1] = {image->rgba.data()};
        int strides[1] = {image->width * kRgba};
        sws_scale(d.scaler, d.frame->data, d.frame->linesize, 0, image->height, planes, strides);
        changed = true;
        ++shown;
        // Taken before DecodeNext, which overwrites the frame and its time stamp.
        lastShown = static_cast<float>(d.NextTime());
        d.hasNext = d.DecodeNext();
    }
    if (changed) ++image->version;
    // The last frame stays for its own length, then the video is over.
    float end = std::max(d.duration, lastShown + 1 / d.rate);
    // A waiting frame keeps the video going even past the stated duration. With no duration, 25
    // frames a second and a last frame at 1.96 s, the end is 1.96 + 0.04 = 2.0 s.
    if (!d.hasNext && time >= end) done = true;
}

bool VideoPlayer::Done() const {
    return done;
}

float VideoPlayer::Time() const {
    return time;
}

float VideoPlayer::Duration() const {
    return decoder ? decoder->duration : 0;
}

float VideoPlayer::FrameRate() const {
    return decoder ? decoder->rate : 0;
}

// The image outlives Close, so the decoder is tested too and a closed player reports 0.
int VideoPlayer::Width() const {
    return image && decoder ? image->width : 0;
}

int VideoPlayer::Height() const {
    return image && decoder ? image->height : 0;
}

int VideoPlayer::FramesShown() const {
    return shown;
}

// Null until a video has opened. Advance rewrites the pixels in place, so a holder sees them
// change.
std::shared_ptr<const Image> VideoPlayer::Frame() const {
    return image;
}

}  // namespace engine
