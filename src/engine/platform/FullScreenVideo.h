#pragma once
/// Full-screen video as a phone plays it: over everything, on black, scaled to fill the screen
/// (cropping), without controls. While it plays the app advances the video instead of the game,
/// so the game waits, as on the phone, until it ends.

#include <memory>
#include <string>

#include "engine/platform/VideoPlayer.h"
#include "engine/render/DrawList2D.h"

namespace engine {

class FullScreenVideo {
public:
    /// Starts the video; a file that cannot be played ends at once (logged).
    static void Play(const std::string& path);
    static bool Playing();
    /// One frame of real time; the app calls this instead of stepping the game.
    static void Advance(float seconds);
    /// The picture: black, with the frame cropped to fill `width` by `height` pixels.
    static void Draw(DrawList2D& list, int width, int height);
    /// Frames shown by the last video played, for tests.
    static int FramesShown();
};

}  // namespace engine
