#pragma once
/// Encodes images into a video file, one frame at a time at a fixed rate.

#include <memory>
#include <string>

#include "engine/render/DrawList2D.h"

namespace engine {

class VideoWriter {
public:
    VideoWriter();
    ~VideoWriter();
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    /// Starts a file; the container follows the name (".mp4"). Width and height are even.
    bool Open(const std::string& path, int width, int height, int framesPerSecond,
              std::string* error);
    /// Adds an opaque RGBA frame of the opened size, first row at the top.
    bool Write(const Image& frame, std::string* error);
    /// Flushes the encoder and closes the file.
    bool Finish(std::string* error);

private:
    struct Encoder;
    std::unique_ptr<Encoder> encoder;
};

}  // namespace engine
