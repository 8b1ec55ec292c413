#pragma once
/// The scenery's depth as the sun sees it, kept over a square larger than the shadow map. What
/// does not move is drawn into it only when the view nears the square's edge; each picture the
/// part the view needs is copied into the shadow map, and only what moves is drawn on top.
/// The next square is laid ahead of the view along its travel and drawn a slice a picture, so
/// that no one picture pays for all of it; a view that jumps gets a whole square at once.
///
/// Squares and the shadow map share one grid of texels in the light's x and y, so a copied
/// window holds exactly the depths a fresh drawing would.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class GpuMesh;
class ShaderProgram;

/// A square depth texture of `size` texels and a framebuffer that draws into it; false when the
/// framebuffer cannot be drawn into.
bool MakeDepthTarget(int size, unsigned& texture, unsigned& framebuffer);

class ShadowCache {
public:
    static constexpr int kSize = 1536;  // texels on a side: a margin of a quarter map all round

    /// A piece of scenery that casts: its shape (in world space) and its bounds in the light's
    /// space. The renderer lists them in the same order every picture while the scenery stands.
    struct Caster {
        const GpuMesh* mesh;
        int triangles;
        Bounds inLight;
    };

    /// Where the sun looks this picture.
    struct View {
        Mat4 lightView;
        float texel;       // metres
        float depthRange;  // metres towards and away from the sun
        int x, y;          // the shadow map's lower corner, in texels
        int size;          // the shadow map's side, in texels
        float depth;       // the light-space depth of what the view looks at
        Vec2 travel;       // where the view heads, in the light's x and y: unit or zero
    };

    /// What a picture drew into the squares.
    struct Drawn {
        int casters = 0;
        int triangles = 0;
        int drawCalls = 0;
    };

    ShadowCache();
    ~ShadowCache();
    ShadowCache(const ShadowCache&) = delete;
    ShadowCache& operator=(const ShadowCache&) = delete;

    /// Lets go of both squares: the scenery, the sun or the scale of the map changed.
    void Forget();
    /// Makes sure a drawn square holds the view's window, drawing what this picture must of it
    /// or of the next with `depth` (whose state the caller has set, as for the shadow map).
    Drawn Prepare(const View& view, const std::vector<Caster>& casters, ShaderProgram& depth);
    /// The light-space depth the ready square's range is centred on; the shadow map's range
    /// must be the same for the copied depths to mean the same.
    float Depth() const { return squares[ready].depth; }
    /// Copies the view's window out of the ready square into the framebuffer `into`, and
    /// leaves that bound.
    void CopyWindow(const View& view, unsigned into) const;

private:
    struct Square {
        unsigned texture = 0, framebuffer = 0;
        int x = 0, y = 0;  // the lower corner, in texels
        float depth = 0;
        bool drawn = false;
    };
    /// The square being drawn ahead: what of the scenery falls in it, and how far it has got.
    struct Next {
        bool active = false;
        std::vector<int> casters;  // indices into the renderer's list
        size_t cursor = 0;
        int slice = 0;  // triangles a picture
    };

    bool Holds(const Square& s, const View& v) const;
    int Slack(const Square& s, const View& v) const;
    void Begin(const View& v, const std::vector<Caster>& casters);
    void Continue(const View& v, const std::vector<Caster>& casters, ShaderProgram& depth, bool all,
                  Drawn& drawn);

    std::array<Square, 2> squares;
    int ready = 0;  // the square the view reads; the other is drawn ahead
    Next next;
};

}  // namespace engine
