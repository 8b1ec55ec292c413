#include "content/models/CarModel.h"

#include <algorithm>
#include <cmath>

#include "content/models/LowPoly.h"
#include "content/models/MeshObjects.h"
#include "content/models/WheelDesigns.h"
#include "content/sounds/Sounds.h"
#include "driving/vehicles/LampGlow.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/VehicleAudio.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace content {
namespace {

using engine::MeshBuilder;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using lowpoly::Face;
using lowpoly::Pane;

const Vec4 kWhite{1, 1, 1, 1};
const Vec4 kGlass{0.14f, 0.2f, 0.28f, 1};
const Vec4 kRubber{0.09f, 0.09f, 0.10f, 1};
const Vec4 kTrimGrey{0.20f, 0.21f, 0.23f, 1};
const Vec4 kArchDark{0.07f, 0.07f, 0.08f, 1};
const Vec4 kChequerDark{0.08f, 0.08f, 0.09f, 1};
const Vec4 kPlate{0.93f, 0.93f, 0.88f, 1};
const Vec4 kHeadlamp{1.0f, 0.96f, 0.82f, 1};
const Vec4 kTailLamp{0.8f, 0.03f, 0.03f, 1};
const Vec4 kIndicator{1.0f, 0.55f, 0.1f, 1};
const Vec4 kReverseLens{0.82f, 0.84f, 0.86f, 1};
const Vec4 kSignYellow{1.0f, 0.76f, 0.10f, 1};
const Vec4 kDestination{1.0f, 0.62f, 0.12f, 1};
const Vec4 kCoachBand{0.93f, 0.93f, 0.9f, 1};
const Vec3 kHeadlampGlowOff{0.15f};
const Vec3 kHeadlampGlowOn{0.9f};
const Vec3 kTailGlow{0.35f};
const Vec3 kBrakeGlowOff{0.16f, 0.01f, 0.01f};
const Vec3 kBrakeGlowOn{0.95f, 0.1f, 0.06f};
const Vec3 kReverseGlowOn{0.9f, 0.9f, 0.85f};
const Vec3 kIndicatorGlowOn{1.0f, 0.52f, 0.06f};
const Vec3 kBrakeLightColour{1.0f, 0.12f, 0.08f};
const Vec3 kReverseLightColour{1.0f, 0.98f, 0.92f};
const Vec3 kIndicatorLightColour{1.0f, 0.55f, 0.12f};
// Tail lamps light the road behind more than the body round them.
const Vec3 kBrakeLightReach{0, -0.3f, -1.5f};
const Vec3 kReverseLightReach{0, -0.45f, -1.8f};
const Vec3 kHeadlightColour{1.0f, 0.95f, 0.8f};
constexpr float kHeadlightRange = 16;
constexpr float kHeadlightIntensity = 1.2f;
constexpr float kHeadlightReach = 5;  // metres ahead of the nose
constexpr float kHeadlightHeight = 0.6f;
// Tail and side lamps light the road and the body just round them.
constexpr float kBrakeLightRange = 2.5f, kBrakeLightIntensity = 0.9f;
constexpr float kReverseLightRange = 3.2f;
constexpr float kReversingIntensity = 0.8f;  // as the controller turns them up
constexpr float kIndicatorLightRange = 1.6f, kIndicatorLightIntensity = 0.8f;
constexpr float kLitLensLift = 0.006f;   // a lit lens stands proud of the unlit one
constexpr float kLitLensGrowth = 0.01f;  // and is a little larger, so that it covers it
constexpr int kLensTextureWidth = 16, kLensTextureHeight = 8;

constexpr int kTyreSides = 14;
constexpr int kHubSides = 16;
constexpr float kHubShare = 0.7f;  // of the wheel's radius
constexpr int kArchSteps = 8;
constexpr float kCorner = 0.12f;  // the rounded-off corners of the body, in silhouette
constexpr float kLift = 0.008f;   // glass and trim stand this far off the surface they sit on
constexpr float kDoorLift = 0.014f;
constexpr float kPillar = 0.06f;  // metres of paint between panes
constexpr float kDoorSwing = 70;  // degrees, wide open
constexpr float kChequerSquare = 0.07f;
constexpr float kBezel = 0.03f;
constexpr float kBedWall = 0.07f;

struct Frame {
    float halfL, halfW, floor, belt, roof, roofRear, roofFront, axleY, archR;
    float frontAxle, rearAxle;
};

Frame FrameOf(const CarShape& s) {
    Frame f;
    f.halfL = s.length / 2;
    f.halfW = s.width / 2;
    f.floor = s.clearance;
    f.belt = s.clearance + s.bodyHeight;
    f.roof = f.belt + s.cabinHeight;
    f.roofRear = s.cabinRear + s.rearRake;
    f.roofFront = s.cabinFront - s.frontRake;
    f.axleY = s.wheelRadius;
    f.archR = s.wheelRadius + s.archGap;
    f.frontAxle = s.wheelbase / 2;
    f.rearAxle = -s.wheelbase / 2;
    return f;
}

/// Where an arch meets the underside: the half-width of its opening and its starting angle.
float ArchStartAngle(const Frame& f) {
    return std::asin((f.floor - f.axleY) / f.archR);
}
float ArchHalfOpening(const Frame& f) {
    return std::sqrt(f.archR * f.archR - (f.floor - f.axleY) * (f.floor - f.axleY));
}

/// The lower body in silhouette, with the arches cut up into it; `archEdges` gets the edges
/// that line the arches.
std::vector<Vec2> LowerOutline(const CarShape& s, const Frame& f, std::vector<int>& archEdges) {
    std::vector<Vec2> p;
    p.emplace_back(-f.halfL + kCorner, f.floor);
    p.emplace_back(-f.halfL, f.floor + kCorner);
    if (s.bedDepth > 0) {
        // The body steps down behind the cab; the bed's walls and tailgate stand on the step.
        float bedFloor = f.belt - s.bedDepth, cabBack = s.cabinRear - kBedWall;
        p.emplace_back(-f.halfL, bedFloor);
        p.emplace_back(cabBack, bedFloor);
        p.emplace_back(cabBack, f.belt);
    } else {
        p.emplace_back(-f.halfL, f.belt - s.tailDrop - kCorner / 2);
        p.emplace_back(-f.halfL + kCorner, f.belt - s.tailDrop);
    }
    if (s.cabinRear > -f.halfL + 2 * kCorner) p.emplace_back(s.cabinRear, f.belt);
    if (s.cabinFront < f.halfL - 2 * kCorner) p.emplace_back(s.cabinFront, f.belt);
    p.emplace_back(f.halfL - kCorner, f.belt - s.bonnetDrop);
    p.emplace_back(f.halfL, f.belt - s.bonnetDrop - kCorner);
    p.emplace_back(f.halfL, f.floor + kCorner);
    p.emplace_back(f.halfL - kCorner, f.floor);
    float start = ArchStartAngle(f);
    for (float axle : {f.frontAxle, f.rearAxle}) {
        for (int i = 0; i <= kArchSteps; ++i) {
            float a = glm::mix(start, engine::kPi - start, float(i) / kArchSteps);
            if (i < kArchSteps) archEdges.push_back(int(p.size()));
            p.emplace_back(axle + f.archR * std::cos(a), f.axleY + f.archR * std::sin(a));
        }
    }
    return p;
}

/// The outward normal of a face from three of its corners, turned to the side of `hint`.
Vec3 NormalOf(Vec3 a, Vec3 b, Vec3 c, Vec3 hint) {
    Vec3 n = glm::normalize(glm::cross(b - a, c - a));
    return glm::dot(n, hint) < 0 ? -n : n;
}

/// A band of squares, two rows, alternating dark and the paint's white, at height `y` on the
/// side `side` between z0 and z1.
void Chequer(MeshBuilder& b, float x, float side, float z0, float z1, float y) {
    int count = int((z1 - z0) / kChequerSquare);
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < count; ++i) {
            if ((i + row) % 2) continue;
            float za = z0 + float(i) * kChequerSquare, zb = za + kChequerSquare;
            float ya = y + float(row) * kChequerSquare, yb = ya + kChequerSquare;
            b.color = kChequerDark;
            Face(b, {x, ya, za}, {x, yb, za}, {x, yb, zb}, {x, ya, zb}, {side, 0, 0});
        }
    }
}

struct DoorSpan {
    std::string name;
    float side;    // -1 left, +1 right
    float z0, z1;  // rear and front edges
    float y0, y1;
    bool glass;  // a coach's door is mostly glass
};

std::vector<DoorSpan> DoorSpans(const CarShape& s, const Frame& f) {
    std::vector<DoorSpan> doors;
    float doorBottom = f.floor + 0.06f, doorTop = f.belt - 0.02f;
    if (s.coach) {
        float top = f.belt + s.cabinHeight * 0.8f, width = 1.05f;
        float frontEdge = f.halfL - 0.25f;
        float middle = (f.frontAxle + f.rearAxle) / 2 + width / 2;
        doors.push_back({"DoorFront", 1, frontEdge - width, frontEdge, doorBottom, top, true});
        doors.push_back({"DoorRear", 1, middle - width, middle, doorBottom, top, true});
        return doors;
    }
    float front = std::min(s.cabinFront + 0.12f, f.frontAxle - ArchHalfOpening(f) - 0.04f);
    float rearLimit = std::max(s.cabinRear + 0.1f, f.rearAxle + ArchHalfOpening(f) + 0.04f);
    float split =
        s.doorsPerSide == 2 ? (front + rearLimit) / 2 + 0.08f : glm::mix(rearLimit, front, 0.3f);
    if (s.bedDepth > 0) split = s.cabinRear + 0.1f;
    for (float side : {-1.0f, 1.0f}) {
        const char* sideName = side < 0 ? "Left" : "Right";
        doors.push_back(
            {std::string("DoorFront") + sideName, side, split, front, doorBottom, doorTop, false});
        if (s.doorsPerSide == 2)
            doors.push_back({std::string("DoorRear") + sideName, side, rearLimit, split - 0.03f,
                             doorBottom, doorTop, false});
    }
    return doors;
}

/// Where the lamps of the right-hand side sit, in the vehicle's space; the left's mirror them.
struct LampPlaces {
    float lampY;          // the head lamps' and front indicators' height
    Vec3 tail, tailSize;  // the tail lamp, which is the brake lamp too
    Vec3 reverse, reverseSize;
    Vec3 rearIndicator, frontIndicator, indicatorSize;
};

LampPlaces LampsOf(const CarShape& s, const Frame& f) {
    LampPlaces l;
    float noseTop = f.belt - s.bonnetDrop;
    l.lampY = glm::mix(f.floor, noseTop, s.coach ? 0.45f : 0.68f);
    float tailY = s.coach ? f.belt - 0.3f : f.belt - s.tailDrop - 0.14f;
    float tailH = s.coach ? 0.5f : 0.14f;
    float back = -f.halfL - 0.01f;
    l.tail = {f.halfW - 0.16f, tailY, back};
    l.tailSize = {0.26f, tailH, 0.04f};
    // Inboard of the tail lamp, level with its foot.
    const float big = s.coach ? 1.6f : 1.0f;  // a coach's small lamps are larger
    l.reverseSize = {0.1f * big, 0.09f * big, 0.04f};
    l.reverse = {f.halfW - 0.31f - kBezel - l.reverseSize.x / 2,
                 tailY - tailH / 2 + l.reverseSize.y / 2, back};
    // Under the tail lamp, and at the nose beside the head lamp.
    l.indicatorSize = {0.08f * big, 0.08f * big, 0.04f};
    l.rearIndicator = {f.halfW - 0.08f, tailY - tailH / 2 - kBezel - l.indicatorSize.y / 2 - 0.01f,
                       back};
    l.frontIndicator = {f.halfW - 0.05f, l.lampY, f.halfL + 0.01f};
    return l;
}

Vec3 Mirrored(Vec3 p, float side) {
    return {side * p.x, p.y, p.z};
}

/// The four corners of a side of the glass house: bottom rear, top rear, top front, bottom front.
void HouseSide(const CarShape& s, const Frame& f, float side, Vec3 (&c)[4]) {
    float xb = side * (f.halfW - 0.03f), xt = side * (f.halfW - s.tumblehome);
    c[0] = {xb, f.belt, s.cabinRear};
    c[1] = {xt, f.roof, f.roofRear};
    c[2] = {xt, f.roof, f.roofFront};
    c[3] = {xb, f.belt, s.cabinFront};
}

void BuildGlassHouse(MeshBuilder& paint, MeshBuilder& trim, const CarShape& s, const Frame& f) {
    Vec3 l[4], r[4];
    HouseSide(s, f, -1, l);
    HouseSide(s, f, 1, r);
    // The painted frame: sides, roof, windscreen and rear window faces.
    Vec3 nl = NormalOf(l[0], l[1], l[3], {-1, 0, 0}), nr = NormalOf(r[0], r[1], r[3], {1, 0, 0});
    Face(paint, l[0], l[1], l[2], l[3], nl);
    Face(paint, r[0], r[1], r[2], r[3], nr);
    Face(paint, l[1], l[2], r[2], r[1], {0, 1, 0});
    Vec3 front[4] = {l[3], l[2], r[2], r[3]}, rear[4] = {l[0], l[1], r[1], r[0]};
    Vec3 nf = NormalOf(l[3], l[2], r[3], {0, 0, 1}), nb = NormalOf(l[0], l[1], r[0], {0, 0, -1});
    Face(paint, front[0], front[1], front[2], front[3], nf);
    Face(paint, rear[0], rear[1], rear[2], rear[3], nb);

    trim.color = kGlass;
    Pane(trim, front, 0.04f, 0.96f, 0.05f, 0.9f, kLift, nf);
    Pane(trim, rear, 0.06f, 0.94f, 0.08f, 0.88f, kLift, nb);
    // Side panes, split by pillars; a coach's run the whole length.
    float sideLength = s.cabinFront - s.cabinRear;
    float gap = kPillar / sideLength;
    for (int i = 0; i < s.sideWindows; ++i) {
        float u0 = float(i) / float(s.sideWindows) + gap / 2;
        float u1 = float(i + 1) / float(s.sideWindows) - gap / 2;
        if (i == 0) u0 = std::max(u0, 0.05f);
        if (i + 1 == s.sideWindows) u1 = std::min(u1, 0.97f);
        Pane(trim, l, u0, u1, 0.1f, 0.86f, kLift, nl);
        Pane(trim, r, u0, u1, 0.1f, 0.86f, kLift, nr);
    }
}

DoorMeshes BuildDoor(const DoorSpan& d, const CarShape& s, const Frame& f) {
    DoorMeshes door;
    door.name = d.name;
    float x = d.side * (f.halfW + kDoorLift);
    door.pivot = {d.side * f.halfW, 0, d.z1};
    MeshBuilder paint, trim;
    engine::Mat4 toPivot = glm::translate(engine::Mat4(1), -door.pivot);
    paint.transform = trim.transform = toPivot;
    Vec3 out{d.side, 0, 0};
    paint.color = kWhite;
    if (d.glass) {
        // A frame of paint round a tall pane.
        Face(paint, {x, d.y0, d.z0}, {x, d.y1, d.z0}, {x, d.y1, d.z1}, {x, d.y0, d.z1}, out);
        trim.color = kGlass;
        Vec3 pane[4] = {{x, d.y0, d.z0}, {x, d.y1, d.z0}, {x, d.y1, d.z1}, {x, d.y0, d.z1}};
        Pane(trim, pane, 0.07f, 0.47f, 0.22f, 0.95f, kLift, out);
        Pane(trim, pane, 0.53f, 0.93f, 0.22f, 0.95f, kLift, out);
        trim.color = kTrimGrey;
        Pane(trim, pane, 0.0f, 1.0f, 0.0f, 0.03f, kLift, out);
    } else {
        Face(paint, {x, d.y0, d.z0}, {x, d.y1, d.z0}, {x, d.y1, d.z1}, {x, d.y0, d.z1}, out);
        // Dark seams round the skin, so the door reads as a door when shut.
        trim.color = kArchDark;
        float seam = 0.012f;
        Vec3 skin[4] = {{x, d.y0, d.z0}, {x, d.y1, d.z0}, {x, d.y1, d.z1}, {x, d.y0, d.z1}};
        float su = seam / (d.z1 - d.z0), sv = seam / (d.y1 - d.y0);
        Pane(trim, skin, 0, su, 0, 1, kLift / 2, out);
        Pane(trim, skin, 1 - su, 1, 0, 1, kLift / 2, out);
        Pane(trim, skin, 0, 1, 0, sv, kLift / 2, out);
        // The handle.
        trim.color = kTrimGrey;
        Pane(trim, skin, 0.08f, 0.24f, 0.78f, 0.84f, kLift, out);
        if (s.chequer) {
            Chequer(trim, x + d.side * kLift, d.side, d.z0 + 0.02f, d.z1 - 0.02f, f.belt - 0.16f);
        }
        // The window, on the glass house side, between the same edges.
        Vec3 side[4];
        HouseSide(s, f, d.side, side);
        Vec3 n = NormalOf(side[0], side[1], side[3], out);
        float len = s.cabinFront - s.cabinRear;
        float u0 = std::max((d.z0 - s.cabinRear) / len + 0.02f, 0.05f);
        float u1 = std::min((d.z1 - s.cabinRear) / len - 0.02f, 0.97f);
        if (u1 > u0) {
            paint.color = kWhite;
            Pane(paint, side, u0 - 0.015f, u1 + 0.015f, 0.0f, 0.9f, kDoorLift, n);
            trim.color = kGlass;
            Pane(trim, side, u0, u1, 0.1f, 0.86f, kDoorLift + kLift, n);
        }
    }
    door.paint = paint.Build();
    door.trim = trim.Build();
    return door;
}

void BuildBodyTrim(MeshBuilder& trim, MeshBuilder& lamps, MeshBuilder& headLamps, const CarShape& s,
                   const Frame& f, const std::vector<DoorSpan>& doors, const engine::Mesh& spare) {
    // Bumpers, a grille and the plate.
    trim.color = kTrimGrey;
    float bumperY = f.floor + 0.14f, bumperH = 0.2f;
    trim.Box({0, bumperY, f.halfL + 0.02f}, {s.width + 0.04f, bumperH, 0.14f});
    trim.Box({0, bumperY, -f.halfL - 0.02f}, {s.width + 0.04f, bumperH, 0.14f});
    float lampY = LampsOf(s, f).lampY;
    trim.color = kArchDark;
    trim.Box({0, lampY, f.halfL + 0.004f}, {s.width * 0.42f, 0.14f, 0.02f});
    trim.color = kPlate;
    trim.Box({0, bumperY + bumperH / 2 + 0.09f, -f.halfL - 0.004f}, {0.5f, 0.13f, 0.02f});

    // Arch lips.
    float start = glm::degrees(ArchStartAngle(f));
    trim.color = kArchDark;
    for (float axle : {f.frontAxle, f.rearAxle})
        for (float side : {-1.0f, 1.0f})
            lowpoly::ArcBand(trim, {axle, f.axleY}, f.archR, f.archR + s.archFlare, start,
                             180 - start, kArchSteps, side * (f.halfW + kLift), side);

    // Mirrors at the foot of the windscreen.
    trim.color = kTrimGrey;
    for (float side : {-1.0f, 1.0f}) {
        trim.Box({side * (f.halfW + 0.09f), f.belt + 0.1f, s.cabinFront - 0.1f},
                 {0.16f, 0.12f, 0.08f});
    }

    if (s.roofSign) {
        float z = (f.roofRear + f.roofFront) / 2;
        trim.color = kSignYellow;
        trim.Box({0, f.roof + 0.1f, z}, {0.66f, 0.18f, 0.26f});
        for (float end : {-1.0f, 1.0f}) {
            // A chequer on each face of the sign.
            for (int i = 0; i < 8; ++i) {
                for (int row = 0; row < 2; ++row) {
                    if ((i + row) % 2) continue;
                    float x0 = -0.3f + float(i) * 0.075f, y0 = f.roof + 0.1f + float(row) * 0.06f;
                    float zz = z + end * (0.13f + kLift);
                    trim.color = kChequerDark;
                    Face(trim, {x0, y0, zz}, {x0, y0 + 0.06f, zz}, {x0 + 0.075f, y0 + 0.06f, zz},
                         {x0 + 0.075f, y0, zz}, {0, 0, end});
                }
            }
        }
    }
    if (s.roofRails) {
        trim.color = kTrimGrey;
        for (float side : {-1.0f, 1.0f})
            trim.Box({side * (f.halfW - s.tumblehome - 0.06f), f.roof + 0.05f,
                      (f.roofRear + f.roofFront) / 2},
                     {0.05f, 0.06f, (f.roofFront - f.roofRear) * 0.9f});
    }
    if (s.bedDepth > 0) {
        // The load bed: a dark floor on the step, inside the walls.
        trim.color = kArchDark;
        float z0 = -f.halfL + kBedWall, z1 = s.cabinRear - kBedWall, x = f.halfW - kBedWall;
        float y = f.belt - s.bedDepth + kLift;
        Face(trim, {-x, y, z0}, {-x, y, z1}, {x, y, z1}, {x, y, z0}, {0, 1, 0});
    }
    if (s.spareWheel) {
        // On the tailgate, lying about z.
        engine::Mat4 where = glm::translate(engine::Mat4(1), {0, (f.floor + f.belt) / 2 + 0.1f,
                                                              -f.halfL - s.wheelWidth / 2}) *
                             glm::mat4_cast(engine::AngleAxis(90, engine::kUp));
        trim.Merge(spare, where);
    }
    if (s.chequer) {
        // The band along the sides, where no door covers it.
        for (float side : {-1.0f, 1.0f}) {
            std::vector<std::pair<float, float>> open{{-f.halfL + 0.15f, f.halfL - 0.3f}};
            for (const DoorSpan& d : doors) {
                if (d.side != side) continue;
                std::vector<std::pair<float, float>> next;
                for (auto [a, b] : open) {
                    if (d.z0 > a) next.emplace_back(a, std::min(b, d.z0));
                    if (d.z1 < b) next.emplace_back(std::max(a, d.z1), b);
                }
                open = next;
            }
            for (auto [a, b] : open)
                if (b - a > kChequerSquare)
                    Chequer(trim, side * (f.halfW + kLift), side, a, b, f.belt - 0.16f);
        }
    }

    // Lamps: head lamps and indicators at the nose; at the tail, the brake lamps (a mesh of
    // their own), the reversing lamps and the indicators, each in a dark bezel so that it
    // stands out from any paint, red included.
    LampPlaces l = LampsOf(s, f);
    for (float side : {-1.0f, 1.0f}) {
        headLamps.color = kHeadlamp;
        headLamps.Box({side * (f.halfW - 0.24f), lampY, f.halfL + 0.01f}, {0.34f, 0.13f, 0.04f});
        lamps.color = kIndicator;
        lamps.Box(Mirrored(l.frontIndicator, side), l.indicatorSize);
        lamps.Box(Mirrored(l.rearIndicator, side), l.indicatorSize);
        lamps.color = kReverseLens;
        lamps.Box(Mirrored(l.reverse, side) + Vec3(0, 0, 0.002f), l.reverseSize);
        trim.color = kArchDark;
        for (auto [at, size] : {std::pair{l.tail, l.tailSize}, std::pair{l.reverse, l.reverseSize},
                                std::pair{l.rearIndicator, l.indicatorSize}})
            trim.Box(Mirrored(at, side) + Vec3(0, 0, 0.005f),
                     {size.x + 2 * kBezel, size.y + 2 * kBezel, 0.03f});
        trim.Box({side * (f.halfW - 0.24f), lampY, f.halfL + 0.005f},
                 {0.34f + 2 * kBezel, 0.13f + 2 * kBezel, 0.03f});
    }
    if (s.coach) {
        // A light band under the windows and a dark skirt between the arches, so the long sides
        // do not read as one slab.
        for (float side : {-1.0f, 1.0f}) {
            float x = side * (f.halfW + kLift);
            trim.color = kCoachBand;
            Face(trim, {x, f.belt - 0.2f, -f.halfL + 0.05f}, {x, f.belt - 0.08f, -f.halfL + 0.05f},
                 {x, f.belt - 0.08f, f.halfL - 0.05f}, {x, f.belt - 0.2f, f.halfL - 0.05f},
                 {side, 0, 0});
        }
        // The destination board over the windscreen.
        lamps.color = kDestination;
        lamps.Box({0, f.roof - 0.16f, s.cabinFront + 0.02f - s.frontRake},
                  {s.width * 0.6f, 0.2f, 0.04f});
    }
}

}  // namespace

std::vector<DoorOpening> DoorOpenings(const CarShape& s) {
    std::vector<DoorOpening> openings;
    for (const DoorSpan& d : DoorSpans(s, FrameOf(s)))
        openings.push_back({d.name, {d.side * s.width / 2, 0, d.z1}, d.z1 - d.z0});
    return openings;
}

CarMeshes BuildCarMeshes(const CarShape& s) {
    Frame f = FrameOf(s);
    CarMeshes meshes;
    MeshBuilder paint, trim, lamps, headLamps;
    paint.color = kWhite;
    std::vector<int> archEdges;
    lowpoly::Silhouette(paint, LowerOutline(s, f, archEdges), -f.halfW, f.halfW, archEdges,
                        kArchDark);
    if (s.bedDepth > 0) {
        // The bed's walls and tailgate, on the step in the body.
        float bedFloor = f.belt - s.bedDepth, z0 = -f.halfL, z1 = s.cabinRear - kBedWall;
        float height = f.belt - bedFloor, y = (f.belt + bedFloor) / 2;
        for (float side : {-1.0f, 1.0f})
            paint.Box({side * (f.halfW - kBedWall / 2), y, (z0 + z1) / 2},
                      {kBedWall, height, z1 - z0});
        paint.Box({0, y, z0 + kBedWall / 2}, {s.width - 2 * kBedWall, height, kBedWall});
        // Humps over the rear wheels, which reach up into the bed.
        float archTop = f.axleY + f.archR + s.archFlare;
        if (archTop > bedFloor) {
            float humpWidth = f.halfW - kBedWall - (s.track / 2 - s.wheelWidth / 2 - 0.05f);
            for (float side : {-1.0f, 1.0f})
                paint.Box({side * (f.halfW - kBedWall - humpWidth / 2), (bedFloor + archTop) / 2,
                           f.rearAxle},
                          {humpWidth, archTop - bedFloor, 2 * (f.archR + s.archFlare)});
        }
    }
    BuildGlassHouse(paint, trim, s, f);
    MeshBuilder tyre;
    // Built upright about y, then laid on its side about x.
    tyre.transform = glm::mat4_cast(engine::AngleAxis(90, engine::kForward));
    tyre.color = kRubber;
    tyre.Cylinder({0, -s.wheelWidth / 2, 0}, s.wheelRadius, s.wheelWidth, kTyreSides);
    tyre.color = kTrimGrey;
    tyre.Cylinder({0, -s.wheelWidth / 2 - 0.004f, 0}, s.wheelRadius * kHubShare * 1.08f,
                  s.wheelWidth + 0.008f, kTyreSides);
    meshes.tyre = tyre.Build();

    std::vector<DoorSpan> doors = DoorSpans(s, f);
    BuildBodyTrim(trim, lamps, headLamps, s, f, doors, *meshes.tyre);
    MeshBuilder brake;  // white: the lamp's texture is its colour
    LampPlaces places = LampsOf(s, f);
    for (float side : {-1.0f, 1.0f}) brake.Box(Mirrored(places.tail, side), places.tailSize);
    meshes.brakeLamps = brake.Build();
    for (const DoorSpan& d : doors) meshes.doors.push_back(BuildDoor(d, s, f));

    MeshBuilder hub;
    float hubR = s.wheelRadius * kHubShare;
    for (float side : {-1.0f, 1.0f}) {
        float x = side * (s.wheelWidth / 2 + 0.005f);
        for (int i = 0; i < kHubSides; ++i) {
            float a0 = 2 * engine::kPi * float(i) / kHubSides;
            float a1 = 2 * engine::kPi * float(i + 1) / kHubSides;
            Vec3 c{x, 0, 0}, p{x, hubR * std::sin(a0), hubR * std::cos(a0)},
                q{x, hubR * std::sin(a1), hubR * std::cos(a1)};
            auto uv = [&](float a) {
                return Vec2(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
            };
            Vec2 uc{0.5f, 0.5f}, up = uv(a0), uq = uv(a1);
            if (glm::dot(glm::cross(p - c, q - c), Vec3(side, 0, 0)) < 0) {
                std::swap(p, q);
                std::swap(up, uq);
            }
            hub.Triangle(c, p, q, uc, up, uq);
        }
    }

    meshes.paint = paint.Build();
    meshes.trim = trim.Build();
    meshes.lamps = lamps.Build();
    meshes.headLamps = headLamps.Build();
    meshes.hub = hub.Build();
    return meshes;
}

namespace {

/// An empty point below the vehicle's root, for code to find by name.
engine::Object& Point(engine::World& world, engine::Object& car, const std::string& name, Vec3 at,
                      float pitch = 0) {
    engine::Object& point = world.CreateObject(name, &car);
    point.GetTransform().SetLocalPosition(at);
    point.GetTransform().SetLocalEulerAngles({pitch, 0, 0});
    return point;
}

void AddPoints(engine::World& world, engine::Object& car, const CarShape& s) {
    Frame f = FrameOf(s);
    float frontRow = s.coach ? f.halfL - 1.0f : s.cabinFront - 0.85f;
    float seatY = s.coach ? f.belt + 0.05f : f.floor + 0.3f;
    float driverX = -f.halfW * 0.42f;
    // A coach driver sits high over the road.
    float driverY = s.coach ? f.belt + 0.15f : seatY;
    Point(world, car, "DriverSeat", {driverX, driverY, frontRow});
    Point(world, car, "CameraNear", {driverX, driverY + 0.75f, frontRow});

    std::vector<Vec3> seats;
    if (s.coach) {
        constexpr float kRowPitch = 0.85f;
        float rearDoor = (f.frontAxle + f.rearAxle) / 2;
        for (float z = frontRow - 1.4f; z > -f.halfL + 0.6f; z -= kRowPitch) {
            if (std::abs(z - rearDoor) < 0.7f) continue;  // the rear door's standing space
            for (float x : {-0.85f, -0.4f, 0.4f, 0.85f})
                seats.emplace_back(x * f.halfW / 1.25f, seatY, z);
        }
    } else {
        seats.emplace_back(-driverX, seatY, frontRow);
        float rearRow = frontRow - 0.85f;
        if (s.bedDepth <= 0 && rearRow > s.cabinRear + 0.2f) {
            seats.emplace_back(driverX, seatY, rearRow);
            seats.emplace_back(-driverX, seatY, rearRow);
        }
    }
    for (size_t i = 0; i < seats.size(); ++i)
        Point(world, car, "Seat" + std::to_string(i + 1), seats[i]);

    float chaseBack = s.coach ? 8.0f : 5.0f, chaseUp = s.coach ? 2.0f : 1.4f;
    float chaseZ = -f.halfL - chaseBack, chaseY = f.roof + chaseUp;
    float pitch = glm::degrees(std::atan2(chaseY - f.belt, f.halfL - chaseZ));
    Point(world, car, "CameraChase", {0, chaseY, chaseZ}, pitch);
    Point(world, car, "CameraTop", {0, f.roof + (s.coach ? 14.0f : 9.0f), -2}, 70);
    Point(world, car, "FrontSensor", {0, (f.floor + f.belt) / 2, f.halfL + 0.1f});
}

engine::Light& AddLampLight(engine::Object& on, Vec3 color, float intensity, float range) {
    auto& light = on.Add<engine::Light>();
    light.type = engine::Light::Type::Lamp;
    light.color = color;
    light.intensity = intensity;
    light.range = range;
    light.shadows = false;
    return light;
}

/// How one of the switched lamps looks and lights.
struct LampLook {
    Vec4 lens;
    Vec3 glow;  // of the lit lens
    Vec3 light;
    float intensity, range;
    Vec3 reach;  // from the lens to where the light stands: a tail lamp lights the road behind
};

/// A switched lamp below the vehicle's root: the light it throws, and below it the lit "Lens"
/// (a box for each of `lenses`, relative to `at`), so that switching the lamp's object switches
/// both.
engine::Light& LitLamp(engine::World& world, engine::Object& car, const std::string& name, Vec3 at,
                       const std::vector<Vec3>& lenses, Vec3 lensSize, const LampLook& look) {
    engine::Object& lamp = world.CreateObject(name, &car);
    Vec3 proud{0, 0, at.z < 0 ? -kLitLensLift : kLitLensLift};
    lamp.GetTransform().SetLocalPosition(at + proud + look.reach);
    MeshBuilder lens;
    lens.color = kWhite;
    for (Vec3 offset : lenses)
        lens.Box(offset - look.reach, lensSize + Vec3(kLitLensGrowth, kLitLensGrowth, 0));
    AddMesh(world.CreateObject("Lens", &lamp), lens.Build(), PlainMaterial(look.lens, look.glow))
        .castShadows = false;
    return AddLampLight(lamp, look.light, look.intensity, look.range);
}

/// The tail of the vehicle: the brake-lamp mesh whose texture the controller switches, and for
/// each side a brake lamp, a reversing lamp and an indicator that lights both its lenses.
void AddTailAndIndicatorLamps(engine::World& world, engine::Object& car, engine::Object& body,
                              const CarMeshes& meshes, const CarShape& s, const Frame& f) {
    auto tail = PlainMaterial(kWhite, kBrakeGlowOff);
    tail->texture = BrakeLampTexture(false);
    AddMesh(world.CreateObject("BrakeLamps", &body), meshes.brakeLamps, tail);
    const LampLook brake{kTailLamp,        kBrakeGlowOn,    kBrakeLightColour, kBrakeLightIntensity,
                         kBrakeLightRange, kBrakeLightReach};
    const LampLook reversing{kReverseLens,       kReverseGlowOn,    kReverseLightColour, 0,
                             kReverseLightRange, kReverseLightReach};
    const LampLook indicator{
        kIndicator,           kIndicatorGlowOn, kIndicatorLightColour, kIndicatorLightIntensity,
        kIndicatorLightRange, Vec3(0)};
    LampPlaces l = LampsOf(s, f);
    for (float side : {-1.0f, 1.0f}) {
        std::string sideName = side < 0 ? "Left" : "Right";
        LitLamp(world, car, "BrakeLight" + sideName, Mirrored(l.tail, side), {Vec3(0)}, l.tailSize,
                brake);
        engine::Light& reverse =
            LitLamp(world, car, "ReverseLight" + sideName, Mirrored(l.reverse, side), {Vec3(0)},
                    l.reverseSize, reversing);
        // Its glass glows as brightly as the controller turns the light up.
        auto& glow = reverse.GetObject().Child("Lens")->Add<LampGlow>();
        glow.light = &reverse;
        glow.glow = kReverseGlowOn;
        glow.fullIntensity = kReversingIntensity;
        Vec3 rear = Mirrored(l.rearIndicator, side), front = Mirrored(l.frontIndicator, side);
        // The front lens stands proud forwards, as the lamp's own place does backwards.
        Vec3 toFront = front - rear + Vec3(0, 0, 2 * kLitLensLift);
        LitLamp(world, car, "Indicator" + sideName, rear, {Vec3(0), toFront}, l.indicatorSize,
                indicator);
    }
}

}  // namespace

engine::Object& BuildCar(engine::World& world, const std::string& name, const CarShape& shape,
                         Vec4 paintColor, const engine::VehicleTuning& tuningIn, int wheelDesign) {
    engine::VehicleTuning tuning = tuningIn;
    tuning.wheelRadius = shape.wheelRadius;
    CarMeshes meshes = BuildCarMeshes(shape);
    Frame f = FrameOf(shape);
    engine::Object& car = world.CreateObject(name);
    car.AddTag("Player");
    car.AddTag("Player2");
    car.Add<engine::RigidBody>();

    engine::Object& body = world.CreateObject("Truck Body", &car);
    auto& box = body.Add<engine::BoxCollider>();
    box.center = {0, (f.floor + f.roof) / 2, 0};
    box.size = {shape.width, f.roof - f.floor, shape.length};

    auto paint = PlainMaterial(paintColor);
    AddMesh(body, meshes.paint, paint);
    AddMesh(world.CreateObject("Trim", &body), meshes.trim, PlainMaterial(kWhite));
    AddMesh(world.CreateObject("Lamps", &body), meshes.lamps, PlainMaterial(kWhite, kTailGlow));
    AddMesh(world.CreateObject("HeadLamps", &body), meshes.headLamps,
            PlainMaterial(kWhite, kHeadlampGlowOff));
    AddTailAndIndicatorLamps(world, car, body, meshes, shape, f);
    auto trimMaterial = PlainMaterial(kWhite);
    for (const DoorMeshes& door : meshes.doors) {
        engine::Object& pivot = world.CreateObject(door.name, &body);
        pivot.GetTransform().SetLocalPosition(door.pivot);
        AddMesh(pivot, door.paint, paint);
        AddMesh(world.CreateObject("Trim", &pivot), door.trim, trimMaterial);
    }

    engine::Object& lights = world.CreateObject("Headlights", &car);
    for (float side : {-1.0f, 1.0f}) {
        engine::Object& lamp =
            world.CreateObject(side < 0 ? "HeadlightLeft" : "HeadlightRight", &lights);
        // Well ahead of the nose: the lamp lights all round, and the road is what it should light.
        lamp.GetTransform().SetLocalPosition(
            {side * (f.halfW - 0.3f), kHeadlightHeight, f.halfL + kHeadlightReach});
        AddLampLight(lamp, kHeadlightColour, kHeadlightIntensity, kHeadlightRange);
    }
    lights.SetActive(false);

    auto& controller = car.Add<engine::VehicleController>();
    controller.tuning = tuning;
    engine::Object& wheels = world.CreateObject("Wheels", &car);
    float axleHeight = shape.wheelRadius + tuning.suspensionDistance * (1 - tuning.targetPosition);
    auto tyreMaterial = PlainMaterial(kWhite);
    auto hubMaterial = WheelMaterial(wheelDesign);
    auto wheelAt = [&](const char* wheelName, float x, float z) {
        engine::Object& w = world.CreateObject(wheelName, &car);
        w.GetTransform().SetLocalPosition({x, axleHeight, z});
        auto& collider = w.Add<engine::WheelCollider>();
        engine::Object& visual = world.CreateObject(std::string(wheelName) + " Visual", &wheels);
        AddMesh(visual, meshes.tyre, tyreMaterial);
        AddMesh(world.CreateObject("Hub", &visual), meshes.hub, hubMaterial);
        return std::pair<engine::WheelCollider*, engine::Object*>(&collider, &visual);
    };
    float x = shape.track / 2, z = shape.wheelbase / 2;
    auto fl = wheelAt("FL", -x, z), fr = wheelAt("FR", x, z);
    auto rl = wheelAt("RL", -x, -z), rr = wheelAt("RR", x, -z);
    controller.axles.push_back({fl.first, fr.first, fl.second, fr.second, true, false, false});
    controller.axles.push_back({rl.first, rr.first, rl.second, rr.second, false, true, true});

    AddPoints(world, car, shape);

    auto& engineSound = car.Add<engine::AudioSource>();
    engineSound.clip = Sounds::Get("engine");
    engineSound.loop = true;
    engineSound.playOnCreate = true;
    engine::Object& sounds = world.CreateObject("Audio", &car);
    auto& skidSound = world.CreateObject("Skid", &sounds).Add<engine::AudioSource>();
    skidSound.clip = Sounds::Get("skid");
    skidSound.loop = true;
    skidSound.volume = 0;
    skidSound.playOnCreate = true;
    auto& audio = car.Add<engine::VehicleAudio>();
    audio.engineSound = &engineSound;
    audio.skidSound = &skidSound;
    return car;
}

std::shared_ptr<engine::Texture> BrakeLampTexture(bool lit) {
    // A red lens with lighter ribs across it; the lit one bright, the other dim.
    auto make = [](engine::Vec3 base, engine::Vec3 rib) {
        auto image = std::make_shared<engine::Image>();
        image->width = kLensTextureWidth;
        image->height = kLensTextureHeight;
        image->rgba.reserve(size_t(kLensTextureWidth) * kLensTextureHeight * 4);
        for (int y = 0; y < kLensTextureHeight; ++y) {
            for (int x = 0; x < kLensTextureWidth; ++x) {
                Vec3 c = (y % 3 == 1) ? rib : base;
                for (float channel : {c.x, c.y, c.z}) image->rgba.push_back(uint8_t(channel * 255));
                image->rgba.push_back(255);
            }
        }
        auto texture = std::make_shared<engine::Texture>();
        texture->image = std::move(image);
        return texture;
    };
    static const auto on = make({1.0f, 0.16f, 0.12f}, {1.0f, 0.42f, 0.34f});
    static const auto off = make({0.42f, 0.03f, 0.03f}, {0.55f, 0.08f, 0.07f});
    return lit ? on : off;
}

void SetHeadlights(engine::Object& vehicle, bool on) {
    if (engine::Object* lights = vehicle.Child("Headlights")) lights->SetActive(on);
    if (engine::Object* glass = vehicle.FindInChildren("HeadLamps"))
        if (auto* renderer = glass->Get<engine::MeshRenderer>())
            renderer->material->secondColor = on ? kHeadlampGlowOn : kHeadlampGlowOff;
}

void SetDoorOpen(engine::Object& vehicle, std::string_view name, float amount) {
    engine::Object* door = vehicle.FindInChildren(name);
    if (!door) return;
    // A door on the right swings its rear edge out with a negative yaw, one on the left with a
    // positive one.
    float side = door->GetTransform().LocalPosition().x > 0 ? 1.0f : -1.0f;
    door->GetTransform().SetLocalEulerAngles({0, -side * kDoorSwing * engine::Clamp01(amount), 0});
}

void SetWheelDesign(engine::Object& vehicle, int design) {
    engine::Object* wheels = vehicle.Child("Wheels");
    if (!wheels) return;
    for (engine::Object* visual : wheels->Children())
        if (engine::Object* hub = visual->Child("Hub"))
            if (auto* renderer = hub->Get<engine::MeshRenderer>())
                renderer->material = WheelMaterial(design);
}

void RestWheels(engine::Object& vehicle) {
    auto* controller = vehicle.Get<engine::VehicleController>();
    if (!controller) return;
    for (const auto& axle : controller->axles) {
        const std::pair<engine::WheelCollider*, engine::Object*> sides[] = {
            {axle.left.Get(), axle.leftVisual.Get()}, {axle.right.Get(), axle.rightVisual.Get()}};
        for (auto [wheel, visual] : sides) {
            if (!wheel || !visual) continue;
            // At rest the spring holds the wheel at its target point along the travel.
            float drop = wheel->suspensionDistance * (1 - wheel->targetPosition);
            const engine::Transform& mount = wheel->GetObject().GetTransform();
            visual->GetTransform().SetPositionAndRotation(mount.Position() - mount.Up() * drop,
                                                          mount.Rotation());
        }
    }
}

}  // namespace content
