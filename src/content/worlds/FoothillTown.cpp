#include "content/worlds/FoothillTown.h"

#include <cmath>

#include "content/models/LowPoly.h"
#include "content/models/MeshObjects.h"
#include "content/worlds/RoadDesign.h"
#include "content/worlds/WorldBuilder.h"
#include "core/AssetFolder.h"
#include "driving/effects/WorldEffects.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/World.h"

namespace content {
namespace {

using engine::Mat4;
using engine::MeshBuilder;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

// Shops: a row of narrow two-storey fronts on the pavement, between the houses set further back.
constexpr float kShopSpacing = 38;     // along the street, as the houses are
constexpr float kShopFromKerb = 6.5f;  // the shop's front, beyond the kerb
constexpr float kShopClearOfCrossing = 22;
constexpr float kBlock = 120;       // metres of street whose shops make one mesh
constexpr float kSignInto = 40;     // metres into town of the shop with the turning sign
constexpr float kSignFromKerb = 4;  // on the pavement, in front of the shop

const Vec4 kPlaster[] = {{0.78f, 0.62f, 0.48f, 1},
                         {0.66f, 0.52f, 0.46f, 1},
                         {0.72f, 0.68f, 0.56f, 1},
                         {0.56f, 0.50f, 0.54f, 1}};
const Vec4 kShopRoof{0.30f, 0.24f, 0.24f, 1};
const Vec4 kShopBase{0.42f, 0.40f, 0.40f, 1};
const Vec4 kAwning[] = {
    {0.70f, 0.20f, 0.18f, 1}, {0.18f, 0.42f, 0.36f, 1}, {0.80f, 0.56f, 0.16f, 1}};
constexpr float kFarClip = 600;  // the horizon's peaks stand just inside it

const Vec4 kLitPane{1.0f, 0.78f, 0.42f, 1};
const Vec4 kShopPane{1.0f, 0.88f, 0.60f, 1};

/// Dusk: the sun low in the west, behind the traffic leaving town, warm and weak; a sky
/// deepening overhead and glowing at the horizon; long haze; more of the light from the sky than
/// from the sun.
const WorldSky kDuskSky{.zenith = {0.16f, 0.18f, 0.38f},
                        .horizon = {0.93f, 0.62f, 0.44f},
                        .belowHorizon = {0.36f, 0.30f, 0.34f},
                        .ambientSky = {0.40f, 0.40f, 0.58f},
                        .ambientGround = {0.36f, 0.30f, 0.28f},
                        .fogStart = 50,
                        .fogEnd = 620,
                        .fogMax = 0.88f,
                        .sunAngles = {11, 250, 0},
                        .sunColour = {1.0f, 0.66f, 0.42f},
                        .sunIntensity = 0.5f,
                        .sunGlow = 0.8f};

/// The foothills' colours: dry autumn grass, brown rock, dark firs without snow, tiled roofs,
/// water that holds the evening sky, and windows lit from inside.
WorldLook Dusk() {
    WorldLook look;
    look.ground = {0.46f, 0.50f, 0.28f, 1};
    look.groundJitter = 0.12f;
    look.verge = {0.40f, 0.44f, 0.26f, 1};
    look.rock = {0.46f, 0.40f, 0.34f, 1};
    look.darkRock = {0.36f, 0.31f, 0.27f, 1};
    look.pine = {0.14f, 0.28f, 0.18f, 1};
    look.pineTop = {0.20f, 0.34f, 0.20f, 1};
    look.farTree = {0.18f, 0.30f, 0.22f, 1};
    look.roof = {0.58f, 0.26f, 0.20f, 1};
    look.window = kLitPane;
    look.litWindows = true;
    look.roadLamps = 64;  // the highway out of town is lit
    look.water = {0.36f, 0.40f, 0.56f, 1};
    // Grass on the boulders and over the tunnel; the far peaks' tops are lost in the haze.
    look.cap = look.ground;
    look.peakRock = {0.34f, 0.32f, 0.42f, 1};
    return look;
}

Mat4 Frame(Vec3 base, float yaw) {
    return glm::rotate(glm::translate(Mat4(1), base), yaw * engine::kDegToRad, engine::kUp);
}

/// One shop: its front faces -z in its own frame, on a plinth that reaches the ground.
void Shop(MeshBuilder& b, MeshBuilder& glow, Vec3 base, float yaw, float ground, uint32_t n) {
    const float width = 7 + 2 * Scatter01(n), depth = 8, storey = 3.2f;
    const int floors = Scatter01(n + 1) < 0.6f ? 2 : 3;
    const float height = storey * float(floors);
    b.transform = glow.transform = Frame(base, yaw);
    float plinth = base.y - ground + 0.4f;
    b.color = kShopBase;
    b.Box({0, -plinth / 2 + 0.2f, 0}, {width + 0.2f, plinth, depth + 0.2f});
    b.color = kPlaster[n % std::size(kPlaster)];
    b.Box({0, 0.2f + height / 2, 0}, {width, height, depth});
    b.color = kShopRoof;
    b.Box({0, 0.2f + height + 0.25f, 0}, {width + 0.4f, 0.5f, depth + 0.4f});
    // The shop window and door on the ground floor, under an awning.
    glow.color = kShopPane;
    glow.Box({-width * 0.12f, 1.5f, -depth / 2 - 0.03f}, {width * 0.55f, 1.7f, 0.08f});
    b.color = kShopRoof;
    b.Box({width * 0.32f, 1.25f, -depth / 2 - 0.03f}, {1.1f, 2.1f, 0.08f});
    b.color = kAwning[(n / 3) % std::size(kAwning)];
    lowpoly::Face(b, {-width / 2, 2.9f, -depth / 2}, {width / 2, 2.9f, -depth / 2},
                  {width / 2, 2.5f, -depth / 2 - 1.4f}, {-width / 2, 2.5f, -depth / 2 - 1.4f},
                  {0, 1, -0.3f});
    // The floors above: a row of windows, most of them lit.
    for (int f = 1; f < floors; ++f)
        for (int w = 0; w < 3; ++w) {
            float x = (float(w) - 1) * width * 0.3f;
            float y = 0.2f + storey * float(f) + 1.5f;
            uint32_t k = n * 7 + uint32_t(f * 3 + w);
            MeshBuilder& pane = Scatter01(k) < 0.7f ? glow : b;
            pane.color = Scatter01(k) < 0.7f ? kLitPane : Vec4(0.16f, 0.18f, 0.26f, 1);
            pane.Box({x, y, -depth / 2 - 0.03f}, {1.0f, 1.3f, 0.08f});
            // And on the far side, seen on the way back.
            pane.Box({x, y, depth / 2 + 0.03f}, {1.0f, 1.3f, 0.08f});
        }
    b.transform = glow.transform = Mat4(1);
}

/// A lit sign on a post in front of a shop a little way into town, turning slowly so that both
/// its faces catch the eye of whoever drives in.
void StreetSign(engine::World& world, Object& parent, Vec3 base,
                const std::shared_ptr<engine::Material>& lit,
                const std::shared_ptr<engine::Material>& glowing) {
    constexpr float kPost = 3.4f, kWidth = 2.6f, kHeight = 1.2f, kDepth = 0.22f;
    Object& sign = world.CreateObject("StreetSign", &parent);
    sign.GetTransform().SetPosition(base);
    MeshBuilder frame;
    frame.color = kShopBase;
    frame.Box({0, 0.1f, 0}, {0.6f, 0.3f, 0.6f});  // the post's foot
    frame.Cylinder({0, 0, 0}, 0.08f, kPost, 8);
    frame.color = kShopRoof;
    frame.Box({0, kPost + kHeight / 2, 0}, {kWidth + 0.14f, kHeight + 0.14f, kDepth});
    AddMesh(sign, frame, lit);
    // Both faces glow: a warm field with a band and a round badge across it.
    MeshBuilder face;
    const float y = kPost + kHeight / 2, z = kDepth / 2 + 0.01f;
    for (float side : {-1.0f, 1.0f}) {
        face.color = kAwning[0];
        face.Box({0, y, side * z}, {kWidth, kHeight, 0.02f});
        face.color = kShopPane;
        face.Box({0.25f, y, side * (z + 0.01f)}, {kWidth * 0.6f, kHeight * 0.28f, 0.02f});
        face.color = kLitPane;
        face.transform = glm::translate(Mat4(1), Vec3(-kWidth * 0.33f, y, side * (z + 0.02f))) *
                         glm::rotate(Mat4(1), engine::kPi / 2, Vec3(1, 0, 0));
        face.Cylinder({0, -0.01f, 0}, kHeight * 0.36f, 0.02f, 16);
        face.transform = Mat4(1);
    }
    AddMesh(world.CreateObject("Face", &sign), face, glowing).castShadows = false;
    sign.Add<RotateCam>();
}

/// Whether `along` is too near where a street crosses the main one for a shop to stand.
bool NearCrossing(const RoadDesign& design, float along) {
    for (const RoadPlace& street : design.crossStreets)
        if (std::abs(along - street.at) < kShopClearOfCrossing) return true;
    return design.sideRoad.length > 0 &&
           std::abs(along - design.sideRoad.at) < kShopClearOfCrossing;
}

/// Shops along both sides of the town's main street, clear of the crossing.
void BuildShops(engine::World& world, const WorldBuilder& builder, const RoadDesign& design) {
    const RoadPath& path = builder.Path();
    const float half = design.roadWidth / 2;
    auto lit = std::make_shared<engine::Material>();
    auto glowing = std::make_shared<engine::Material>();
    glowing->unlit = true;
    Object& shops = world.CreateObject("Shops");
    uint32_t n = design.seed * 17;
    bool hasSign = false;
    for (float block = design.village.at; block < design.village.End(); block += kBlock) {
        MeshBuilder b, glow;
        for (float s = block + kShopSpacing / 2; s < std::min(block + kBlock, design.village.End());
             s += kShopSpacing)
            for (float sign : {-1.0f, 1.0f}) {
                ++n;
                if (NearCrossing(design, s)) continue;
                RoadSample r = path.At(s);
                Vec3 out = r.right * sign;
                Vec3 base = r.position + out * (half + kShopFromKerb + 4);
                float ground = builder.Ground().Height({base.x, base.z});
                base.y = std::max(ground, r.position.y);
                Shop(b, glow, base, engine::YawTowards(-out), ground, n);
                if (!hasSign && sign < 0 && s > design.village.at + kSignInto) {
                    Vec3 post = r.position + out * (half + kSignFromKerb);
                    post.y = std::max(builder.Ground().Height({post.x, post.z}), r.position.y);
                    StreetSign(world, shops, post, lit, glowing);
                    hasSign = true;
                }
            }
        if (b.TriangleCount() > 0) AddMesh(world.CreateObject("Shop Row", &shops), b, lit, true);
        if (glow.TriangleCount() > 0)
            AddMesh(world.CreateObject("Shop Windows", &shops), glow, glowing, true).castShadows =
                false;
    }
}

}  // namespace

void BuildFoothillTown(engine::World& world) {
    BuildFoothillTownFrom(world, AssetFolder::File(kTownRoad));
}

void BuildFoothillTownFrom(engine::World& world, const std::string& roadFile) {
    OpenSky(world, kDuskSky);
    RoadDesign design = LoadRoadDesign(roadFile);
    WorldBuilder builder(world, design, Dusk());
    BuildRoadWorld(world, builder, kFarClip);
    BuildShops(world, builder, design);
}

}  // namespace content
