/*
 * Plays one video at a time through a single shared player. Play opens the file and sets the
 * playing flag, Advance moves the player on and clears the flag once it is done, and Draw paints
 * the player's current frame without looking at the flag.
 */
#include "engine/platform/FullScreenVideo.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {
namespace {

struct State {
    VideoPlayer player;
    bool playing = false;
};

State& Get() {
    static State state;
    return state;
}

constexpr uint32_t kBlack = 0xff000000u;

}  // namespace

void FullScreenVideo::Play(const std::string& path) {
    State& s = Get();
    // A file that fails to open, or is done as soon as it opens, never counts as playing.
    s.playing = s.player.Open(path) && !s.player.Done();
}

bool FullScreenVideo::Playing() {
    return Get().playing;
}

void FullScreenVideo::Advance(float seconds) {
    State& s = Get();
    if (!s.playing) return;
    s.player.Advance(seconds);
    if (s.player.Done()) {
        s.playing = false;
        log::Info("Full-screen video played: {} frames in {:.2f} s", s.player.FramesShown(),
                  s.player.Time());
    }
}

int FullScreenVideo::FramesShown() {
    return Get().player.FramesShown();
}

void FullScreenVideo::Draw(DrawList2D& list, int width, int height) {
    State& s = Get();
    const Vec2 full[4] = {
        {0, 0}, {float(width), 0}, {float(width), float(height)}, {0, float(height)}};
    const Vec2 none[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // Drawn first, so the screen is black while there is no frame yet.
    list.AddQuad(nullptr, full, none, kBlack);
    auto frame = s.player.Frame();
    if (!frame || frame->width == 0 || frame->height == 0) return;
    // Fill the screen keeping the aspect: crop the texture on the long side.
    float screenAspect = float(width) / float(height);
    float videoAspect = float(frame->width) / float(frame->height);
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (videoAspect > screenAspect) {
        // The video is too wide, so its sides go. At 16:9 on a 4:3 screen keep is 0.75, and u runs
        // from 0.125 to 0.875.
        float keep = screenAspect / videoAspect;
        u0 = (1 - keep) / 2;
        u1 = 1 - u0;
    } else {
        // The video is too tall, or fits exactly: then keep is 1 and nothing is cut.
        float keep = videoAspect / screenAspect;
        v0 = (1 - keep) / 2;
        v1 = 1 - v0;
    }
    // The image's first row is its top; screen y grows upwards.
    const Vec2 uvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    list.AddQuad(frame, full, uvs, 0xffffffffu);
}

}  // namespace engine
