// The world's landmarks: the village, the bridge, the tunnel, the lake, what stands beside the
// road every hundred metres, the hairpins' signs and the peaks on the horizon.

#include <algorithm>
#include <cmath>

#include "content/models/MeshObjects.h"
#include "content/worlds/FollowMainCamera.h"
#include "content/worlds/WorldBuilder.h"
#include "driving/effects/WorldEffects.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace content {

using lowpoly::Face;
using lowpoly::Facing;
namespace {

using engine::Mat4;
using engine::MeshBuilder;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

const Vec4 kWood{0.55f, 0.34f, 0.20f, 1};
const Vec4 kDarkWood{0.36f, 0.22f, 0.14f, 1};
const Vec4 kStone{0.58f, 0.58f, 0.60f, 1};
const Vec4 kFrame{0.93f, 0.90f, 0.84f, 1};
const Vec4 kConcrete{0.66f, 0.66f, 0.68f, 1};
const Vec4 kLampPost{0.25f, 0.27f, 0.30f, 1};
const Vec4 kLampLight{1.0f, 0.92f, 0.70f, 1};
const Vec4 kSignRed{0.85f, 0.16f, 0.14f, 1};
const Vec4 kSignWhite{0.96f, 0.96f, 0.96f, 1};
const Vec4 kSignYellow{1.0f, 0.78f, 0.10f, 1};
const Vec4 kBarnRed{0.62f, 0.20f, 0.16f, 1};
const Vec4 kSlate{0.34f, 0.35f, 0.38f, 1};
const Vec4 kFence{0.78f, 0.72f, 0.60f, 1};
const Vec4 kHay{0.88f, 0.74f, 0.36f, 1};
const Vec4 kFoam{0.90f, 0.95f, 0.98f, 1};
const Vec4 kFalling{0.66f, 0.82f, 0.92f, 1};
const Vec4 kCliff{0.46f, 0.45f, 0.43f, 1};
const Vec4 kMoss{0.30f, 0.44f, 0.22f, 1};

constexpr float kHouseSetback = 15;    // metres from the kerb to a house's front
// Each step of this length makes one plot on either side, a quarter of it back on the left and a
// quarter on on the right, so houses on one side are 38 m apart and the two sides are staggered by
// 19 m.
constexpr float kVillageSpacing = 38;  // between houses along the road
constexpr float kLampSpacing = 32;
// Metres along the road either side of the side road kept free of houses, and of lamps.
constexpr float kClearOfSideRoad = 14, kLampClearOfSideRoad = 7;
// Lamp hangs its light 1.6 m from the post, so at this distance the light ends up 0.3 m outside
// the paved edge and the post keeps clear of the shoulder's inner part.
constexpr float kKerbToLamp = 1.9f;
constexpr float kLandmarkSpacing = 100;
constexpr int kHorizonPeaks = 44;
// BuildHorizon scales the radius by 0.92 to 1.04, which puts the peaks' feet 469 to 530 m away.
// The second value is how far the whole ring is lowered by its offset.
constexpr float kHorizonRadius = 510, kHorizonBelow = 160;
constexpr float kSailSpeed = 45;  // degrees a second: a steady breeze, the blades easy to follow

/// A sign's post up to `top` over its foot, reaching into the ground, which may slope under it.
void Post(MeshBuilder& b, float x, float z, float top) {
    constexpr float kSunk = 0.5f;
    // The box runs from 0.5 below the foot to `top`: for a top of 2.2 its centre is at 0.85 and
    // its height 2.7, so it spans -0.5 to 2.2. Coordinates are those of the builder's current
    // transform, which the caller sets beforehand.
    b.Box({x, (top - kSunk) / 2, z}, {0.08f, top + kSunk, 0.08f});
}

/// The frame of something standing at `base`, facing `yaw` degrees (0 along +z).
Mat4 Frame(Vec3 base, float yaw) {
    // The matrix turns a point about the vertical first and moves it to `base` afterwards. In the
    // other order the yaw would swing the base itself round the world's origin.
    Mat4 m = glm::translate(Mat4(1), base);
    return glm::rotate(m, yaw * engine::kDegToRad, engine::kUp);
}

}  // namespace

// Changes two things for the caller: `base` comes back raised by `lift`, and `b` is left in the
// building's frame. The builder is the tile's shared one, so the caller must put its transform
// back to identity when it has finished, or whatever is added next in world coordinates lands in
// the wrong place.
void WorldBuilder::StandOnPlinth(MeshBuilder& b, Vec3& base, float yaw, float width, float depth,
                                 float lift, float top) {
    // Stand on the lowest corner, on a stone base that reaches the ground everywhere.
    float low = base.y;
    // Samples the ground under the four corners of the turned footprint. `base.y` should already
    // hold the ground height at the centre, since it is the starting value that the corners are
    // compared with.
    for (float dx : {-width / 2, width / 2})
        for (float dz : {-depth / 2, depth / 2}) {
            Vec3 corner = Vec3(Frame(base, yaw) * engine::Vec4(dx, 0, dz, 1));
            low = std::min(low, GroundAt(corner));
        }
    base.y = std::max(base.y, low) + lift;
    b.transform = Frame(base, yaw);
    // The plinth's bottom works out at `low + top - 0.3`, so `top` must not exceed 0.3 if the
    // stone is to reach the lowest corner. With the base at 10, the lowest corner at 9, a lift of
    // 0.5 and a top of 0.3, the base becomes 10.5, the plinth is 1.8 high and it spans 9.0 to
    // 10.8.
    float plinth = base.y - low + 0.3f;
    b.color = kStone;
    b.Box({0, -plinth / 2 + top, 0}, {width + top, plinth, depth + top});
}

// Builds a house in its own frame, with y 0 at the lifted base and the walls starting 0.3 above it
// on the plinth. `scale` sizes the walls, while the roof's pitch and overhang, the windows and the
// chimney keep their size. `base` is a copy, so the lift that StandOnPlinth applies does not reach
// the caller.
void WorldBuilder::Chalet(Vec3 base, float yaw, float scale, uint32_t seed) {
    // This reference stays good while other squares are added, because a std::map does not move
    // its elements. The same holds for the glow builders fetched further down.
    MeshBuilder& b = lit.At(base);
    const float w = 7 * scale, depth = 8 * scale, wall = 3.2f * scale;
    const float pitch = 0.62f, overhang = 0.9f;
    StandOnPlinth(b, base, yaw, w, depth, 0.5f, 0.3f);
    b.color = kWood;
    b.Box({0, 0.3f + wall / 2, 0}, {w, wall, depth});
    // Gables, roof planes with their snow, a chimney.
    float ridge = 0.3f + wall + (w / 2) * pitch;
    // The gables close the triangle between the wall tops and the ridge. At scale 1 the wall top
    // is at 3.5 and the ridge at 3.5 + 3.5 * 0.62 = 5.67.
    for (float z : {-depth / 2, depth / 2}) {
        b.color = kDarkWood;
        Facing(b, {-w / 2, 0.3f + wall, z}, {0, ridge, z}, {w / 2, 0.3f + wall, z},
               {0, 0, z < 0 ? -1.0f : 1.0f});
    }
    for (float side : {-1.0f, 1.0f}) {
        // The eave continues the roof's slope past the wall, so it drops by overhang times pitch.
        // At scale 1 it is 4.4 m out and 2.94 m up, which gives the same 0.62 slope up to the
        // ridge.
        Vec3 eave(side * (w / 2 + overhang), 0.3f + wall - overhang * pitch, 0);
        Vec3 top(0, ridge + 0.05f, 0);
        float zf = depth / 2 + overhang;
        Vec3 up(0, 0.22f, 0);
        b.color = kDarkWood;
        // Each half of the roof is a wooden underside with a second sheet 0.22 above it in the
        // roof's colour, and strips at both gable ends close the gap between them. The last
        // argument gives the side a face is seen from; it need not be of unit length.
        Face(b, eave + Vec3(0, 0, -zf), top + Vec3(0, 0, -zf), top + Vec3(0, 0, zf),
             eave + Vec3(0, 0, zf), {side, -1, 0});
        b.color = look.roof;
        Face(b, eave + up + Vec3(0, 0, -zf), top + up + Vec3(0, 0, -zf), top + up + Vec3(0, 0, zf),
             eave + up + Vec3(0, 0, zf), {side, 1, 0});
        for (float z : {-zf, zf})
            Face(b, eave + Vec3(0, 0, z), eave + up + Vec3(0, 0, z), top + up + Vec3(0, 0, z),
                 top + Vec3(0, 0, z), {0, 0, z});
    }
    b.color = kStone;
    b.Box({w * 0.22f, ridge - 0.2f, depth * 0.2f}, {0.7f, 1.8f, 0.7f});
    // Windows on the long sides and the front, a balcony on the front.
    for (float side : {-1.0f, 1.0f})
        for (float z : {-depth * 0.25f, depth * 0.25f}) {
            // The frame's colour is set again for every window because the pane may be written to
            // the same builder, which leaves the window colour behind.
            b.color = kFrame;
            b.Box({side * w / 2, 0.3f + wall * 0.55f, z}, {0.12f, 1.3f, 1.3f});
            MeshBuilder& pane = look.litWindows ? glow.At(base) : b;
            // A glow builder has its own transform, so the house's frame has to be copied to it.
            // When the windows are unlit `pane` is `b` itself and the assignment changes nothing.
            pane.transform = b.transform;
            pane.color = look.window;
            // The pane is as thick as the frame but sits 2 cm further out, so the two surfaces do
            // not coincide and flicker. Being 0.3 m smaller, it leaves a rim of 0.15 m all round.
            pane.Box({side * (w / 2 + 0.02f), 0.3f + wall * 0.55f, z}, {0.12f, 1.0f, 1.0f});
        }
    for (float x : {-w * 0.25f, w * 0.25f}) {
        b.color = kFrame;
        b.Box({x, 0.3f + wall * 0.55f, -depth / 2}, {1.3f, 1.3f, 0.12f});
        MeshBuilder& pane = look.litWindows ? glow.At(base) : b;
        pane.transform = b.transform;
        pane.color = look.window;
        pane.Box({x, 0.3f + wall * 0.55f, -depth / 2 - 0.02f}, {1.0f, 1.0f, 0.12f});
    }
    // Puts the glow tile back into world coordinates, as Lamp and the tunnel's lights write to
    // these builders without setting a transform.
    glow.At(base).transform = Mat4(1);
    b.color = kDarkWood;
    b.Box({0, 0.3f + wall + 0.5f, -depth / 2 - 0.6f}, {w * 0.8f, 0.15f, 1.2f});
    b.Box({0, 0.3f + wall + 1.0f, -depth / 2 - 1.15f}, {w * 0.8f, 0.6f, 0.1f});
    // About half of all seeds give a woodpile. BuildRoadside passes the very seed whose number had
    // to be below 0.3 for a house to be chosen, so the houses it builds all have one.
    if (Scatter01(seed) < 0.5f) {
        b.color = kDarkWood;  // a woodpile against the wall
        b.Box({-w / 2 - 0.5f, 0.9f, depth * 0.1f}, {0.8f, 1.2f, 2.4f});
    }
    b.transform = Mat4(1);
    occupied.push_back(base);
    placed.push_back({Prop::House, base});
}

// `towardsRoad` must be a level vector of unit length, since the arm's reach is measured along it.
// The height passed in `base` is replaced with that of the visible surface, so callers need not
// work it out. Everything is added in world coordinates, which relies on the tile's transform
// being identity.
void WorldBuilder::Lamp(Vec3 base, Vec3 towardsRoad) {
    constexpr float kHeight = 5.5f;
    base.y = SurfaceAt(base);
    placed.push_back({Prop::Lamp, base});
    MeshBuilder& b = lit.At(base);
    b.color = kLampPost;
    b.Cylinder(base - Vec3(0, 0.3f, 0), 0.09f, kHeight + 0.3f, 5, false);
    // The arm's centre is 0.8 m from the post and its length 1.6 m, so it begins at the post. The
    // box is not turned: it stays along the world's axes and its size in x and z follows the
    // direction's share in each.
    Vec3 arm = base + Vec3(0, kHeight, 0) + towardsRoad * 0.8f;
    b.Box(arm,
          {0.12f + std::abs(towardsRoad.x) * 1.6f, 0.1f, 0.12f + std::abs(towardsRoad.z) * 1.6f});
    MeshBuilder& g = glow.At(base);
    g.color = kLampLight;
    // The light is 0.14 high and centred 0.12 below the arm's middle, so its top, at 5.45, meets
    // the arm's underside.
    g.Box(arm + towardsRoad * 0.8f - Vec3(0, 0.12f, 0), {0.45f, 0.14f, 0.45f});
}

// The stone is drawn in the static tiles, while the object created under `parent` carries no mesh,
// just the tag and the collider. Both use the same centre, so a change to the placing must reach
// both.
void WorldBuilder::Boulder(Object& parent, Vec3 at, float radius, uint32_t seed) {
    // Its centre a little over the ground wherever it lies, so that most of it shows.
    constexpr float kRise = 0.35f;  // of its radius
    Vec3 foot(at.x, SurfaceAt(at), at.z);
    placed.push_back({Prop::Boulder, foot});
    at.y = foot.y + radius * kRise;
    MeshBuilder& b = lit.At(at);
    // The transform squashes the sphere in its own axes first, then turns it about a leaning axis,
    // then moves it. The seed thus shows a different side of the same shape on each stone.
    b.transform = glm::rotate(glm::translate(Mat4(1), at), Scatter01(seed) * 6.28f,
                              glm::normalize(Vec3(0.3f, 1, 0.2f)));
    b.transform = glm::scale(b.transform, Vec3(1.2f, 0.8f, 1.0f));
    b.color = look.rock;
    b.Sphere({0, 0, 0}, radius, 3, 6);
    b.color = look.cap;
    // The cap is a smaller sphere inside the stone: its top reaches 0.55 + 0.62 = 1.17 radii
    // against the stone's 1, so it shows through just around the top.
    b.Sphere({0, radius * 0.55f, 0}, radius * 0.62f, 2, 6);
    b.transform = Mat4(1);
    Object& o = world.CreateObject("Boulder", &parent);
    o.AddTag(kObstacleTag);
    o.GetTransform().SetPosition(at);
    // A sphere of 0.9 radii lies between the drawn stone's 0.8 and 1.2, a compromise that keeps
    // the collider simple.
    o.Add<engine::SphereCollider>().radius = radius * 0.9f;
}

void WorldBuilder::BuildVillage() {
    const RoadPlace& v = design.village;
    uint32_t n = design.seed * 31;
    for (float s = v.at + 12; s < v.End() - 8; s += kVillageSpacing) {
        for (float sign : {-1.0f, 1.0f}) {
            // The counter moves on before any plot is skipped, so leaving one out at a crossing
            // does not change the look of the houses after it.
            ++n;
            // With the village starting at 100, the first step is at 112 and gives a left house at
            // 102.5 and a right one at 121.5.
            float along = s + sign * kVillageSpacing / 4;
            if (AtCrossing(along, kClearOfSideRoad)) continue;
            RoadSample r = path->At(along);
            Vec3 out = r.right * sign;
            // The sum is the distance from the road's centre line to the middle of the house, as
            // Chalet builds its walls centred on `base`. The scatter adds up to 6 m.
            float setback = halfWidth + kHouseSetback + 6 * Scatter01(n);
            Vec3 base = r.position + out * setback;
            base.y = GroundAt(base);
            Chalet(base, engine::YawTowards(-out), 0.9f + 0.35f * Scatter01(n + 7), n);
        }
    }
    for (float s = v.at; s <= v.End(); s += kLampSpacing) {
        if (AtCrossing(s, kLampClearOfSideRoad)) continue;
        RoadSample r = path->At(s);
        // The side comes from the distance and not from a count, so the lamps go on alternating
        // across one that was left out. At 100 the quotient is 3, odd, hence right; at 132 it is
        // 4, hence left.
        float sign = int(s / kLampSpacing) % 2 ? 1.0f : -1.0f;
        Vec3 out = r.right * sign;
        Vec3 base = r.position + out * (halfWidth + kKerbToLamp);
        Lamp(base, -out);
    }

    // A bus shelter on a kerbed platform in the middle of the village, and the village's sign.
    RoadSample mid = path->At(v.Middle());
    float side = rails[1][SectionIndex(v.Middle())] ? -1.0f : 1.0f;  // away from any drop
    Vec3 out = mid.right * side;
    MeshBuilder& b = lit.At(mid.position);
    // The frame's z runs along the road and its x to the road's right, so multiplying x by `side`
    // means away from the road and by `-side` towards it. That is how the back wall ends up on the
    // far side and the stop's pole by the kerb, whichever side is chosen.
    b.transform = Frame(mid.position + out * (halfWidth + 2.2f), engine::YawTowards(mid.forward));
    b.color = kConcrete;
    b.Box({0, 0.1f, 0}, {2.6f, 0.5f, 12});
    b.color = kDarkWood;
    b.Box({side * 1.0f, 1.5f, 0}, {0.15f, 2.4f, 4});
    for (float z : {-1.9f, 1.9f}) b.Box({0, 1.5f, z}, {1.9f, 2.4f, 0.12f});
    b.color = kWood;
    b.Box({0, 2.8f, 0}, {2.6f, 0.2f, 4.6f});
    b.color = look.roof;
    b.Box({0, 2.95f, 0}, {2.6f, 0.12f, 4.6f});
    b.color = kDarkWood;
    b.Box({side * 0.7f, 0.8f, 0}, {0.5f, 0.12f, 3});
    b.color = kLampPost;
    b.Box({-side * 0.9f, 1.3f, 3.2f}, {0.08f, 2.6f, 0.08f});
    b.color = kSignYellow;
    b.Box({-side * 0.9f, 2.6f, 3.2f}, {0.06f, 0.6f, 0.6f});
    b.transform = Mat4(1);
    occupied.push_back(mid.position + out * (halfWidth + 2.2f));

    RoadSample entry = path->At(v.at - 20);
    Vec3 post = entry.position + entry.right * (halfWidth + 2.0f);
    post.y = SurfaceAt(post);
    placed.push_back({Prop::Post, post});
    MeshBuilder& e = lit.At(post);
    e.transform = Frame(post, engine::YawTowards(entry.forward));
    e.color = kLampPost;
    for (float x : {-0.9f, 0.9f}) Post(e, x, 0, 2.2f);
    e.color = kSignYellow;
    e.Box({0, 2.2f, -0.05f}, {2.2f, 0.7f, 0.06f});
    e.color = kSignWhite;
    // The stripe's back touches the front of the board at z -0.08. Negative z looks back along the
    // road, towards the traffic that is arriving.
    e.Box({0, 2.2f, -0.09f}, {1.8f, 0.16f, 0.02f});
    e.transform = Mat4(1);
}

void WorldBuilder::BuildBridge() {
    const RoadPlace& span = design.bridge;
    const float edge = halfWidth + 1.5f, deck = 1.3f;
    for (size_t i = 0; i + 1 < sections.size(); ++i) {
        const Section &a = sections[i], &c = sections[i + 1];
        // The margin is 2 m along the road and the test looks at the segment's first section
        // alone, so the deck is made of whole segments.
        if (!span.Contains(a.along, 2)) continue;
        MeshBuilder& b = lit.At(a.position);
        b.color = kConcrete;
        Vec3 la = Across(a, -edge), lc = Across(c, -edge), ra = Across(a, edge),
             rc = Across(c, edge);
        Vec3 down(0, -deck, 0);
        // Closes the underside and the two flanks of the deck. The corners come from Across, so
        // the slab tilts with the road where that is banked.
        Face(b, la + down, lc + down, rc + down, ra + down, -engine::kUp);
        Face(b, la, lc, lc + down, la + down, -a.right);
        Face(b, ra, rc, rc + down, ra + down, a.right);
        // The deck's kerbs.
        b.color = kStone;
        for (float sign : {-1.0f, 1.0f}) {
            float o0 = sign * (halfWidth + 0.05f), o1 = sign * edge;
            Face(b, Across(a, o0, 0.15f), Across(c, o0, 0.15f), Across(c, o1, 0.15f),
                 Across(a, o1, 0.15f), engine::kUp);
        }
    }
    // Piers down to the floor of the gorge and an arch between them.
    for (float t : {0.3f, 0.7f}) {
        RoadSample r = path->At(span.at + span.length * t);
        // The pier's foot is sunk 2 m below the terrain, so that a sloping gorge floor leaves no
        // gap under its edges.
        float floor = GroundAt(r.position) - 2;
        float top = r.position.y - deck;
        MeshBuilder& b = lit.At(r.position);
        b.transform = Frame(r.position, engine::YawTowards(r.forward));
        b.color = kStone;
        // World heights are turned into the frame's by taking off the road's height. With the road
        // at 50 and the ground at 20, the pier runs from 18 to 48.7, so it is 30.7 high and
        // centred at -16.65. It is half a metre narrower than the deck on each side.
        b.Box({0, (floor + top) / 2 - r.position.y, 0}, {2 * edge - 1, top - floor, 2.4f});
        b.transform = Mat4(1);
    }
}

void WorldBuilder::BuildTunnel(Object& road) {
    const RoadPlace& span = design.tunnel;
    const float hw = halfWidth;
    // The bore and the rock around it, as matching rings across the road.
    const std::vector<Vec2> bore = {{-hw - 1.2f, -0.1f}, {-hw - 1.2f, 3.8f}, {-hw + 0.3f, 5.6f},
                                    {-2.2f, 6.6f},       {2.2f, 6.6f},       {hw - 0.3f, 5.6f},
                                    {hw + 1.2f, 3.8f},   {hw + 1.2f, -0.1f}};
    // This ring must have as many points as the bore, in the same order from left foot to right
    // foot: the loops index both with one counter and the portals join equal indices. Its width is
    // fixed while the bore grows with the road, and its foot stays outside the portal's frame,
    // 1.25 * (hw + 1.2), for a half width below 14.
    const std::vector<Vec2> rock = {{-19, -5}, {-16, 9}, {-10, 16}, {-4, 19.5f},
                                    {5, 19},   {11, 15}, {16, 8},   {19, -5}};
    Object& walls = world.CreateObject("Tunnel Walls", &road);
    const Section* first = nullptr;
    const Section* last = nullptr;
    for (size_t i = 0; i + 1 < sections.size(); ++i) {
        const Section &a = sections[i], &c = sections[i + 1];
        // Both ends have to lie inside the span, so the tube does not stick out of it. `first` and
        // `last` end up as the sections at the two mouths.
        if (!span.Contains(a.along) || !span.Contains(c.along)) continue;
        if (!first) first = &a;
        last = &c;
        MeshBuilder& b = lit.At(a.position);
        // Places a ring point in the section's level frame and leaves the bank out, so the tunnel
        // stands upright even where the road tilts.
        auto at = [&](const Section& s, Vec2 p) {
            return s.position + s.right * p.x + Vec3(0, p.y, 0);
        };
        for (size_t k = 0; k + 1 < bore.size(); ++k) {
            Vec2 mid = (bore[k] + bore[k + 1]) * 0.5f;
            // Every second panel is a little darker, so the facets can be told apart. Scaling the
            // colour scales its alpha too, which is why that is set back to 1.
            b.color = kConcrete * (k % 2 ? 0.92f : 1.0f);
            b.color.w = 1;
            // The bore is seen from within, so each panel faces a point 3 m above the road. The
            // roof panel, centred at height 6.6, gets a direction of -3.6 in y, and the side walls
            // face each other.
            Face(b, at(a, bore[k]), at(c, bore[k]), at(c, bore[k + 1]), at(a, bore[k + 1]),
                 -(a.right * mid.x + Vec3(0, mid.y - 3, 0)));
            Vec2 rmid = (rock[k] + rock[k + 1]) * 0.5f;
            Vec3 outward = a.right * rmid.x + Vec3(0, rmid.y, 0);
            // Panels that lean up enough get the cap's colour. The one centred at (-13, 12.5) has
            // a normalised y of 0.69 and is capped; the one at (-17.5, 2) has 0.11 and stays bare
            // rock.
            b.color = glm::normalize(outward).y > 0.6f ? look.cap : look.rock;
            Face(b, at(a, rock[k]), at(c, rock[k]), at(c, rock[k + 1]), at(a, rock[k + 1]),
                 outward);
        }
        if (i % 6 == 0) {
            MeshBuilder& g = glow.At(a.position);
            g.color = kLampLight;
            g.Box(at(a, {0, 6.5f}), {0.5f, 0.1f, 1.6f});
        }
    }
    // Without a segment in the span there are no mouths, and the loop below would follow null
    // pointers.
    if (!first) return;
    // The portals: concrete faces between bore and rock, and lamps either side of each mouth.
    for (const Section* s : {first, last}) {
        // The faces look out of the mountain: backwards along the road at the entrance, forwards
        // at the exit. `last` is the far end of a segment, so it is a different section from
        // `first` even in a tunnel of a single segment.
        Vec3 out = s == first ? -s->forward : s->forward;
        MeshBuilder& b = lit.At(s->position);
        for (size_t k = 0; k + 1 < bore.size(); ++k) {
            auto at = [&](Vec2 p) { return s->position + s->right * p.x + Vec3(0, p.y, 0); };
            b.color = kConcrete;
            Vec2 inner0 = bore[k], inner1 = bore[k + 1];
            // Scaling the bore about the road's centre gives the concrete collar's outer edge:
            // (2.2, 6.6) becomes (2.75, 8.25). The rock then fills the face from there to the
            // outer ring.
            Vec2 frame0 = inner0 * 1.25f, frame1 = inner1 * 1.25f;
            Face(b, at(inner0), at(frame0), at(frame1), at(inner1), out);
            b.color = look.rock;
            Face(b, at(frame0), at(rock[k]), at(rock[k + 1]), at(frame1), out);
        }
        for (float sign : {-1.0f, 1.0f})
            Lamp(s->position + out * 6.0f + s->right * sign * (hw + 2.2f), -s->right * sign);
    }
    for (size_t i = 0; i + 3 < sections.size(); i += 3) {
        const Section &a = sections[i], &c = sections[i + 3];
        if (!span.Contains(a.along) || !span.Contains(c.along)) continue;
        for (float sign : {-1.0f, 1.0f}) {
            // Less half the wall's 0.5 m thickness this is hw + 1.2, where the bore's foot is
            // drawn, so a vehicle is stopped at the wall it sees. One box covers three segments to
            // keep the number of colliders down.
            float o = sign * (hw + 1.45f);
            BoxCollider("Tunnel Wall", kRailTag, walls, a.position + a.right * o,
                        c.position + c.right * o, 0.5f, 5);
        }
    }
}

void WorldBuilder::BuildLake() {
    // Level water as rings of facets, so that the haze falls on it evenly; a jetty and a hut.
    constexpr int kRings = 6, kSegments = 28;
    Vec3 c = terrain->lakeCentre;
    // The water reaches 8% past the lake's radius, while the jetty and the hut are placed from the
    // radius itself.
    float radius = terrain->lakeRadius * 1.08f;
    MeshBuilder& b = lit.At(c);
    for (int ring = 0; ring < kRings; ++ring)
        for (int k = 0; k < kSegments; ++k) {
            float r0 = radius * float(ring) / kRings, r1 = radius * float(ring + 1) / kRings;
            float a0 = 2 * engine::kPi * float(k) / kSegments;
            float a1 = 2 * engine::kPi * float(k + 1) / kSegments;
            auto p = [&](float r, float a) {
                return c + Vec3(std::cos(a) * r, 0, std::sin(a) * r);
            };
            // Each facet's brightness varies between 0.96 and 1.02. The index, 0 to 167, is
            // different for each facet, so no two share a number by sharing an index.
            b.color = look.water * (0.96f + 0.06f * Scatter01(uint32_t(ring * kSegments + k)));
            b.color.w = 1;
            // The inner radius of the first ring is 0, so a four-sided facet would have two
            // corners in one place; a triangle from the centre is used instead.
            if (ring == 0)
                Facing(b, c, p(r1, a0), p(r1, a1), engine::kUp);
            else
                Face(b, p(r0, a0), p(r1, a0), p(r1, a1), p(r0, a1), engine::kUp);
        }
    RoadSample r = path->At(design.lake.Middle());
    // The direction is taken level, so the road's height above the lake does not tilt it. The
    // road's point must not be exactly over the centre, as a zero vector cannot be normalised.
    Vec3 towards = glm::normalize(Vec3(r.position.x - c.x, 0, r.position.z - c.z));
    Vec3 shore = c + towards * terrain->lakeRadius;
    MeshBuilder& j = lit.At(shore);
    j.transform = Frame(shore, engine::YawTowards(-towards));
    j.color = kWood;
    // The frame's z points out over the lake, so the planks run from 1 m inland to 17 m out, with
    // their top 0.6 above the water.
    j.Box({0, 0.5f, 8}, {2, 0.2f, 18});
    j.color = kDarkWood;
    for (float z : {2.0f, 8.0f, 14.0f})
        for (float x : {-0.9f, 0.9f}) j.Box({x, -0.5f, z}, {0.2f, 2.2f, 0.2f});
    j.transform = Mat4(1);
    // Fourteen metres sideways and six inland keep the hut off the water: for a radius of 30 its
    // middle is about 38.6 from the centre, and the water ends at 32.4.
    Vec3 hut = shore + Vec3(towards.z, 0, -towards.x) * 14.0f + towards * 6.0f;
    hut.y = GroundAt(hut);
    Chalet(hut, engine::YawTowards(-towards), 0.7f, design.seed + 5);
}

void WorldBuilder::BuildRoadside(Object& road) {
    // Something to look at every hundred metres where no landmark stands already.
    Object& boulders = world.CreateObject("Boulders", &road);
    uint32_t n = design.seed * 977;
    for (float s = kLandmarkSpacing / 2; s < path->Length() - 20; s += kLandmarkSpacing) {
        // Advanced before the skip below, so moving a landmark does not reshuffle the scenery
        // chosen further along the road.
        ++n;
        if (design.village.Contains(s, 60) || design.bridge.Contains(s, 30) ||
            design.tunnel.Contains(s, 30))
            continue;
        size_t i = SectionIndex(s);
        const Section& sec = sections[i];
        // The mountain side: a side without a rail; where the road runs on a bank with rails
        // on both sides, the higher one.
        int side = rails[1][i] ? 0 : 1;
        // The comparison's result becomes the side: 1, the right, if the ground is higher there,
        // and 0, the left, otherwise, also when both are equal.
        if (rails[0][i] && rails[1][i])
            side = GroundAt(sec.position + sec.right * (halfWidth + 20)) >
                   GroundAt(sec.position - sec.right * (halfWidth + 20));
        float sign = side ? 1.0f : -1.0f;
        Vec3 out = sec.right * sign;
        // One number picks the kind: below 0.3 a house, to 0.55 two boulders, to 0.8 a limit sign,
        // and above that a lamp with a hut. A house is dropped if the ground is 4 m or more off
        // the road's height, and the spot then stays empty.
        float pick = Scatter01(n);
        if (pick < 0.3f) {
            Vec3 base = sec.position + out * (halfWidth + 17 + 5 * Scatter01(n + 1));
            base.y = GroundAt(base);
            if (std::abs(base.y - sec.position.y) < 4)
                Chalet(base, engine::YawTowards(-out), 0.85f, n);
        } else if (pick < 0.55f) {
            Vec3 at = sec.position + out * (halfWidth + 4.5f);
            Boulder(boulders, at, 1.1f + 0.5f * Scatter01(n + 2), n);
            Boulder(boulders, at + sec.forward * 3.0f + out * 1.5f, 0.7f, n + 9);
        } else if (pick < 0.8f) {
            // A round limit sign facing the traffic.
            Vec3 post = sec.position + sec.right * (halfWidth + 2.2f);
            post.y = SurfaceAt(post);
            placed.push_back({Prop::Post, post});
            MeshBuilder& b = lit.At(post);
            b.transform = Frame(post, engine::YawTowards(sec.forward));
            b.color = kLampPost;
            Post(b, 0, 0, 2.4f);
            // A quarter turn about x lays the cylinders' axis along the road. From here local -z
            // is up and local y is the old z, so (0, -0.05, -2.4) means 2.4 m up and 5 cm towards
            // the traffic.
            b.transform = b.transform * glm::rotate(Mat4(1), engine::kPi / 2, engine::kRight);
            b.color = kSignRed;
            b.Cylinder({0, -0.05f, -2.4f}, 0.45f, 0.05f, 10);
            b.color = kSignWhite;
            // The white disc starts 3 cm nearer the traffic than the red one and is smaller, so
            // the red shows as a ring around it.
            b.Cylinder({0, -0.08f, -2.4f}, 0.34f, 0.05f, 10);
            b.transform = Mat4(1);
        } else {
            Lamp(sec.position + out * (halfWidth + 2.0f), -out);
            Vec3 hut = sec.position + out * (halfWidth + 9);
            hut.y = GroundAt(hut);
            MeshBuilder& b = lit.At(hut);
            b.transform = Frame(hut, engine::YawTowards(sec.forward));
            b.color = kDarkWood;
            b.Box({0, 0.6f, 0}, {2.5f, 2.4f, 3.5f});
            b.color = look.roof;
            b.Box({0, 1.9f, 0}, {3.0f, 0.25f, 4.0f});
            b.transform = Mat4(1);
        }
    }
}

void WorldBuilder::BuildRoadLamps() {
    // On the right, where the village, the bridge and the tunnel have no lights of their own.
    if (look.roadLamps <= 0) return;
    for (float s = look.roadLamps / 2; s < path->Length(); s += look.roadLamps) {
        if (design.village.Contains(s, kLampSpacing) || design.bridge.Contains(s, 10) ||
            design.tunnel.Contains(s, 20) || AtCrossing(s, kClearOfSideRoad))
            continue;
        RoadSample r = path->At(s);
        Lamp(r.position + r.right * (halfWidth + kKerbToLamp), -r.right);
    }
}

void WorldBuilder::BuildHairpinSigns() {
    constexpr float kLook = 30, kSharp = 1.6f;  // radians of turn within the look either way
    float lastApex = -1000;
    for (const Section& s : sections) {
        // Keeps both samples, 30 m back and 30 m on, within the road's length.
        if (s.along < kLook || s.along > path->Length() - kLook) continue;
        RoadSample before = path->At(s.along - kLook), after = path->At(s.along + kLook);
        // The clamp matters because rounding can push the product of two unit vectors just past 1,
        // where acos yields no number. The angle between headings has pi as its maximum, so a bend
        // of 200 degrees reads as 160.
        float turn = std::acos(std::clamp(glm::dot(before.forward, after.forward), -1.0f, 1.0f));
        // The first section that turns enough counts as the apex, and the next 80 m are passed
        // over, since the sections right after it belong to the same bend and would each raise
        // another set of signs.
        if (turn < kSharp || s.along - lastApex < 80) continue;
        lastApex = s.along;
        float bendsRight = glm::dot(after.forward - before.forward, s.right) > 0 ? 1.0f : -1.0f;
        // Chevron boards round the outside of the bend.
        for (int k = -2; k <= 2; ++k) {
            // Five boards, at -18, -9, 0, 9 and 18 m from the apex, each turned to the road at its
            // own place.
            RoadSample r = path->At(s.along + float(k) * 9);
            Vec3 out = r.right * -bendsRight;
            Vec3 post = r.position + out * (halfWidth + 2.3f);
            post.y = SurfaceAt(post);
            placed.push_back({Prop::Post, post});
            MeshBuilder& b = lit.At(post);
            b.transform = Frame(post, engine::YawTowards(-out));
            b.color = kLampPost;
            Post(b, 0, 0, 1.2f);
            b.color = kSignRed;
            b.Box({0, 1.5f, 0.05f}, {1.1f, 0.7f, 0.06f});
            // A white chevron on the board's face, pointing the way the road bends: the
            // board faces the road, so the road runs along its -x for a bend to the right.
            b.color = kSignWhite;
            // Multiplying x by the bend's sign mirrors one drawing for both directions. The z of
            // 0.09 is 1 cm in front of the board, whose face is at 0.08.
            auto at = [&](float x, float y) { return Vec3(-bendsRight * x, y, 0.09f); };
            for (float arm : {1.0f, -1.0f})
                Face(b, at(0.25f, 1.5f), at(-0.2f, 1.5f + 0.26f * arm),
                     at(-0.36f, 1.5f + 0.26f * arm), at(0.09f, 1.5f), {0, 0, 1});
            b.transform = Mat4(1);
        }
        // A warning triangle before it.
        RoadSample w = path->At(s.along - 70);
        Vec3 post = w.position + w.right * (halfWidth + 2.2f);
        post.y = SurfaceAt(post);
        placed.push_back({Prop::Post, post});
        MeshBuilder& b = lit.At(post);
        b.transform = Frame(post, engine::YawTowards(w.forward));
        b.color = kLampPost;
        Post(b, 0, 0, 2.2f);
        b.color = kSignRed;
        // The plate is two red triangles, one facing each way, with a smaller white one 2 cm in
        // front of the side that the traffic sees.
        Facing(b, {-0.55f, 2.0f, -0.05f}, {0, 2.95f, -0.05f}, {0.55f, 2.0f, -0.05f}, {0, 0, -1});
        Facing(b, {-0.55f, 2.0f, -0.01f}, {0, 2.95f, -0.01f}, {0.55f, 2.0f, -0.01f}, {0, 0, 1});
        b.color = kSignWhite;
        Facing(b, {-0.38f, 2.1f, -0.07f}, {0, 2.75f, -0.07f}, {0.38f, 2.1f, -0.07f}, {0, 0, -1});
        b.transform = Mat4(1);
    }
}

void WorldBuilder::Barn(Vec3 base, float yaw, uint32_t seed) {
    MeshBuilder& b = lit.At(base);
    const float w = 9, depth = 14, wall = 4.5f, pitch = 0.75f;
    // With a top of 0.2 the plinth ends 0.1 below the lowest corner. The walls begin at the same
    // 0.2, level with the stone's upper face.
    StandOnPlinth(b, base, yaw, w, depth, 0.2f, 0.2f);
    b.color = kBarnRed;
    b.Box({0, 0.2f + wall / 2, 0}, {w, wall, depth});
    float ridge = 0.2f + wall + (w / 2) * pitch;
    for (float z : {-depth / 2, depth / 2})
        Facing(b, {-w / 2, 0.2f + wall, z}, {0, ridge, z}, {w / 2, 0.2f + wall, z},
               {0, 0, z < 0 ? -1.0f : 1.0f});
    b.color = kSlate;
    for (float side : {-1.0f, 1.0f}) {
        Vec3 eave(side * (w / 2 + 0.6f), 0.2f + wall - 0.6f * pitch, 0);
        Vec3 top(0, ridge + 0.05f, 0);
        float zf = depth / 2 + 0.5f;
        Face(b, eave + Vec3(0, 0, -zf), top + Vec3(0, 0, -zf), top + Vec3(0, 0, zf),
             eave + Vec3(0, 0, zf), {side, 1, 0});
    }
    // The big doors on the gable that faces the road, with their white cross braces.
    b.color = kFrame;
    // Two boxes, the darker red one 4 cm further out and smaller, leave a white rim about 0.2 m
    // wide at the sides and 0.14 m above and below.
    b.Box({0, 0.2f + wall * 0.42f, -depth / 2 - 0.04f}, {3.8f, wall * 0.84f, 0.1f});
    b.color = kBarnRed * 0.8f;
    b.color.w = 1;
    b.Box({0, 0.2f + wall * 0.42f, -depth / 2 - 0.08f}, {3.4f, wall * 0.78f, 0.1f});
    // Hay bales stacked beside it.
    b.transform = b.transform * glm::rotate(Mat4(1), engine::kPi / 2, engine::kForward);
    b.color = kHay;
    // Gives 2 to 4 bales, as the number stays below 1: 0.4 gives 2 + 1 = 3.
    int bales = 2 + int(Scatter01(seed) * 3);
    for (int i = 0; i < bales; ++i)
        b.Cylinder({-0.9f, -w / 2 - 2.2f, -depth / 2 + 2 + 2.1f * float(i)}, 0.9f, 1.4f, 8);
    b.transform = Mat4(1);
    occupied.push_back(base);
}

void WorldBuilder::Windmill(Vec3 base, float yaw) {
    // A tapered stone tower with a wooden cap; the sails on the face towards the road turn.
    constexpr float kTower = 11, kFoot = 2.6f, kTop = 1.6f, kHubOut = 2.9f, kSail = 6.5f;
    MeshBuilder& b = lit.At(base);
    StandOnPlinth(b, base, yaw, 2 * kFoot, 2 * kFoot, 0, 0.2f);
    b.color = kFrame;
    b.Cone({0, 0, 0}, kFoot, kTower, 10, kTop);
    b.color = kDarkWood;
    b.Cone({0, kTower, 0}, kTop + 0.3f, 2.2f, 10);
    b.Box({0, 1.1f, kFoot - 0.1f}, {1.1f, 2.2f, 0.3f});
    b.color = kWood;
    // The axle runs from z 1.4, inside the tower's top of radius 1.6, to 3.1, inside the hub, so
    // neither end shows a gap.
    b.Box({0, kTower - 0.3f, (kTop + kHubOut) / 2}, {0.4f, 0.4f, kHubOut - kTop + 0.4f});
    b.transform = Mat4(1);

    // The sails' own object faces the road down its z axis, which they turn about.
    Object& sails = world.CreateObject("WindmillSails");
    // The sails turn, so they cannot be part of the merged static tiles and get an object of their
    // own. This must follow StandOnPlinth, which settles the height of `base`. A sail's tip comes
    // down to 10.7 - 6.5 = 4.2 m, where the tower's radius is about 2.2, so the blades at 2.9 pass
    // in front of it.
    sails.GetTransform().SetPosition(
        Vec3(Frame(base, yaw) * engine::Vec4(0, kTower - 0.3f, kHubOut, 1)));
    sails.GetTransform().SetEulerAngles({0, yaw, 0});
    MeshBuilder s;
    s.color = kDarkWood;
    s.Box({0, 0, 0}, {0.6f, 0.6f, 0.5f});
    for (int i = 0; i < 4; ++i) {
        s.transform = glm::rotate(Mat4(1), float(i) * engine::kPi / 2, engine::kForward);
        s.color = kDarkWood;
        s.Box({0, kSail / 2, 0.1f}, {0.18f, kSail, 0.12f});
        s.color = kFrame;
        // The cloth lies to one side of its spar, from 0.1 to 1.0 in x, which gives the four sails
        // their pinwheel look.
        s.Box({0.55f, kSail * 0.58f, 0.12f}, {0.9f, kSail * 0.78f, 0.05f});
    }
    AddMesh(sails, s, lit.material);
    sails.Add<RotateObject>().speed = kSailSpeed;
    occupied.push_back(base);
}

void WorldBuilder::BuildFarms() {
    // Farmsteads along the stretch: a barn and a farmhouse well back from the road on whichever
    // side is level, fields round them, and a fence between the fields and the road.
    const RoadPlace& f = design.farms;
    if (f.length <= 0) return;
    constexpr float kFarmSpacing = 90, kFenceSpacing = 4;
    uint32_t n = design.seed * 53;
    bool milled = false;
    for (float s = f.at + 20; s < f.End() - 10; s += kFarmSpacing) {
        ++n;
        RoadSample r = path->At(s);
        for (float sign : {1.0f, -1.0f}) {
            // The right side is tried at every step, the left at about half of them.
            if (sign < 0 && Scatter01(n + 3) < 0.5f) continue;
            Vec3 out = r.right * sign;
            Vec3 barn = r.position + out * (halfWidth + 24 + 6 * Scatter01(n));
            barn.y = GroundAt(barn);
            // Leaves out a site that is too steep, and also one where a bend brings another
            // stretch of the road close, which the distance from this sample alone would not
            // reveal.
            if (std::abs(barn.y - r.position.y) > 5 ||
                terrain->Nearest({barn.x, barn.z}).distance < halfWidth + 18)
                continue;
            Barn(barn, engine::YawTowards(-out), n);
            // One windmill on the first farmstead, beside its barn.
            if (!milled) {
                Vec3 mill = barn - r.forward * 13.0f + out * 3.0f;
                mill.y = GroundAt(mill);
                Windmill(mill, engine::YawTowards(-out));
                milled = true;
            }
            Vec3 house = barn + r.forward * 16.0f + out * 4.0f;
            house.y = GroundAt(house);
            if (terrain->Nearest({house.x, house.z}).distance > halfWidth + 16)
                Chalet(house, engine::YawTowards(-out), 0.85f, n + 1);
        }
    }
    constexpr float kFenceBeyondKerb = 6.8f;  // metres: beyond the shoulder and the verge
    const float fence = halfWidth + kFenceBeyondKerb;
    for (float s = f.at; s < f.End(); s += kFenceSpacing) {
        if (AtCrossing(s, kClearOfSideRoad)) continue;
        size_t i = SectionIndex(s);
        for (int side = 0; side < 2; ++side) {
            if (rails[side][i]) continue;
            float sign = side ? 1.0f : -1.0f;
            // Each post also carries the rails to the next one, so the next sample is needed here.
            // Guard rails replace the fence where a side has them.
            RoadSample r = path->At(s), next = path->At(s + kFenceSpacing);
            Vec3 a = r.position + r.right * sign * fence,
                 c = next.position + next.right * sign * fence;
            a.y = GroundAt(a);
            c.y = GroundAt(c);
            if (std::abs(a.y - r.position.y) > 3) continue;
            MeshBuilder& b = lit.At(a);
            b.color = kFence;
            b.Box(a + Vec3(0, 0.5f, 0), {0.14f, 1.2f, 0.14f});
            for (float y : {0.55f, 0.95f}) {
                Vec3 along = c - a;
                // A level vector across the fence, 5 cm long. Each bar is two faces that far
                // either side of the posts' line, 0.14 high, with no edges.
                Vec3 skin = glm::normalize(glm::cross(engine::kUp, along)) * 0.05f;
                Vec3 up(0, 0.07f, 0);
                Vec3 p0 = a + Vec3(0, y, 0), p1 = c + Vec3(0, y, 0);
                Face(b, p0 - skin - up, p1 - skin - up, p1 - skin + up, p0 - skin + up, -skin);
                Face(b, p0 + skin - up, p1 + skin - up, p1 + skin + up, p0 + skin + up, skin);
            }
        }
    }
}

void WorldBuilder::BuildWaterfall() {
    // A fall off a cliff on the uphill side of the road, into a pool beside the verge.
    const RoadPlace& w = design.waterfall;
    if (w.length <= 0) return;
    constexpr float kSetback = 24, kHeight = 17, kFace = 22, kSheet = 6;
    RoadSample r = path->At(w.Middle());
    float sign = GroundAt(r.position + r.right * 40.0f) > GroundAt(r.position - r.right * 40.0f)
                     ? 1.0f
                     : -1.0f;
    Vec3 out = r.right * sign;
    Vec3 foot = r.position + out * kSetback;
    // Taking the lower of the ground and the road keeps the pool from standing above the road.
    foot.y = std::min(GroundAt(foot), r.position.y);
    MeshBuilder& b = lit.At(foot);
    b.transform = Frame(foot, engine::YawTowards(-out));
    // The cliff behind the pool (the frame's +z faces the road): blocks of rock, the outer ones
    // stepped back as they rise, their tops mossy; the middle ones hold the fall's face.
    uint32_t n = design.seed * 71;
    constexpr float kFaceAt = -3, kBlockDepth = 7;
    for (int row = 0; row < 4; ++row)
        for (int col = -3; col <= 3; ++col) {
            ++n;
            // Columns are 3.14 m apart and the blocks 4.34 wide. Two neighbours shift apart by
            // less than 1 m in all, so they still overlap by at least 0.2 m. The middle column is
            // not shifted, as the fall hangs on it.
            float x = float(col) * kFace / 7 + (col == 0 ? 0 : Scatter01(n) - 0.5f);
            float y = float(row) * kHeight / 4;
            // The three middle columns keep a flat front for the water; the others step back 1.2 m
            // per row, plus some scatter.
            float back = std::abs(col) <= 1 ? 0 : float(row) * 1.2f + 1.2f * Scatter01(n + 1);
            Vec3 size(kFace / 7 + 1.2f, kHeight / 4 + 1.5f * Scatter01(n + 2), kBlockDepth);
            b.color = Scatter01(n + 3) < 0.5f ? kCliff : look.rock;
            // Each block starts 1.5 m below its row. Its top is at least 2.75 above the row's
            // height, exactly where the next row's blocks begin, so no gap opens between rows.
            b.Box({x, y + size.y / 2 - 1.5f, kFaceAt - back - size.z / 2}, size);
            b.color = kMoss;
            b.Box({x, y + size.y - 1.45f, kFaceAt - back - size.z / 2},
                  {size.x * 0.9f, 0.12f, size.z * 0.9f});
        }
    // The falling sheet over the middle blocks' face, in bands, and the foam where it lands.
    for (int k = 0; k < 6; ++k) {
        b.color = k % 2 ? kFalling : kFoam * 0.96f;
        b.color.w = 1;
        float x = -kSheet / 2 + kSheet * (float(k) + 0.5f) / 6;
        // The bands overlap by 2 cm and stand at three different depths, so their fronts do not
        // coincide. They reach from -1 to 17, as high as the tallest block behind them can be.
        b.Box({x, kHeight / 2 - 0.5f, kFaceAt + 0.2f + 0.08f * float(k % 3)},
              {kSheet / 6 + 0.02f, kHeight + 1, 0.3f});
    }
    b.color = look.water;
    // The pool spans z -4 to 8: its back edge is hidden under the cliff, whose face is at -3, and
    // its near edge is 16 m from the road's centre line.
    b.Cylinder({0, -0.35f, kFaceAt + 5}, 6, 0.4f, 16);
    b.color = kFoam;
    for (int k = 0; k < 5; ++k)
        b.Sphere({float(k - 2) * 1.0f, 0.15f, kFaceAt + 1.2f + 0.4f * float(k % 2)}, 0.9f, 2, 6);
    b.transform = Mat4(1);
    // Marks three points along the cliff, 6 m behind the foot, besides the foot itself, because
    // one point would not cover its 22 m width.
    for (float x : {-kFace / 2, 0.0f, kFace / 2})
        occupied.push_back(foot + out * 6.0f + glm::cross(engine::kUp, out) * x);
    occupied.push_back(foot);
}

void WorldBuilder::BuildHorizon() {
    // Peaks in a ring round the camera: far enough never to come nearer, within its far clip.
    MeshBuilder b;
    for (int i = 0; i < kHorizonPeaks; ++i) {
        uint32_t n = design.seed + uint32_t(i) * 13;
        // The scatter is at most 0.6 of a step, so the peaks stay in order round the ring and no
        // two stand at the same angle.
        float angle = 2 * engine::kPi * (float(i) + 0.6f * Scatter01(n)) / kHorizonPeaks;
        float distance = kHorizonRadius * (0.92f + 0.12f * Scatter01(n + 1));
        Vec3 foot(std::cos(angle) * distance, 0, std::sin(angle) * distance);
        float height = 120 + 150 * Scatter01(n + 2);
        float radius = 170 + 130 * Scatter01(n + 3);
        Vec3 top = foot + Vec3(30 * (Scatter01(n + 4) - 0.5f), height, 0);
        constexpr int kSides = 7;
        constexpr float kSnowLine = 0.68f;
        for (int k = 0; k < kSides; ++k) {
            auto ring = [&](int j) {
                float a = 2 * engine::kPi * float(j) / kSides + float(i);
                // The remainder gives corner 7 the same radius as corner 0, so the last side meets
                // the first. Without it each peak would have a slit.
                float r = radius * (0.75f + 0.5f * Scatter01(n + 10 + uint32_t(j % kSides)));
                return foot + Vec3(std::cos(a) * r, 0, std::sin(a) * r);
            };
            Vec3 b0 = ring(k), b1 = ring(k + 1);
            // The snow line's corners lie 68% of the way from foot to top, and the jag between
            // them at 56%: on a peak 200 high, at 136 and 112. The rock and cap triangles below
            // share these points, so they join without gaps.
            Vec3 s0 = glm::mix(b0, top, kSnowLine), s1 = glm::mix(b1, top, kSnowLine);
            // A jag in the snow line, so that the caps are not rings.
            Vec3 jag = glm::mix(glm::mix(b0, b1, 0.5f), top, kSnowLine - 0.12f);
            Vec3 out = (b0 + b1) * 0.5f - foot;
            b.color = look.peakRock;
            Facing(b, b0, s0, jag, out);
            Facing(b, b0, jag, b1, out);
            Facing(b, b1, jag, s1, out);
            b.color = look.cap;
            Facing(b, s0, top, s1, out);
            Facing(b, s0, s1, jag, out);
        }
    }
    Object& horizon = world.CreateObject("Horizon");
    auto& r = horizon.Add<engine::MeshRenderer>();
    r.mesh = b.Build();
    r.material = lit.material;
    // The ring moves with the camera, and shadows from it would wander over the world.
    r.castShadows = false;
    r.receiveShadows = false;
    // Peaks are 120 to 270 high, so after this lowering their tops are between 40 below and 110
    // above the point they follow, and their open undersides stay well below it.
    horizon.Add<FollowMainCamera>().offset = {0, -kHorizonBelow, 0};
}

}  // namespace content
