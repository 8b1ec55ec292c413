#include "engine/render/ShadowCache.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

namespace {

// Of the margin between a square's edge and a window at its centre: how far ahead of the view
// a new square is laid, and how little may be left ahead before the next is begun.
constexpr float kLead = 0.5f;
constexpr float kSlackToBegin = 0.35f;
// Pictures a square is drawn over: at town speeds the view crosses a few metres meanwhile,
// well inside the slack left.
constexpr int kSlices = 6;

bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

Bounds BoxOf(int x, int y, float depth, const ShadowCache::View& v) {
    return {Vec3(static_cast<float>(x) * v.texel, static_cast<float>(y) * v.texel,
                 depth - v.depthRange),
            Vec3(static_cast<float>(x + ShadowCache::kSize) * v.texel,
                 static_cast<float>(y + ShadowCache::kSize) * v.texel, depth + v.depthRange)};
}

}  // namespace

bool MakeDepthTarget(int size, unsigned& texture, unsigned& framebuffer) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

ShadowCache::ShadowCache() {
    for (Square& s : squares)
        if (!MakeDepthTarget(kSize, s.texture, s.framebuffer))
            log::Error("the scenery's shadow depth cannot be drawn into");
}

ShadowCache::~ShadowCache() {
    for (Square& s : squares) {
        glDeleteFramebuffers(1, &s.framebuffer);
        glDeleteTextures(1, &s.texture);
    }
}

void ShadowCache::Forget() {
    for (Square& s : squares) s.drawn = false;
    next = {};
}

bool ShadowCache::Holds(const Square& s, const View& v) const {
    return s.drawn && Slack(s, v) >= 0;
}

int ShadowCache::Slack(const Square& s, const View& v) const {
    return std::min(
        {v.x - s.x, v.y - s.y, s.x + kSize - (v.x + v.size), s.y + kSize - (v.y + v.size)});
}

void ShadowCache::Begin(const View& v, const std::vector<Caster>& casters) {
    Square& s = squares[1 - ready];
    const float margin = static_cast<float>(kSize - v.size) * 0.5f;
    const Vec2 ahead = v.travel * margin * kLead;
    s.x = v.x + v.size / 2 - kSize / 2 + static_cast<int>(std::lround(ahead.x));
    s.y = v.y + v.size / 2 - kSize / 2 + static_cast<int>(std::lround(ahead.y));
    s.depth = v.depth;
    s.drawn = false;

    next.active = true;
    next.cursor = 0;
    next.casters.clear();
    const Bounds box = BoxOf(s.x, s.y, s.depth, v);
    int triangles = 0;
    for (size_t i = 0; i < casters.size(); ++i)
        if (Overlap(casters[i].inLight, box)) {
            next.casters.push_back(static_cast<int>(i));
            triangles += casters[i].triangles;
        }
    next.slice = std::max(1, triangles / kSlices);
}

void ShadowCache::Continue(const View& v, const std::vector<Caster>& casters, ShaderProgram& depth,
                           bool all, Drawn& drawn) {
    Square& s = squares[1 - ready];
    glBindFramebuffer(GL_FRAMEBUFFER, s.framebuffer);
    glViewport(0, 0, kSize, kSize);
    if (next.cursor == 0) glClear(GL_DEPTH_BUFFER_BIT);
    const Bounds box = BoxOf(s.x, s.y, s.depth, v);
    depth.Set("uViewProjection",
              glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z, box.max.z) *
                  v.lightView);
    depth.Set("uModel", Mat4(1));  // the scenery is merged in world space
    int triangles = 0;
    while (next.cursor < next.casters.size() && (all || triangles < next.slice)) {
        const Caster& c = casters[static_cast<size_t>(next.casters[next.cursor++])];
        c.mesh->Draw();
        triangles += c.triangles;
        ++drawn.casters;
        ++drawn.drawCalls;
    }
    drawn.triangles += triangles;
    if (next.cursor == next.casters.size()) {
        s.drawn = true;
        next.active = false;
    }
}

ShadowCache::Drawn ShadowCache::Prepare(const View& view, const std::vector<Caster>& casters,
                                        ShaderProgram& depth) {
    Drawn drawn;
    if (!Holds(squares[ready], view)) {
        // The view jumped or outran the square: the one ahead is finished now if it will do,
        // or a square is drawn whole around the view.
        if (!next.active || Slack(squares[1 - ready], view) < 0) Begin(view, casters);
        Continue(view, casters, depth, true, drawn);
        ready = 1 - ready;
    } else if (next.active) {
        Continue(view, casters, depth, false, drawn);
        // A square laid ahead of a turn the view did not take is left for another.
        if (Holds(squares[1 - ready], view)) ready = 1 - ready;
    } else if (Slack(squares[ready], view) <
               static_cast<int>(static_cast<float>(kSize - view.size) * 0.5f * kSlackToBegin)) {
        Begin(view, casters);
        Continue(view, casters, depth, false, drawn);
    }
    return drawn;
}

void ShadowCache::CopyWindow(const View& view, unsigned into) const {
    const Square& s = squares[ready];
    const GLint x = view.x - s.x, y = view.y - s.y;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
    // The same size and format on both sides: the rasteriser copies the rows as they are.
    glBlitFramebuffer(x, y, x + view.size, y + view.size, 0, 0, view.size, view.size,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, into);
}

}  // namespace engine
