#pragma once
/// Decodes a video file frame by frame into an image, at the video's own rate: the caller
/// advances it by the time of each frame and draws Frame(). It has no sound.

#include <memory>
#include <string>

#include "engine/render/DrawList2D.h"

namespace engine {

class VideoPlayer {
public:
    VideoPlayer();
    ~VideoPlayer();
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    /// Opens a file and shows its first frame. On failure logs why and returns false; the
    /// player is then done at once, so a missing video never holds the game up.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const;

    /// Moves the video on by `seconds` and decodes the frame due by then.
    void Advance(float seconds);
    /// Past the last frame, or nothing to play.
    bool Done() const;
    /// Seconds played.
    float Time() const;
    /// Seconds in all, as the file says.
    float Duration() const;
    float FrameRate() const;
    int Width() const;
    int Height() const;
    /// Frames shown so far.
    int FramesShown() const;
    /// The frame for now: RGBA, first row at the top. Its version changes with each new frame.
    std::shared_ptr<const Image> Frame() const;

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder;
    std::shared_ptr<Image> image;
    float time = 0;
    int shown = 0;
    float lastShown = 0;  // when the frame on show was due
    bool done = true;
};

}  // namespace engine
