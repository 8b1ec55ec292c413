#pragma once
/// Draws the world through every active camera, then the 2D overlay, into the display's
/// picture. It needs an open Display; stepping the world never does.
///
/// Per camera, by depth: the sun's shadow map over the ground near the camera, cast only by what
/// can shade the ground in view; the solid world (static meshes merged into chunks, everything
/// culled to the view, lit and hazed per vertex), the sky behind it, transparent meshes far to
/// near, particles and lines, then motion blur if the camera asks for it.

#include <memory>
#include <string>

#include "engine/render/DrawList2D.h"

namespace engine {

class World;

/// What the last picture took, for tests and the frame meter.
struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int objectsDrawn = 0;   // meshes and chunks drawn in the views
    int objectsCulled = 0;  // left out as outside a view
    int triangles = 0;
    int shadowCasters = 0;
    int shadowTriangles = 0;  // drawn into the shadow map, not counted in triangles
    int chunks = 0;           // merged static meshes
};

/// Made after the Display and destroyed before it: its GPU objects live in the display's context.
class Renderer {
public:
    static constexpr int kShadowMapSize = 1024;

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool shadows = true;  // the quality setting: off spares the shadow map entirely

    void Draw(World& world, DrawList2D* overlay);
    /// Draws only when the picture would differ from the one drawn last: something seen moved,
    /// changed, came or went, or the screen changed size. False when it left the last one, so
    /// that a menu at rest costs the rasteriser nothing.
    bool DrawIfChanged(World& world, DrawList2D* overlay);
    /// The picture drawn last; read it before the display swaps.
    Image Capture() const;
    const RenderStats& Stats() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Writes the image as a PNG file; false (and a log line) if it cannot.
bool SavePng(const Image& image, const std::string& path);

}  // namespace engine
