#pragma once
/// A picture to put on meshes: an engine::Image made by the game's own code, and how it is
/// sampled. The renderer uploads it when the image's version changes.

#include <memory>

#include "engine/render/DrawList2D.h"

namespace engine {

struct Texture {
    std::shared_ptr<const Image> image;
    bool repeat = true;  // tiles beyond 0..1, as road markings and walls want
};

}  // namespace engine
