/*
 * Draws the world with OpenGL, one picture at a time. Draw and DrawIfChanged set the screen size
 * through Prepare and end in DrawPicture; the second first compares digests of the views and their
 * content with what is on screen. DrawPicture has Gather flatten the scene into a list of items,
 * draws the enabled cameras over one another by depth, lays the 2D list on top and then frees GPU
 * copies long unused. The items point into meshes, chunks and materials owned elsewhere, so they
 * are rebuilt for each picture before a camera draws. Static scenery is merged once and kept until
 * its signature changes or the scene goes.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <deque>
#include <map>
#include <tuple>
#include <unordered_map>
#if defined(__GLIBC__)
#include <malloc.h>  // malloc_trim
#endif

#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Gl.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Shaders.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Counts pictures drawn, not time: while DrawIfChanged finds nothing new, nothing ages.
constexpr uint64_t kEvictAfterPictures = 180;  // GPU copies unused this long are freed
constexpr float kChunkSize = 48;               // metres: static scenery merges per square
// Taken both ways from the focus, so the map is 600 m deep and takes in casters far outside the
// view, between it and the sun.
constexpr float kShadowDepthRange = 300;       // metres towards and away from the sun
// The two biases go to glPolygonOffset and push stored depths away from the sun, so that a lit
// face does not shadow itself. The slope part grows with how steeply a face leans away from the
// light.
constexpr float kShadowSlopeBias = 2.5f;
constexpr float kShadowConstantBias = 8.0f;
constexpr float kShadowNormalOffset = 1.5f;  // texels: receivers look up a little off their face
// With a shadow distance of 60 the map is centred 24 m ahead and reaches 36 m to each side: square
// to the sun's rays that is from 12 m behind the camera to 60 m ahead.
constexpr float kShadowFocusAhead = 0.4f;    // of the shadow distance, in front of the camera
constexpr float kShadowRadius = 0.6f;        // of the shadow distance
constexpr Vec3 kNoCameraColor{0.08f, 0.13f, 0.24f};  // the screens' navy, behind start-up screens
constexpr int kTextureUnitShadow = 1;

/// The planes of a view, pointing inwards.
struct Frustum {
    std::array<Vec4, 6> planes;

    // A point is in view when -w <= x, y, z <= w in clip space, so each plane is the last row plus
    // or minus another. The planes are not normalised, which is enough where just the sign of a
    // distance counts.
    explicit Frustum(const Mat4& m) {
        // GLM stores columns, so a row is picked across all four of them.
        auto row = [&](int i) { return Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
                  row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    }
    // False means surely out of view. A box near a corner of the frustum may pass though it is
    // outside, which costs a draw call but loses nothing.
    bool Overlaps(const Bounds& b) const {
        for (const Vec4& p : planes) {
            // The corner furthest along the plane's normal.
            const Vec3 far(p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y,
                           p.z >= 0 ? b.max.z : b.min.z);
            // If even this corner lies behind the plane, the whole box does.
            if (glm::dot(Vec3(p), far) + p.w < 0) return false;
        }
        return true;
    }
};

// A hidden parent hides everything below it, so the search goes up to the root.
bool Hidden(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent())
        if (o->hidden) return true;
    return false;
}

// Boxes that merely touch count as overlapping.
bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

/// What of the shadow map the view can see, from the sun: the outline of the view's corners
/// laid along the sun's rays, as a convex polygon in the light's x and y. A caster outside it
/// throws its shadow where the camera does not look.
class SeenFromTheSun {
public:
    // Carries the eight corners of the view from clip space through the world into the light's
    // space, then wraps them in their convex hull.
    SeenFromTheSun(const Mat4& viewProjection, const Mat4& lightView) {
        const Mat4 toLight = lightView * glm::inverse(viewProjection);
        std::array<Vec2, 8> corners;
        for (int i = 0; i < 8; ++i) {
            // The bits of i pick the corner: i = 5 gives (1, -1, 1). The division by w that
            // follows undoes the perspective.
            const Vec4 p = toLight * Vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
            corners[i] = Vec2(p) / p.w;
        }
        // Andrew's monotone chain, counter-clockwise.
        std::sort(corners.begin(), corners.end(),
                  [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
        // Positive when o, a, b turn left, zero when they lie on one line.
        auto turn = [](Vec2 o, Vec2 a, Vec2 b) {
            return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
        };
        // The first pass goes left to right and makes the lower edge, the second comes back for
        // the upper one.
        for (int pass = 0; pass < 2; ++pass) {
            const size_t start = hull.size();
            for (int k = 0; k < 8; ++k) {
                const Vec2 p = corners[pass ? 7 - k : k];
                // Counting from start keeps the second chain from eating into the first. Points on
                // a straight line are dropped as well, so corners that all lie on one line leave
                // two points, which Reaches treats as degenerate.
                while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), p) <= 0)
                    hull.pop_back();
                hull.push_back(p);
            }
            hull.pop_back();  // each chain's last point starts the other
        }
    }

    /// Whether a box in the light's space may cast into the polygon.
    bool Reaches(const Bounds& light) const {
        if (hull.size() < 3) return true;  // a degenerate view: keep everything
        const std::array<Vec2, 4> box{
            Vec2(light.min.x, light.min.y), Vec2(light.max.x, light.min.y),
            Vec2(light.max.x, light.max.y), Vec2(light.min.x, light.max.y)};
        // A caster is dropped when its whole box lies beyond one edge of the polygon. The box's
        // own sides are not tried as dividing lines, so a few casters near a corner stay in
        // needlessly, but none that matters is lost.
        for (size_t i = 0; i < hull.size(); ++i) {
            const Vec2 a = hull[i], b = hull[(i + 1) % hull.size()];
            // The hull runs counter-clockwise, so turning an edge to the right points outward:
            // from (0, 0) to (1, 0) this gives (0, -1).
            const Vec2 outward(b.y - a.y, a.x - b.x);
            if (std::all_of(box.begin(), box.end(),
                            [&](Vec2 p) { return glm::dot(p - a, outward) > 0; }))
                return false;
        }
        return true;
    }

private:
    std::vector<Vec2> hull;
};

/// A running digest of what a picture shows, to tell whether the next one would differ.
class Digest {
public:
    // The multiplication makes order count: the same values added in another order give another
    // digest.
    void Add(uint64_t v) { value = (value ^ v) * kPrime; }
    // Compares bits, not numbers: 0 and -0 differ, which at worst costs one needless picture.
    void Add(float v) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }
    template <int N>
    void Add(const glm::vec<N, float>& v) {
        for (int i = 0; i < N; ++i) Add(v[i]);
    }
    void Add(const void* pointer) {
        Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer)));
    }
    /// Plain bytes, eight at a time: the overlay's vertex list is long.
    void AddBytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            // Copied through memcpy because the bytes need not be aligned for a 64-bit read.
            uint64_t word;
            std::memcpy(&word, bytes + i, 8);
            Add(word);
        }
        for (; i < size; ++i) Add(static_cast<uint64_t>(bytes[i]));
        // Tells a short tail from a full word: on a little-endian machine the single byte 5 and
        // the 8-byte number 5 would otherwise add the same.
        Add(static_cast<uint64_t>(size));
    }
    /// Which behaviour it is, and where its object stands.
    void AddBehaviour(const Behaviour& b) {
        Add(static_cast<uint64_t>(b.SlotIndex()) << 32 | b.SlotGeneration());
        Add(b.GetTransform().Version());
    }
    uint64_t Value() const { return value; }

private:
    static constexpr uint64_t kPrime = 1099511628211ull;  // FNV's
    uint64_t value = 1469598103934665603ull;              // FNV's offset basis
};

/// A mesh on the GPU: its buffer, the number of its triangles and where in the buffer they start.
struct Shape {
    // Borrowed, not owned: it points into the State's meshes, kept buffers or chunks, and null
    // stands for nothing to draw.
    const GpuMesh* mesh = nullptr;
    int triangles = 0;
    uint32_t first = 0;

    void Draw() const {
        if (mesh && triangles > 0) mesh->Draw(first, static_cast<uint32_t>(triangles) * 3);
    }
};

/// Something to draw this picture: a dynamic mesh or a chunk of static ones.
struct DrawItem {
    Shape near;
    Shape far;  // none: the near shape at any distance
    float farDistance;
    Mat4 model;
    bool inWorldSpace;  // the model matrix is the identity, as for merged chunks
    Bounds bounds;
    // Borrowed from the renderer or the chunk, so an item must not outlive either.
    Material* material;
    bool castShadows;
    bool receiveShadows;
    uint32_t layerBit;
    float distance = 0;  // from the current camera to the bounds' centre, for sorting
    Shape shown{};       // the shape the current camera sees

    // Must run for each camera before shadows or items are drawn, since both read shown. The
    // sorting distance goes to the centre, but the switch to the far shape goes by the nearest
    // point of the box: a chunk centred 80 m away whose edge is 50 m away stays near at a
    // farDistance of 60. Inside the box the gap is 0.
    void Choose(Vec3 eye) {
        distance = glm::distance(eye, bounds.Center());
        const float gap = glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max));
        shown = far.mesh && gap > farDistance ? far : near;
    }
};

struct Chunk {
    GpuMesh near;
    GpuMesh far;
    int nearTriangles;
    int farTriangles;
    float farDistance;
    Bounds bounds;
    // Shared ownership keeps the material alive for the items that point to it, even if the
    // renderers merged here let go of it.
    std::shared_ptr<Material> material;
    bool castShadows;
    bool receiveShadows;
    uint32_t layerBit;
};

struct CachedTexture {
    // Does not keep the image alive, so Evict can tell when it is gone and delete the texture.
    std::weak_ptr<const Image> image;
    GLuint id = 0;
    uint32_t version = 0;
    uint64_t lastUsed = 0;
};

struct Lamp {
    Vec3 position;
    float range;
    Vec3 color;
};

/// A mesh's corners and indices as the GPU reads them, where the mesh stands.
void CornersOf(const Mesh& mesh, std::vector<GpuVertex>& vertices, std::vector<uint32_t>& indices) {
    vertices.reserve(mesh.positions.size());
    indices.reserve(mesh.indices.size());
    // The identity leaves corners in the mesh's own space; the item's model matrix places them
    // when drawn. BuildChunks does the opposite and bakes the transform in.
    AppendVertices(mesh, Mat4(1), vertices, indices);
}

}  // namespace

// What lasts from picture to picture, along with the working lists of the current one. Its
// constructor calls OpenGL at once, so the Renderer checks for an open display before making it.
struct Renderer::State {
    // The world's programs, one for each mix of shadow map, texture and lamps: a software
    // rasteriser pays for every instruction of a vertex, even one a branch skips.
    // Each is built when first needed and given the view's uniforms once per view.
    enum Feature { kShadows = 1, kTextured = 2, kLamps = 4, kWorldSpace = 8, kFeatureMixes = 16 };
    struct WorldProgram {
        std::unique_ptr<ShaderProgram> program;
        uint64_t pass = 0;  // the view whose uniforms it holds
    };
    std::array<WorldProgram, kFeatureMixes> worldPrograms;
    // DrawCamera raises it before drawing, so the first view is 1 and the 0 in a new WorldProgram
    // matches no view.
    uint64_t pass = 0;  // counts views drawn
    // Set by DrawCamera along with the matrix below, because WorldProgramFor may have to build or
    // refresh a program in the middle of a view.
    const Camera* passCamera = nullptr;
    Mat4 passShadowMatrix{0};
    ShaderProgram depth{shaders::kDepthVertex, shaders::kDepthFragment};
    ShaderProgram sky{shaders::kSkyVertex, shaders::kSkyFragment};
    ShaderProgram sprite{shaders::kSpriteVertex, shaders::kSpriteFragment};
    ShaderProgram overlay{shaders::kOverlayVertex, shaders::kOverlayFragment};
    ShaderProgram blend{shaders::kBlendVertex, shaders::kBlendFragment};

    GLuint emptyVao = 0;  // for the shapes made from the vertex index alone
    GLuint white = 0;     // the texture of untextured things
    GLuint shadowMap = 0;
    GLuint shadowFramebuffer = 0;
    GLuint history = 0;  // the previous picture, for motion blur
    // Where on the screen and in which picture the history was taken; BlurMotion lays it over only
    // if both fit.
    Vec4 historyRect{0};
    uint64_t historyPicture = 0;
    GLuint overlayVao = 0, overlayVbo = 0, overlayIbo = 0;
    // Refilled for each camera, as the quads are turned towards its eye.
    GpuMesh sprites;

    // Lets go of one scene's meshes on the GPU before the next is built, so that two worlds are
    // never held at once; what stays is uploaded again when next drawn.
    struct SceneWatch : System {
        State* state = nullptr;
        void SceneUnloading() override { state->ReleaseScene(); }
    } sceneWatch;

    std::unordered_map<uint64_t, GpuMesh> meshes;  // by mesh id
    // The meshes that are not readable, kept until the scene goes, most of them packed into
    // shared buffers: the software rasteriser spends kilobytes on every buffer and vertex array
    // besides what they hold, and the scenery comes in thousands of tiles.
    std::unordered_map<uint64_t, Shape> kept;  // by mesh id
    // A deque, because shapes point to its elements and adding at its end does not move them; a
    // vector would.
    std::deque<GpuMesh> keptBuffers;
    // Points into keptBuffers, so it must be reset whenever those are cleared.
    GpuMesh* filling = nullptr;  // the shared buffer that the next kept mesh goes into
    bool released = false;       // vertices were let go this picture
    std::unordered_map<const Image*, CachedTexture> textures;
    std::vector<Chunk> chunks;
    std::vector<DrawItem> staticItems;  // the chunks and the kept static meshes
    // Digest of the static renderers that the chunks were built from; 0 asks for a rebuild.
    uint64_t staticSignature = 0;
    // Digests of the picture on screen: its views, and what they show (0: not known).
    uint64_t shownViews = 0;
    uint64_t shownContent = 0;

    uint64_t picture = 0;
    bool shadowsAllowed = true;
    int width = 0, height = 0;
    RenderStats stats;

    // This picture's content.
    std::vector<DrawItem> items;
    // Points into the world and is looked up anew by each Gather.
    const Light* sun = nullptr;
    std::vector<Lamp> lamps;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<LineRenderer*> lines;

    State();
    ~State();
    void Gather(World& w);
    void BuildChunks(const std::vector<MeshRenderer*>& statics);
    DrawItem ItemOf(const MeshRenderer& r);
    Shape ShapeOf(const Mesh* mesh);
    const GpuMesh& MeshOnGpu(const Mesh& mesh);
    Shape Keep(Mesh& mesh);
    GLuint TextureOf(const std::shared_ptr<const Image>& image, bool repeat);
    void DrawCamera(Camera& camera);
    void RenderShadowMap(const Camera& camera, Mat4& shadowMatrix, Bounds& lightBox,
                         Mat4& lightView);
    void SetFrameUniforms(ShaderProgram& p, const Camera& camera, const Mat4& shadowMatrix);
    ShaderProgram& WorldProgramFor(int mix);
    /// The lamps nearest to a box that reach into it, at most as many as a program takes.
    struct NearLamps {
        int count = 0;
        std::array<Vec4, shaders::kMaxLamps> positions;  // xyz, range
        std::array<Vec3, shaders::kMaxLamps> colors;
    };
    NearLamps NearestLamps(const Bounds& bounds) const;
    void DrawItemWith(ShaderProgram& p, const DrawItem& item, const NearLamps& lit);
    void DrawSky(const Camera& camera);
    void DrawSprites(const Camera& camera);
    void BlurMotion(const Camera& camera, const Vec4& rect);
    void DrawOverlay(const DrawList2D& list);
    void Evict();
    void ReleaseScene();
    uint64_t ViewsDigest(World& w) const;
    uint64_t ContentDigest(World& w, const DrawList2D* overlay) const;
    void Prepare(bool shadowsOn);
    void DrawPicture(World& world, DrawList2D* overlay);
};

Renderer::State::State() {
    glGenVertexArrays(1, &emptyVao);

    const uint32_t whitePixel = 0xffffffff;
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &whitePixel);
    // Must be set: the default filter expects mipmaps, and a texture with a single level would
    // count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenTextures(1, &shadowMap);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup compare instead of read: the result says whether the given depth is at most
    // the stored one, that is, lit. With linear filtering the comparisons of neighbouring texels
    // can be blended, which softens the edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap, 0);
    const GLenum none = GL_NONE;
    // The framebuffer has depth and nothing else, so drawing and reading colour are both turned
    // off.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log::Error("the shadow map cannot be drawn into; shadows are off");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    glGenTextures(1, &history);

    // The attributes set next are recorded in this vertex array. Their numbers 0, 1 and 2 have to
    // match the inputs of the overlay shader, and their offsets the layout of Vertex2D.
    MakeVertexArray(overlayVao, overlayVbo, overlayIbo);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
    VertexAttribute(0, 2, GL_FLOAT, false, stride, offsetof(Vertex2D, position));
    VertexAttribute(1, 2, GL_FLOAT, false, stride, offsetof(Vertex2D, uv));
    VertexAttribute(2, 4, GL_UNSIGNED_BYTE, true, stride, offsetof(Vertex2D, color));
    glBindVertexArray(0);

    // A sampler's texture unit stays with its program, so setting it once is enough.
    for (ShaderProgram* p : {&overlay, &blend}) {
        p->Use();
        p->Set("uTexture", 0);
    }
    // The world now holds a pointer into this State, so the State must stay where it is until its
    // destructor takes the watch away.
    sceneWatch.state = this;
    World::Get().AddSystem(&sceneWatch);
}

// Leaves the world first, so that no unloading scene calls into a State that is half gone. Bare GL
// names have no destructor and are deleted by hand.
Renderer::State::~State() {
    World::Get().RemoveSystem(&sceneWatch);
    for (auto& [image, texture] : textures) glDeleteTextures(1, &texture.id);
    glDeleteTextures(1, &white);
    glDeleteTextures(1, &shadowMap);
    glDeleteTextures(1, &history);
    glDeleteFramebuffers(1, &shadowFramebuffer);
    glDeleteVertexArrays(1, &emptyVao);
    DeleteVertexArray(overlayVao, overlayVbo, overlayIbo);
}

// The GPU copy of a readable mesh, uploaded when first asked for and again whenever its version
// differs. The reference outlasts later insertions, since an unordered_map does not move its
// elements, so items may point to it until Evict or ReleaseScene removes the entry.
const GpuMesh& Renderer::State::MeshOnGpu(const Mesh& mesh) {
    GpuMesh& gpu = meshes[mesh.Id()];
    if (gpu.version != mesh.Version()) {
        std::vector<GpuVertex> vertices;
        std::vector<uint32_t> indices;
        CornersOf(mesh, vertices, indices);
        gpu.Upload(vertices, indices);
        gpu.version = mesh.Version();
    }
    // Marked on each use, not just on upload; otherwise Evict would free a mesh that is drawn
    // constantly but does not change.
    gpu.lastUsed = picture;
    return gpu;
}

// Distance and shown shape stay at their defaults until Choose fills them in for a camera. The
// exact comparison with the identity picks the program variant for corners that are already in
// world space.
DrawItem Renderer::State::ItemOf(const MeshRenderer& r) {
    const Mat4 model = r.GetTransform().LocalToWorld();
    return {ShapeOf(r.mesh.get()), ShapeOf(r.farMesh.get()), r.farDistance,    model,
            model == Mat4(1),      r.WorldBounds(),          r.material.get(), r.castShadows,
            r.receiveShadows,      Camera::LayerBit(r.layer)};
}

// Readable meshes go through the cache that follows their version. The others are uploaded once by
// Keep, which then empties them, so later calls depend on the entry in kept.
Shape Renderer::State::ShapeOf(const Mesh* mesh) {
    if (!mesh) return {};
    if (mesh->readable) return {&MeshOnGpu(*mesh), static_cast<int>(mesh->TriangleCount())};
    // The entry is made even if the upload is refused: it stays an empty shape, so the error is
    // logged once and not in each picture.
    auto [entry, fresh] = kept.try_emplace(mesh->Id());
    if (fresh) {
        if (mesh->Released())
            log::Error("a mesh whose vertices were let go is not on the GPU; not drawn");
        else  // only a mesh made as a non-const object may be marked so: emptying it is sound
            entry->second = Keep(const_cast<Mesh&>(*mesh));
    }
    return entry->second;
}

// Moves a mesh to the GPU for good: afterwards the vertices exist only in a kept buffer, which
// Evict leaves alone because they could not be uploaded again.
Shape Renderer::State::Keep(Mesh& mesh) {
    constexpr uint32_t kSharedCorners = 1u << 17;  // 3.5 MB a shared buffer
    std::vector<GpuVertex> vertices;
    std::vector<uint32_t> indices;
    CornersOf(mesh, vertices, indices);
    const auto corners = static_cast<uint32_t>(vertices.size());
    // Counted now, while the mesh still has its vertices.
    Shape shape{nullptr, static_cast<int>(mesh.TriangleCount())};
    // Append takes corners without indices, so a mesh may share a buffer only if InOrder accepts
    // its indices. The rest get a buffer of their own, as do meshes of more than 131072 corners,
    // which would not fit in a shared one.
    if (!InOrder(indices, corners) || corners > kSharedCorners) {
        GpuMesh& own = keptBuffers.emplace_back();
        own.Upload(vertices, indices);
        shape.mesh = &own;
    } else {
        // One shared buffer fills at a time; the older ones stay as full as they got.
        if (!filling || filling->Room() < corners) {
            filling = &keptBuffers.emplace_back();
            filling->Reserve(kSharedCorners);
        }
        // Where this mesh starts in the shared buffer; Draw passes it on so that its neighbours
        // are not drawn.
        shape.first = filling->Append(vertices);
        shape.mesh = filling;
    }
    mesh.ReleaseVertices();
    // Tells Gather that memory was freed in this picture and is worth handing back.
    released = true;
    return shape;
}

// Binds the texture to whichever unit is active, so the caller chooses the unit first. A missing
// or empty image gives the white pixel. Pixels are uploaded only when the image is new here or its
// version differs.
GLuint Renderer::State::TextureOf(const std::shared_ptr<const Image>& image, bool repeat) {
    if (!image || image->width <= 0 || image->height <= 0) {
        glBindTexture(GL_TEXTURE_2D, white);
        return white;
    }
    CachedTexture& cached = textures[image.get()];
    // The address may have been freed and reused by another image: the weak pointer tells.
    if (cached.image.lock() != image) {
        cached.image = image;
        cached.version = 0;
    }
    if (!cached.id) glGenTextures(1, &cached.id);
    glBindTexture(GL_TEXTURE_2D, cached.id);
    if (cached.version != image->version) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image->rgba.data());
        // Set along with the pixels: a change of smooth shows once the image's version changes
        // too.
        const GLint filter = image->smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        cached.version = image->version;
    }
    // Set on each call, because one image may be drawn repeating by one material and clamped by
    // another while sharing this texture.
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    cached.lastUsed = picture;
    return cached.id;
}

// Merges static renderers that share material, flags, layer and ground square, so that each group
// takes one draw call. It first sorts the renderers into groups and adds up their sizes, then
// uploads the groups one by one, and at the end lists the chunks as items.
void Renderer::State::BuildChunks(const std::vector<MeshRenderer*>& statics) {
    // Meshes with a far shape only share a chunk with others that switch at the same distance.
    using Key = std::tuple<Material*, bool, bool, int, int, int, int>;
    struct Gathered {
        std::vector<const MeshRenderer*> members;
        size_t vertices = 0, indices = 0, farVertices = 0, farIndices = 0;
        Bounds bounds;
        float farDistance;
    };
    std::map<Key, Gathered> gathered;
    // Goes first, as these items point into the chunks cleared further down.
    staticItems.clear();
    for (MeshRenderer* r : statics) {
        if (!r->mesh->readable) {
            // Drawn by itself from the copy kept on the GPU: it cannot be merged again.
            staticItems.push_back(ItemOf(*r));
            continue;
        }
        const Bounds b = r->WorldBounds();
        const Vec3 c = b.Center();
        // -1 keeps meshes without a far shape out of the groups that have one.
        const float farDistance = r->farMesh ? r->farDistance : -1;
        // Floor, not a plain cast, which rounds towards zero: x = -10 falls in square -1 and x =
        // 10 in square 0, where a cast would put both in 0. The centre decides, so a large mesh
        // may stick out of its square; the group's bounds still cover it.
        const Key key{r->material.get(),
                      r->castShadows,
                      r->receiveShadows,
                      static_cast<int>(std::floor(c.x / kChunkSize)),
                      static_cast<int>(std::floor(c.z / kChunkSize)),
                      static_cast<int>(std::round(farDistance)),
                      r->layer};
        auto [it, fresh] = gathered.try_emplace(key);
        Gathered& g = it->second;
        if (fresh) {
            g.bounds = b;
            g.farDistance = farDistance;
        }
        // Taking in two opposite corners is enough to take in the whole box.
        g.bounds.Encapsulate(b.min);
        g.bounds.Encapsulate(b.max);
        g.members.push_back(r);
        g.vertices += r->mesh->positions.size();
        g.indices += r->mesh->indices.size();
        if (r->farMesh) {
            g.farVertices += r->farMesh->positions.size();
            g.farIndices += r->farMesh->indices.size();
        }
    }
    // The old chunks go before the new are made, and each new one is merged into lists of its
    // exact size and uploaded before the next: the merged scenery is never held twice over.
    chunks.clear();
    // Room for all groups at once, so that chunks do not move while the list grows.
    chunks.reserve(gathered.size());
    std::vector<GpuVertex> vertices;
    std::vector<uint32_t> indices;
    // Writes corners in world space, which is why chunks are drawn with the identity as their
    // model matrix. The two lists are reused from one chunk to the next.
    auto merge = [&](const Gathered& g, bool far, GpuMesh& into) {
        vertices.clear();
        indices.clear();
        vertices.reserve(far ? g.farVertices : g.vertices);
        indices.reserve(far ? g.farIndices : g.indices);
        for (const MeshRenderer* r : g.members) {
            const Mesh* mesh = far ? r->farMesh.get() : r->mesh.get();
            if (mesh) AppendVertices(*mesh, r->GetTransform().LocalToWorld(), vertices, indices);
        }
        into.Upload(vertices, indices);
    };
    for (auto& [key, g] : gathered) {
        const MeshRenderer& first = *g.members.front();
        Chunk& chunk = chunks.emplace_back();
        merge(g, false, chunk.near);
        chunk.nearTriangles = static_cast<int>(g.indices / 3);
        if (g.farIndices > 0) merge(g, true, chunk.far);
        chunk.farTriangles = static_cast<int>(g.farIndices / 3);
        chunk.farDistance = g.farDistance;
        chunk.bounds = g.bounds;
        // The members agree on material, flags and layer because these are in the key, so the
        // first speaks for them all.
        chunk.material = first.material;
        chunk.castShadows = first.castShadows;
        chunk.receiveShadows = first.receiveShadows;
        chunk.layerBit = Camera::LayerBit(first.layer);
    }
    // Listed once the chunks are in their final place, since the items keep their addresses. Both
    // BuildChunks and ReleaseScene clear staticItems before the chunks.
    for (Chunk& c : chunks)
        staticItems.push_back({{&c.near, c.nearTriangles},
                               c.farTriangles ? Shape{&c.far, c.farTriangles} : Shape{},
                               c.farDistance,
                               Mat4(1),
                               true,
                               c.bounds,
                               c.material.get(),
                               c.castShadows,
                               c.receiveShadows,
                               c.layerBit});
}

// Collects what this picture shows into items, lamps, particle systems and lines. Dynamic
// renderers get a fresh item each time, while static ones go into a signature, and the chunks are
// rebuilt only when that differs from the last.
void Renderer::State::Gather(World& w) {
    items.clear();
    std::vector<MeshRenderer*> statics;
    Digest signature;
    auto mix = [&signature](uint64_t v) { signature.Add(v); };
    for (MeshRenderer* r : w.FindAllOfType<MeshRenderer>()) {
        // ContentDigest skips renderers by the same test; the two have to agree, or a change could
        // go undrawn.
        if (!r->Enabled() || !r->mesh || !r->material || Hidden(r->GetObject())) continue;
        if (r->isStatic) {
            statics.push_back(r);
            mix(r->SlotIndex());
            mix(r->SlotGeneration());
            // Shifts bind tighter than ^, so the id sits high, the version starts at bit 1 and
            // readable takes the lowest bit.
            mix(r->mesh->Id() << 20 ^ r->mesh->Version() << 1 ^ r->mesh->readable);
            if (r->farMesh) mix(r->farMesh->Id() << 20 ^ r->farMesh->Version());
            mix(r->GetTransform().Version());
            // The address is enough: the material's colours and texture are read when the chunk is
            // drawn, so changing them needs no new merge.
            mix(reinterpret_cast<uintptr_t>(r->material.get()));
            mix(static_cast<uint64_t>(r->layer));
            continue;
        }
        items.push_back(ItemOf(*r));
    }
    // After ReleaseScene the stored signature is 0. Even a scene without statics gives FNV's
    // offset basis instead, so the lists are built afresh.
    if (signature.Value() != staticSignature) {
        BuildChunks(statics);
        staticSignature = signature.Value();
    }
#if defined(__GLIBC__)
    // Reads the flag and clears it in one step, so the trim runs only after a picture that let
    // vertices go. It comes after the items and chunks are made, as both may call Keep.
    if (std::exchange(released, false)) {
        // The freed vertices lie between what stays, where the allocator keeps them for reuse;
        // most of them are not needed again, so they go back to the system.
        malloc_trim(0);
    }
#endif
    // Copies, so the distance and shape that Choose writes for a camera do not touch the kept
    // list.
    items.insert(items.end(), staticItems.begin(), staticItems.end());

    sun = nullptr;
    lamps.clear();
    for (Light* light : w.FindAllOfType<Light>()) {
        if (!light->Enabled()) continue;
        if (light->type == Light::Type::Sun) {
            // The first enabled sun wins; further ones are ignored.
            if (!sun) sun = light;
        } else {
            // The range is kept above zero, and the intensity is multiplied in here once instead
            // of for each item lit.
            lamps.push_back({light->GetTransform().Position(), std::max(light->range, 0.01f),
                             light->color * light->intensity});
        }
    }
    particleSystems.clear();
    for (ParticleSystem* p : w.FindAllOfType<ParticleSystem>())
        if (p->Enabled() && !p->Particles().empty() && !Hidden(p->GetObject()))
            particleSystems.push_back(p);
    lines.clear();
    for (LineRenderer* l : w.FindAllOfType<LineRenderer>())
        if (l->Enabled() && l->points.size() >= 2 && !Hidden(l->GetObject())) lines.push_back(l);
}

// Draws depth as seen from the sun around the area ahead of the camera. It needs a sun, and Choose
// must have run for this camera. Besides the map it hands back the matrix from world to map and
// the light's box and view, which DrawCamera uses to tell which items the map covers.
void Renderer::State::RenderShadowMap(const Camera& camera, Mat4& shadowMatrix, Bounds& lightBox,
                                      Mat4& lightView) {
    const RenderSettings& settings = RenderSettings::Active();
    const Transform& t = camera.GetTransform();
    const Vec3 focus = t.Position() + t.Forward() * settings.shadowDistance * kShadowFocusAhead;
    const float radius = settings.shadowDistance * kShadowRadius;

    const Vec3 travel = sun->GetTransform().Forward();
    // A view matrix cannot be built when up is parallel to the direction, so an almost vertical
    // sun takes forward as its up.
    const Vec3 up = std::abs(travel.y) > 0.99f ? kForward : kUp;
    // Looks from the origin, not from the camera, so the light's space just turns with the sun.
    // The texel grid thus stays fixed to the world, which the snapping below relies on.
    lightView = glm::lookAtLH(Vec3(0), travel, up);
    // Snapping the centre to whole texels keeps shadow edges still while the camera moves.
    Vec3 center = Vec3(lightView * Vec4(focus, 1));
    // Metres covered by one texel: with a shadow distance of 60 the map's width of 72 m is shared
    // out among kShadowMapSize texels.
    const float texel = 2 * radius / kShadowMapSize;
    center.x = std::floor(center.x / texel) * texel;
    center.y = std::floor(center.y / texel) * texel;
    lightBox = {center - Vec3(radius, radius, kShadowDepthRange),
                center + Vec3(radius, radius, kShadowDepthRange)};
    const Mat4 projection = glm::orthoLH_NO(lightBox.min.x, lightBox.max.x, lightBox.min.y,
                                            lightBox.max.y, lightBox.min.z, lightBox.max.z);
    const Mat4 lightViewProjection = projection * lightView;
    // Clip space runs from -1 to 1 and the map from 0 to 1: halving and adding 0.5 takes -1 to 0
    // and 1 to 1. Depth goes through the same step.
    const Mat4 toTexture = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    shadowMatrix = toTexture * lightViewProjection;

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    // A scissor left on would limit the clear to a part of the map. Depth writes have to be on as
    // well, since glClear obeys their mask.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kShadowSlopeBias, kShadowConstantBias);
    glDisable(GL_CULL_FACE);  // thin things (signs, leaves) cast from both sides
    depth.Use();
    depth.Set("uViewProjection", lightViewProjection);
    // The light's box is a square around the focus and usually larger than what the camera sees of
    // it; the polygon also drops casters whose shadows fall out of view.
    const SeenFromTheSun seen(camera.ViewProjection(), lightView);
    for (const DrawItem& item : items) {
        if (!item.castShadows || item.material->transparent) continue;
        if (!(item.layerBit & camera.cullingMask)) continue;
        const Bounds inLight = TransformBounds(item.bounds, lightView);
        if (!Overlap(inLight, lightBox) || !seen.Reaches(inLight)) continue;
        depth.Set("uModel", item.model);
        // A far shape casts nearly the same shadow for a fraction of the corners.
        const Shape& caster = item.far.mesh ? item.far : item.shown;
        caster.Draw();
        stats.shadowTriangles += caster.triangles;
        ++stats.shadowCasters;
        ++stats.drawCalls;
    }
    // Puts back what the world pass expects. The viewport is left at the map's size, as DrawCamera
    // sets its own right after.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The program for a mix of Feature bits, from 0 to 15: shadows and lamps give 1 | 4 = 5. It is
// compiled on first use and gets the view's uniforms the first time it is asked for in each view.
// Either step may bind it, so callers bind what they need afterwards.
ShaderProgram& Renderer::State::WorldProgramFor(int mix) {
    WorldProgram& entry = worldPrograms[mix];
    if (!entry.program) {
        std::string defines;
        if (mix & kShadows) defines += "#define SHADOWS 1\n";
        if (mix & kTextured) defines += "#define TEXTURED 1\n";
        if (mix & kLamps) defines += "#define LAMPS 1\n";
        if (mix & kWorldSpace) defines += "#define WORLD_SPACE 1\n";
        entry.program = std::make_unique<ShaderProgram>(shaders::kWorldVertex,
                                                        shaders::kWorldFragment, defines);
        entry.program->Use();
        entry.program->Set("uTexture", 0);
        entry.program->Set("uShadowMap", kTextureUnitShadow);
    }
    // Uniforms stay with a program, so what holds for the whole view is set once, however many
    // items use it.
    if (entry.pass != pass) {
        SetFrameUniforms(*entry.program, *passCamera, passShadowMatrix);
        entry.pass = pass;
    }
    return *entry.program;
}

void Renderer::State::SetFrameUniforms(ShaderProgram& p, const Camera& camera,
                                       const Mat4& shadowMatrix) {
    const RenderSettings& s = RenderSettings::Active();
    p.Use();
    p.Set("uViewProjection", camera.ViewProjection());
    p.Set("uShadowMatrix", shadowMatrix);
    // Turns texels into metres with the same width as RenderShadowMap: at a distance of 60 it is
    // 1.5 * 72 divided by the map's size.
    p.Set("uShadowNormalOffset", kShadowNormalOffset * 2 * s.shadowDistance * kShadowRadius /
                                     static_cast<float>(kShadowMapSize));
    p.Set("uCameraPosition", camera.GetTransform().Position());
    const Vec3 sunColor = sun ? sun->color * sun->intensity : Vec3(0);
    // Forward is the way the light travels, so its opposite points to the sun. Without a sun the
    // colour is black and the direction just has to be valid.
    p.Set("uSunDirection", sun ? -sun->GetTransform().Forward() : kUp);
    p.Set("uSunColor", sunColor);
    p.Set("uAmbientSky", s.ambientSky);
    p.Set("uAmbientGround", s.ambientGround);
    // Keeps the division below finite when fogEnd is not beyond fogStart. The defaults of 40 and
    // 700 give a span of 660.
    const float span = std::max(s.fogEnd - s.fogStart, 0.01f);
    // A maximum of 0 turns the haze off without needing another program.
    p.Set("uFog", Vec4(s.fogStart, 1.0f / span, s.fog && camera.haze ? s.fogMax : 0.0f, 0));
    p.Set("uFogColor", s.skyHorizon);
    p.Set("uSunHaze", glm::mix(s.skyHorizon, sunColor, 0.35f));
}

// Lamps are left out if their range does not reach the nearest point of the box; the rest compete
// by distance to its centre. The result is in no particular order.
Renderer::State::NearLamps Renderer::State::NearestLamps(const Bounds& bounds) const {
    std::array<std::pair<float, const Lamp*>, shaders::kMaxLamps> nearest;
    int count = 0;
    const Vec3 center = bounds.Center();
    for (const Lamp& lamp : lamps) {
        const Vec3 closest = glm::clamp(lamp.position, bounds.min, bounds.max);
        if (glm::distance(closest, lamp.position) > lamp.range) continue;
        const float d = glm::distance(center, lamp.position);
        if (count < shaders::kMaxLamps) {
            nearest[count++] = {d, &lamp};
        } else {
            // Searching the whole array is right only because it is full by now; before that it
            // would compare unused slots. A nearer lamp takes the place of the furthest one.
            auto worst = std::max_element(nearest.begin(), nearest.end());
            if (d < worst->first) *worst = {d, &lamp};
        }
    }
    NearLamps near;
    near.count = count;
    for (int i = 0; i < count; ++i) {
        near.positions[i] = Vec4(nearest[i].second->position, nearest[i].second->range);
        near.colors[i] = nearest[i].second->color;
    }
    return near;
}

// Expects p to be in use already, and Choose to have set the shape for this camera.
void Renderer::State::DrawItemWith(ShaderProgram& p, const DrawItem& item, const NearLamps& lit) {
    const Material& m = *item.material;
    p.Set("uModel", item.model);
    // Keeps normals square to their faces under uneven scale: stretching x by 2 turns the normal
    // (1, 1, 0) into (0.5, 1, 0), while the model matrix alone would give (2, 1, 0) and tilt it
    // the wrong way.
    p.Set("uNormalMatrix", glm::transpose(glm::inverse(Mat3(item.model))));
    p.Set("uColor", m.color);
    p.Set("uEmission", m.secondColor);
    p.Set("uUnlit", m.unlit ? 1.0f : 0.0f);
    p.Set("uUvTransform", Vec4(m.textureOffset, m.textureScale));

    if (lit.count > 0) {
        p.Set("uLampCount", lit.count);
        p.SetArray("uLampPositions", lit.positions.data(), lit.count);
        p.SetArray("uLampColors", lit.colors.data(), lit.count);
    }

    // DrawCamera leaves the shadow map's unit active; without this, TextureOf would bind the
    // material's texture over the shadow map.
    glActiveTexture(GL_TEXTURE0);
    TextureOf(m.texture ? m.texture->image : nullptr, m.texture && m.texture->repeat);
    item.shown.Draw();
    ++stats.drawCalls;
    ++stats.objectsDrawn;
    stats.triangles += item.shown.triangles;
}

// Comes after the solid items and before the transparent ones. Depth writes are off, so the depth
// left by the solid items still holds for what follows.
void Renderer::State::DrawSky(const Camera& camera) {
    const RenderSettings& s = RenderSettings::Active();
    sky.Use();
    sky.Set("uInverseViewProjection", glm::inverse(camera.ViewProjection()));
    sky.Set("uZenith", s.skyZenith);
    sky.Set("uHorizon", s.skyHorizon);
    sky.Set("uBelow", s.skyBelowHorizon);
    sky.Set("uSunDirection", sun ? -sun->GetTransform().Forward() : kUp);
    sky.Set("uSunColor", sun ? sun->color * sun->intensity : Vec3(0));
    sky.Set("uSunGlow", s.sunGlow);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // The triangle takes no vertex data, but the core profile still wants a vertex array bound.
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    ++stats.drawCalls;
}

// Puts the particles and lines of the whole scene into one buffer of quads turned to this camera,
// and remembers a range of indices for each system or line, so that one upload serves all the draw
// calls.
void Renderer::State::DrawSprites(const Camera& camera) {
    if (particleSystems.empty() && lines.empty()) return;
    const Transform& t = camera.GetTransform();
    const Vec3 eye = t.Position();
    const Vec3 right = t.Right();
    const Vec3 up = t.Up();
    std::vector<GpuVertex> vertices;
    std::vector<uint32_t> indices;
    struct Range {
        uint32_t first, count;
        bool round, additive;
    };
    std::vector<Range> ranges;
    const uint32_t facing = PackNormal(kUp);
    // Corners go around the quad, which is split along a to c into the triangles a, b, c and a, c,
    // d.
    auto quad = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d, uint32_t color) {
        const auto base = static_cast<uint32_t>(vertices.size());
        vertices.push_back({a, facing, color, {0, 0}});
        vertices.push_back({b, facing, color, {0, 1}});
        vertices.push_back({c, facing, color, {1, 1}});
        vertices.push_back({d, facing, color, {1, 0}});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    };
    for (ParticleSystem* system : particleSystems) {
        const auto first = static_cast<uint32_t>(indices.size());
        for (const Particle& p : system->Particles()) {
            // SizeOf gives the full width, so a 0.3 m particle reaches 0.15 m each way from its
            // position.
            const float half = system->SizeOf(p) * 0.5f;
            const Vec3 r = right * half, u = up * half;
            quad(p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u,
                 PackStraight(system->ColorOf(p)));
        }
        ranges.push_back({first, static_cast<uint32_t>(indices.size()) - first, true,
                          system->settings.additive});
    }
    for (LineRenderer* line : lines) {
        const auto first = static_cast<uint32_t>(indices.size());
        const Transform& lt = line->GetTransform();
        const uint32_t color = PackStraight(line->color);
        // Written as i + 1 < size because size() - 1 would wrap around for an empty list. Each
        // pair of neighbouring points makes one quad.
        for (size_t i = 0; i + 1 < line->points.size(); ++i) {
            Vec3 a = line->points[i], b = line->points[i + 1];
            if (!line->useWorldSpace) {
                a = lt.TransformPoint(a);
                b = lt.TransformPoint(b);
            }
            // A ribbon turned to face the eye.
            Vec3 side = glm::cross(b - a, eye - a);
            // The cross product vanishes when two points coincide or the segment points straight
            // at the eye; normalising it would divide by zero, and there is no width to see
            // anyway.
            if (glm::length(side) < 1e-6f) continue;
            side = glm::normalize(side) * (line->width * 0.5f);
            quad(a - side, b - side, b + side, a + side, color);
        }
        ranges.push_back({first, static_cast<uint32_t>(indices.size()) - first, false, false});
    }
    if (indices.empty()) return;
    sprites.Upload(vertices, indices, true);

    const RenderSettings& s = RenderSettings::Active();
    sprite.Use();
    sprite.Set("uViewProjection", camera.ViewProjection());
    sprite.Set("uCameraPosition", eye);
    const float span = std::max(s.fogEnd - s.fogStart, 0.01f);
    sprite.Set("uFog", Vec4(s.fogStart, 1.0f / span, s.fog ? s.fogMax : 0.0f, 0));
    sprite.Set("uFogColor", s.skyHorizon);
    glEnable(GL_BLEND);
    // Premultiplied blending: alpha 1 replaces the picture and alpha 0 adds to it, so covering and
    // glowing sprites can share one blend state.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The depth test stays on, so scenery hides sprites, but sprites do not cut holes into one
    // another.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (const Range& r : ranges) {
        if (r.count == 0) continue;
        sprite.Set("uRound", r.round ? 1.0f : 0.0f);
        sprite.Set("uAdditive", r.additive ? 1.0f : 0.0f);
        sprites.Draw(r.first, r.count);
        ++stats.drawCalls;
    }
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Lays the previous picture over the new one and then copies the result back. As the copy is taken
// after the blend, older pictures keep a share in the history too. If the area has changed or a
// picture was missed, the history just starts over with a copy.
void Renderer::State::BlurMotion(const Camera& camera, const Vec4& rect) {
    const GLint x = static_cast<GLint>(rect.x), y = static_cast<GLint>(rect.y);
    const GLsizei w = static_cast<GLsizei>(rect.z), h = static_cast<GLsizei>(rect.w);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, history);
    // Only a picture of the same place from the picture before is laid over.
    if (historyRect == rect && historyPicture + 1 == picture) {
        blend.Use();
        blend.Set("uUvRect", Vec4(0, 0, 1, 1));
        blend.Set("uAmount", Clamp01(camera.motionBlurAmount));
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDisable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        glEnable(GL_DEPTH_TEST);
        ++stats.drawCalls;
        // The area is unchanged, so the texture's storage can be reused; the other branch
        // allocates it anew at the new size.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, w, h);
    } else {
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, x, y, w, h, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    historyRect = rect;
    historyPicture = picture;
}

// Draws one camera's view: shadow map first, as it needs another framebuffer and viewport, then
// the clear, solid items, sky, transparent items, sprites and blur. The order matters, since what
// blends needs what lies behind it to be there already.
void Renderer::State::DrawCamera(Camera& camera) {
    const Vec4 rect = camera.PixelRect();
    if (rect.z < 1 || rect.w < 1) return;
    ++stats.cameras;
    const Mat4 viewProjection = camera.ViewProjection();
    const Frustum frustum(viewProjection);
    const Vec3 eye = camera.GetTransform().Position();

    // All items, even those outside the view, because they may still cast a shadow into it.
    for (DrawItem& item : items) item.Choose(eye);
    Mat4 shadowMatrix(0);  // maps everything outside the map: no shadow
    Bounds lightBox;
    Mat4 lightView(1);
    const bool withShadows = shadowsAllowed && sun && sun->shadows && camera.drawShadows;
    if (withShadows) RenderShadowMap(camera, shadowMatrix, lightBox, lightView);

    const GLint x = static_cast<GLint>(rect.x), y = static_cast<GLint>(rect.y);
    const GLsizei w = static_cast<GLsizei>(rect.z), h = static_cast<GLsizei>(rect.w);
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    // The viewport does not limit glClear; without the scissor, a camera with a small area would
    // wipe the whole screen.
    glEnable(GL_SCISSOR_TEST);
    // glClear leaves depth untouched while depth writes are off.
    glDepthMask(GL_TRUE);
    switch (camera.clear) {
        case Camera::Clear::Sky:
        case Camera::Clear::Color: {
            const Vec3 c = camera.clear == Camera::Clear::Sky ? RenderSettings::Active().skyHorizon
                                                              : camera.background;
            glClearColor(c.x, c.y, c.z, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        // Keeps the colours of earlier cameras and draws over them, whatever their depth was.
        case Camera::Clear::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
        case Camera::Clear::Nothing: break;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Front faces are clockwise, as MeshBuilder makes them.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    std::vector<const DrawItem*> solid, transparent;
    for (DrawItem& item : items) {
        if (!(item.layerBit & camera.cullingMask)) continue;
        if (!frustum.Overlaps(item.bounds)) {
            ++stats.objectsCulled;
            continue;
        }
        (item.material->transparent ? transparent : solid).push_back(&item);
    }
    // Near things first, so that the depth test spares the pixels behind them.
    std::sort(solid.begin(), solid.end(),
              [](const DrawItem* a, const DrawItem* b) { return a->distance < b->distance; });
    // Furthest first, since blending mixes with what is already there. The order goes by the
    // centres of whole items, not by triangle.
    std::sort(transparent.begin(), transparent.end(),
              [](const DrawItem* a, const DrawItem* b) { return a->distance > b->distance; });

    glActiveTexture(GL_TEXTURE0 + kTextureUnitShadow);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    // A new number makes the uniforms of all world programs out of date, so each is refreshed when
    // this view first uses it.
    ++pass;
    passCamera = &camera;
    passShadowMatrix = shadowMatrix;
    ShaderProgram* current = nullptr;
    auto drawAll = [&](const std::vector<const DrawItem*>& list) {
        for (const DrawItem* item : list) {
            // Only what lies in the shadow map reads it.
            const bool sampled = withShadows && item->receiveShadows &&
                                 Overlap(TransformBounds(item->bounds, lightView), lightBox);
            const NearLamps near = NearestLamps(item->bounds);
            // A textured chunk inside the shadow map with no lamp near gives 1 | 2 | 8 = 11.
            const int mix = (sampled ? kShadows : 0) | (item->material->texture ? kTextured : 0) |
                            (near.count ? kLamps : 0) | (item->inWorldSpace ? kWorldSpace : 0);
            // Must come before the check below, since building or refreshing a program binds it.
            ShaderProgram* p = &WorldProgramFor(mix);
            if (p != current) {
                p->Use();
                current = p;
            }
            DrawItemWith(*p, *item, near);
        }
    };
    drawAll(solid);
    if (camera.clear == Camera::Clear::Sky) DrawSky(camera);
    // The sky has bound its own program. WorldProgramFor does not bind one that is already up to
    // date for this view, so the remembered one must be forgotten to force a Use.
    current = nullptr;
    glEnable(GL_BLEND);
    // Straight alpha here, unlike the premultiplied sprites and overlay.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    drawAll(transparent);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Sprites are not sorted by layer: a camera that sees the world layer gets all of them.
    if (camera.cullingMask & Camera::kWorldLayer) DrawSprites(camera);
    if (camera.motionBlur) BlurMotion(camera, rect);
    glDisable(GL_SCISSOR_TEST);
}

// Draws the 2D list over the whole screen in the order of its commands, without depth. The list is
// uploaded in one go, and each command then draws its share of the indices with its own clip and
// image.
void Renderer::State::DrawOverlay(const DrawList2D& list) {
    if (list.commands.empty()) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // premultiplied
    glEnable(GL_SCISSOR_TEST);
    overlay.Use();
    overlay.Set("uScreen", Vec2(static_cast<float>(width), static_cast<float>(height)));
    glBindVertexArray(overlayVao);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex2D)),
                 list.vertices.data(), GL_STREAM_DRAW);
    // The index buffer belongs to the vertex array bound above, so it needs no binding of its own.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    constexpr float kLargest = 1 << 20;  // clip rectangles default to "everything"
    for (const DrawCommand2D& command : list.commands) {
        if (command.indexCount == 0) continue;
        // Converting a float too large for an int is undefined, so huge rectangles are cut down
        // before the casts.
        const Vec4 clip = glm::clamp(command.clip, Vec4(-kLargest), Vec4(kLargest));
        // The clip is x, y, width, height from the bottom left, as glScissor takes it. An area at
        // 10.4 that is 20.2 wide becomes 10 and 21. Sizes are kept from going below 0, which
        // glScissor refuses.
        glScissor(static_cast<GLint>(std::floor(clip.x)), static_cast<GLint>(std::floor(clip.y)),
                  static_cast<GLsizei>(std::max(0.0f, std::ceil(clip.z))),
                  static_cast<GLsizei>(std::max(0.0f, std::ceil(clip.w))));
        TextureOf(command.image, false);
        // The offset is in bytes: a command starting at index 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(command.firstIndex * sizeof(uint32_t)));
        ++stats.drawCalls;
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

// A copy last used in picture 10 goes in picture 191, the first for which 10 + 180 is smaller.
// Adding instead of subtracting keeps the unsigned numbers from wrapping. Kept meshes and chunks
// are not aged here.
void Renderer::State::Evict() {
    std::erase_if(meshes, [this](const auto& entry) {
        return entry.second.lastUsed + kEvictAfterPictures < picture;
    });
    std::erase_if(textures, [this](auto& entry) {
        const bool stale =
            entry.second.image.expired() || entry.second.lastUsed + kEvictAfterPictures < picture;
        // The entry holds a bare GL name, so erasing it alone would leak the texture.
        if (stale) glDeleteTextures(1, &entry.second.id);
        return stale;
    });
}

// Drops the scene's meshes on the GPU, starting with the items that point into them. The zero
// signature makes the next Gather build its static lists again. Textures stay until Evict finds
// them stale.
void Renderer::State::ReleaseScene() {
    staticItems.clear();
    chunks.clear();
    staticSignature = 0;
    meshes.clear();
    kept.clear();
    keptBuffers.clear();
    filling = nullptr;
}

/// The screen, the air and the cameras.
uint64_t Renderer::State::ViewsDigest(World& w) const {
    // A setting that changes the picture has to be added here or in ContentDigest; otherwise
    // DrawIfChanged does not notice it while nothing else changes.
    Digest d;
    d.Add(static_cast<uint64_t>(width) << 32 | static_cast<uint32_t>(height));
    d.Add(static_cast<uint64_t>(shadowsAllowed));
    const RenderSettings& s = RenderSettings::Active();
    for (Vec3 v : {s.skyZenith, s.skyHorizon, s.skyBelowHorizon, s.ambientSky, s.ambientGround})
        d.Add(v);
    for (float v : {s.sunGlow, s.fogStart, s.fogEnd, s.fogMax, s.shadowDistance}) d.Add(v);
    d.Add(static_cast<uint64_t>(s.fog));
    for (const Camera* c : w.FindAllOfType<Camera>()) {
        if (!c->Enabled()) continue;
        d.AddBehaviour(*c);
        for (float v : {c->fieldOfView, c->nearClip, c->farClip, c->depth, c->motionBlurAmount,
                        c->orthographicSize})
            d.Add(v);
        d.Add(c->viewport);
        d.Add(c->background);
        // The flags take the bits 8, 4, 2 and 1 and the clear mode starts at 256, so they cannot
        // run into each other.
        d.Add(static_cast<uint64_t>(c->clear) << 8 | c->drawShadows << 3 | c->motionBlur << 2 |
              c->orthographic << 1 | c->haze);
        d.Add(static_cast<uint64_t>(c->cullingMask));
    }
    return d.Value();
}

/// What the views show: meshes, lights, particles, lines and the 2D list.
uint64_t Renderer::State::ContentDigest(World& w, const DrawList2D* overlay) const {
    Digest d;
    for (const MeshRenderer* r : w.FindAllOfType<MeshRenderer>()) {
        if (!r->Enabled() || !r->mesh || !r->material || Hidden(r->GetObject())) continue;
        d.AddBehaviour(*r);
        d.Add(r->mesh->Id() << 20 ^ r->mesh->Version());
        if (r->farMesh) d.Add(r->farMesh->Id() << 20 ^ r->farMesh->Version());
        d.Add(r->farDistance);
        d.Add(static_cast<uint64_t>(r->layer) << 2 | r->castShadows << 1 | r->receiveShadows);
        const Material& m = *r->material;
        // The address tells one material from another; the values added after it catch a material
        // that is edited in place.
        d.Add(r->material.get());
        d.Add(m.color);
        d.Add(m.secondColor);
        d.Add(m.textureOffset);
        d.Add(m.textureScale);
        d.Add(static_cast<uint64_t>(m.unlit) << 1 | m.transparent);
        if (m.texture && m.texture->image) {
            d.Add(m.texture->image.get());
            d.Add(static_cast<uint64_t>(m.texture->image->version) << 1 | m.texture->repeat);
        }
    }
    for (const Light* l : w.FindAllOfType<Light>()) {
        if (!l->Enabled()) continue;
        d.AddBehaviour(*l);
        d.Add(l->color);
        d.Add(l->intensity);
        d.Add(l->range);
        d.Add(static_cast<uint64_t>(l->type) << 1 | l->shadows);
    }
    // Digests what is seen of each particle, not the system's settings, so any particle in flight
    // usually means a new picture.
    for (const ParticleSystem* p : w.FindAllOfType<ParticleSystem>()) {
        if (!p->Enabled() || p->Particles().empty() || Hidden(p->GetObject())) continue;
        for (const Particle& particle : p->Particles()) {
            d.Add(particle.position);
            d.Add(p->SizeOf(particle));
            d.Add(p->ColorOf(particle));
        }
    }
    for (const LineRenderer* l : w.FindAllOfType<LineRenderer>()) {
        if (!l->Enabled() || l->points.size() < 2 || Hidden(l->GetObject())) continue;
        d.AddBehaviour(*l);
        d.AddBytes(l->points.data(), l->points.size() * sizeof(Vec3));
        d.Add(l->color);
        d.Add(l->width);
        d.Add(static_cast<uint64_t>(l->useWorldSpace));
    }
    // No overlay adds nothing to the digest, so a picture without one is a valid case.
    if (overlay) {
        d.AddBytes(overlay->vertices.data(), overlay->vertices.size() * sizeof(Vertex2D));
        d.AddBytes(overlay->indices.data(), overlay->indices.size() * sizeof(uint32_t));
        for (const DrawCommand2D& c : overlay->commands) {
            // The address alone would miss an image whose pixels were replaced, hence the version
            // as well.
            d.Add(c.image.get());
            if (c.image) d.Add(static_cast<uint64_t>(c.image->version));
            d.Add(static_cast<uint64_t>(c.firstIndex) << 32 | c.indexCount);
            d.Add(c.clip);
        }
    }
    return d.Value();
}

Renderer::Renderer() {
    // Checked before the State is made, as its constructor needs a GL context.
    if (!Display::Current()) throw DisplayError("the renderer needs an open display");
    state = std::make_unique<State>();
    Camera::SetScreenSize(Display::Current()->Width(), Display::Current()->Height());
}

// Defined here, where State is a complete type, as the pointer that owns it needs for deleting it.
Renderer::~Renderer() = default;

// Draws whether or not anything changed. The content is left as not known, so the next
// DrawIfChanged draws once more even if the views stand still, and the one after that can skip.
void Renderer::Draw(World& world, DrawList2D* overlay) {
    State& s = *state;
    s.Prepare(shadows);
    s.shownViews = s.ViewsDigest(world);
    s.shownContent = 0;
    s.DrawPicture(world, overlay);
}

// Returns false when the picture on screen still holds, and then draws nothing. After a move the
// content counts as not known: the first picture with still views is drawn and its digest stored,
// and from the second on an unchanged scene is skipped.
bool Renderer::DrawIfChanged(World& world, DrawList2D* overlay) {
    State& s = *state;
    s.Prepare(shadows);
    // Once a view has moved the picture differs, whatever else did: the costlier look through
    // everything it shows waits until the views stand still, as in a menu or at a stop.
    const uint64_t views = s.ViewsDigest(world);
    if (views == s.shownViews) {
        const uint64_t content = s.ContentDigest(world, overlay);
        if (content == s.shownContent) return false;
        s.shownContent = content;
    } else {
        s.shownViews = views;
        s.shownContent = 0;
    }
    s.DrawPicture(world, overlay);
    return true;
}

// Has to run before the digests and the drawing, as both use the size. Without a display the last
// known screen size stays in force.
void Renderer::State::Prepare(bool shadowsOn) {
    width = Display::Current() ? Display::Current()->Width() : Camera::ScreenWidth();
    height = Display::Current() ? Display::Current()->Height() : Camera::ScreenHeight();
    Camera::SetScreenSize(width, height);
    shadowsAllowed = shadowsOn;
}

void Renderer::State::DrawPicture(World& world, DrawList2D* overlay) {
    // Raised before anything is gathered, because the marks of last use and the motion history are
    // compared with this number.
    ++picture;
    stats = {};

    Gather(world);
    stats.chunks = static_cast<int>(chunks.size());

    std::vector<Camera*> cameras;
    for (Camera* c : world.FindAllOfType<Camera>())
        if (c->Enabled()) cameras.push_back(c);
    // Stable, so that cameras of equal depth keep their order and do not swap from one picture to
    // the next.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    // What no camera clears would show the picture before; start from navy instead.
    const bool covered = std::any_of(cameras.begin(), cameras.end(), [](const Camera* c) {
        return c->viewport == Vec4(0, 0, 1, 1) &&
               (c->clear == Camera::Clear::Sky || c->clear == Camera::Clear::Color);
    });
    // Only a camera that clears colour over the full screen counts: two cameras with half the
    // screen each still get the navy clear first.
    if (!covered) {
        glClearColor(kNoCameraColor.x, kNoCameraColor.y, kNoCameraColor.z, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (Camera* camera : cameras) DrawCamera(*camera);
    if (overlay) DrawOverlay(*overlay);
    // The finished picture goes to the rasteriser's threads now, not when the next one binds its
    // first framebuffer: a window's swap would hand it over, a picture drawn offscreen has none.
    glFlush();
    // Comes last, when no item of this picture is needed any more.
    Evict();
}

// Reads back the picture at the size of the last Prepare, so it belongs after a Draw and before
// anything else draws into the framebuffer.
Image Renderer::Capture() const {
    Image image;
    image.width = state->width;
    image.height = state->height;
    const size_t row = static_cast<size_t>(image.width) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(image.height));
    // Rows are packed without padding, to match the length computed above.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    // OpenGL counts rows from the bottom and the image from the top: of three rows, row 0 is taken
    // from row 2.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(bottomUp.data() + row * static_cast<size_t>(image.height - 1 - y), row,
                    image.rgba.data() + row * static_cast<size_t>(y));
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // the picture is opaque
    return image;
}

// The counts of the last picture drawn; a skipped DrawIfChanged leaves them as they were.
const RenderStats& Renderer::Stats() const {
    return state->stats;
}

}  // namespace engine
