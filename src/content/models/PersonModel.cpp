/*
 * Builds a jointed figure out of coloured boxes and gives it an animator whose clips move the
 * joints by name. BuildPerson takes a PersonLook, such as PassengerLook or InspectorLook makes,
 * and nests the joints so that a turn at the hip carries the knee and shoe along. The clips are
 * made anew for each person and find their joints by the strings BuildPerson names them with, so a
 * name changed in one place must change in the other. The flags in the state table then choose the
 * clip.
 */
#include "content/models/PersonModel.h"

#include <array>
#include <memory>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/tween/Animator.h"

namespace content {
namespace {

using engine::JointTrack;
using engine::MeshBuilder;
using engine::PoseClip;
using engine::Vec3;
using engine::Vec4;

// Proportions of a figure of height 1.0 scale, in metres.
constexpr float kHipHeight = 0.92f;
// The thigh's length also places the knee. Thigh and shin together reach 0.88 down from hips at
// 0.92, so if either changes, kHipHeight must follow or the shoes sink or float.
constexpr float kUpperLeg = 0.44f;
constexpr float kLowerLeg = 0.44f;
// From the torso's pivot to the head's. Neck, head and shoulders move with it, but the chest boxes
// in BuildPerson stand at heights of their own.
constexpr float kTorso = 0.56f;
constexpr float kShoulderX = 0.23f;
constexpr float kHipX = 0.1f;
constexpr float kUpperArm = 0.3f;
constexpr float kLowerArm = 0.3f;
constexpr float kHeadSize = 0.24f;
constexpr float kSeatHipHeight = 0.08f;  // the hips over the seat point while sitting

// PassengerLook walks these tables with fixed strides, so a table's size must share no factor with
// its stride: with six skins, a stride of 3 would only ever reach entries 0 and 3. InspectorLook
// also takes skin 1 by its place.
const std::array<Vec4, 5> kSkins{Vec4{0.96f, 0.82f, 0.7f, 1}, Vec4{0.89f, 0.7f, 0.55f, 1},
                                 Vec4{0.74f, 0.52f, 0.36f, 1}, Vec4{0.55f, 0.37f, 0.24f, 1},
                                 Vec4{0.38f, 0.25f, 0.17f, 1}};
const std::array<Vec4, 7> kTops{Vec4{0.85f, 0.2f, 0.22f, 1}, Vec4{0.2f, 0.45f, 0.8f, 1},
                                Vec4{0.95f, 0.7f, 0.15f, 1}, Vec4{0.25f, 0.6f, 0.35f, 1},
                                Vec4{0.55f, 0.3f, 0.65f, 1}, Vec4{0.92f, 0.92f, 0.9f, 1},
                                Vec4{0.9f, 0.45f, 0.2f, 1}};
const std::array<Vec4, 4> kLegs{Vec4{0.18f, 0.22f, 0.36f, 1}, Vec4{0.22f, 0.22f, 0.24f, 1},
                                Vec4{0.45f, 0.38f, 0.3f, 1}, Vec4{0.12f, 0.12f, 0.14f, 1}};
const std::array<Vec4, 5> kHair{Vec4{0.2f, 0.13f, 0.08f, 1}, Vec4{0.08f, 0.07f, 0.07f, 1},
                                Vec4{0.75f, 0.6f, 0.3f, 1}, Vec4{0.55f, 0.25f, 0.12f, 1},
                                Vec4{0.7f, 0.7f, 0.7f, 1}};
const Vec4 kUniform{0.1f, 0.16f, 0.32f, 1};
const Vec4 kBadge{1.0f, 0.78f, 0.15f, 1};
const Vec4 kBlack{0.08f, 0.08f, 0.09f, 1};
const Vec4 kEye{0.1f, 0.1f, 0.12f, 1};

// One material for every limb of every person, so a change to it shows on all of them. The colours
// come from the meshes.
std::shared_ptr<engine::Material> SharedWhite() {
    static auto material = std::make_shared<engine::Material>();
    return material;
}

/// A joint holding a box that hangs below its pivot, built and named in one go.
engine::Object& Limb(engine::World& world, engine::Object& parent, const std::string& name,
                     Vec3 pivot, const MeshBuilder& mesh) {
    engine::Object& joint = world.CreateObject(name, &parent);
    joint.GetTransform().SetLocalPosition(pivot);
    // A builder without triangles leaves a bare joint, which still carries whatever hangs under
    // it.
    if (mesh.TriangleCount() > 0) {
        auto& renderer = joint.Add<engine::MeshRenderer>();
        renderer.mesh = mesh.Build();
        renderer.material = SharedWhite();
    }
    return joint;
}

// The box runs from the pivot down by `drop`; size.y is not read, so callers pass 0. An
// `endLength` above 0 adds a shoe or a hand at the lower end.
MeshBuilder HangingBox(Vec4 color, Vec3 size, float drop, Vec4 endColor = Vec4(0),
                       float endLength = 0) {
    MeshBuilder b;
    b.color = color;
    b.Box({0, -drop / 2, 0}, {size.x, drop, size.z});
    if (endLength > 0) {
        b.color = endColor;
        // Larger than the limb and set a little low and forward, so that it covers the limb's end.
        // On a shin 0.13 deep the shoe is 0.1625 deep, reaching 0.096 ahead of the pivot's line
        // and 0.066 behind it.
        b.Box({0, -drop + endLength / 2 - 0.01f, 0.015f},
              {size.x * 1.06f, endLength, size.z * 1.25f});
    }
    return b;
}

// The clips, on the joint names above. Rotations are local Euler degrees: a negative x swings a
// hanging limb forward.
PoseClip Idle() {
    // The first and last keys agree, so the clip can repeat without a jump.
    PoseClip c{.length = 3.2f};
    c.joints = {
        {.joint = "Torso", .rotation = {{0, {0, 0, 0}}, {1.6f, {2, 0, 0}}, {3.2f, {0, 0, 0}}}},
        {.joint = "Head", .rotation = {{0, {0, -6, 0}}, {1.6f, {-2, 8, 0}}, {3.2f, {0, -6, 0}}}},
        {.joint = "UpperArmLeft",
         .rotation = {{0, {0, 0, -4}}, {1.6f, {-3, 0, -6}}, {3.2f, {0, 0, -4}}}},
        {.joint = "UpperArmRight",
         .rotation = {{0, {0, 0, 4}}, {1.6f, {-3, 0, 6}}, {3.2f, {0, 0, 4}}}},
    };
    return c;
}

/// How a walk swings: degrees of leg, knee and arm swing, and the seconds of one full stride.
struct Gait {
    // `bob` is how far the hips rise, in metres before the figure's scale.
    float stride, knee, arm, step, bob;
};
constexpr Gait kStroll{28, 40, 26, 1.0f, 0.03f};
// Stepping down and away from a vehicle: quicker and a little bouncier.
constexpr Gait kStepOut{31, 46, 30, 0.88f, 0.04f};

// One stride is two footfalls, and each arm swings against the leg of its own side. The hips stay
// at x and z 0, so the clip itself goes nowhere; the speed stands beside it in the state table.
PoseClip Walk(const Gait& g) {
    const float kStep = g.step;
    PoseClip c{.length = kStep, .ease = engine::Ease::Linear};
    auto swing = [&](const char* joint, float amount) {
        return JointTrack{
            .joint = joint,
            .rotation = {
                {0, {-amount, 0, 0}}, {kStep / 2, {amount, 0, 0}}, {kStep, {-amount, 0, 0}}}};
    };
    // The knee folds while its leg swings through from behind, and straightens to land.
    auto knee = [&](const char* joint, float swingStart) {
        // The left leg starts forward and swings through in the second half, the right in the
        // first. For a stride of 1 s the left knee has keys at 0, 0.5, 0.75 and 1, the right at 0,
        // 0.25, 0.5 and 1.
        JointTrack t{.joint = joint};
        float peak = swingStart + kStep / 4, land = swingStart + kStep / 2;
        // This key and the one at the end fill out the track to the whole clip, and are left out
        // where the swing already has a key at that time.
        if (swingStart > 0) t.rotation.push_back({0, {0, 0, 0}});
        t.rotation.push_back({swingStart, {0, 0, 0}});
        t.rotation.push_back({peak, {g.knee, 0, 0}});
        t.rotation.push_back({land, {0, 0, 0}});
        if (land < kStep) t.rotation.push_back({kStep, {0, 0, 0}});
        return t;
    };
    c.joints = {swing("UpperLegLeft", g.stride), swing("UpperLegRight", -g.stride),
                knee("LowerLegLeft", kStep / 2), knee("LowerLegRight", 0),
                swing("UpperArmLeft", -g.arm),   swing("UpperArmRight", g.arm)};
    // Lowest when the legs are furthest apart and highest as they pass each other, so twice a
    // stride. The keys hold the full hip height, not an offset from it.
    JointTrack hips{.joint = "Hips"};
    hips.position = {{0, {0, kHipHeight, 0}},
                     {kStep / 4, {0, kHipHeight + g.bob, 0}},
                     {kStep / 2, {0, kHipHeight, 0}},
                     {kStep * 3 / 4, {0, kHipHeight + g.bob, 0}},
                     {kStep, {0, kHipHeight, 0}}};
    c.joints.push_back(hips);
    c.joints.push_back(
        {.joint = "LowerArmLeft", .rotation = {{0, {-15, 0, 0}}, {kStep, {-15, 0, 0}}}});
    c.joints.push_back(
        {.joint = "LowerArmRight", .rotation = {{0, {-15, 0, 0}}, {kStep, {-15, 0, 0}}}});
    return c;
}

/// Turns round on the spot in small steps and stays turned, looking back the way it came.
PoseClip TurnRound() {
    // The turn is on Figure, so the root keeps its own heading. The left leg lifts at 0.3 and 0.9
    // s, the right at 0.45 and 1.05 s.
    constexpr float kTurn = 1.2f, kStepSwing = 14;
    PoseClip c{.length = kTurn, .loop = false};
    c.joints = {
        {.joint = "Figure",
         .rotation = {{0, {0, 0, 0}}, {kTurn / 2, {0, 90, 0}}, {kTurn, {0, 180, 0}}}},
        {.joint = "UpperLegLeft",
         .rotation = {{0, {0, 0, 0}},
                      {kTurn / 4, {-kStepSwing, 0, 0}},
                      {kTurn / 2, {0, 0, 0}},
                      {kTurn * 3 / 4, {-kStepSwing, 0, 0}},
                      {kTurn, {0, 0, 0}}}},
        {.joint = "UpperLegRight",
         .rotation = {{0, {0, 0, 0}},
                      {kTurn * 3 / 8, {-kStepSwing, 0, 0}},
                      {kTurn * 5 / 8, {0, 0, 0}},
                      {kTurn * 7 / 8, {-kStepSwing, 0, 0}},
                      {kTurn, {0, 0, 0}}}},
        {.joint = "Head",
         .rotation = {{0, {0, 0, 0}}, {kTurn / 2, {0, 20, 0}}, {kTurn, {-4, 0, 0}}}},
    };
    return c;
}

// Thighs at -88 and shins at +88 cancel out, so the shins hang straight down from the knees.
PoseClip Sit() {
    PoseClip c{.length = 0.5f, .loop = false};
    auto hold = [](const char* joint, Vec3 angles) {
        return JointTrack{.joint = joint, .rotation = {{0, angles}, {0.5f, angles}}};
    };
    c.joints = {hold("UpperLegLeft", {-88, 0, 2}),  hold("UpperLegRight", {-88, 0, -2}),
                hold("LowerLegLeft", {88, 0, 0}),   hold("LowerLegRight", {88, 0, 0}),
                hold("UpperArmLeft", {-30, 0, -4}), hold("UpperArmRight", {-30, 0, 4}),
                hold("LowerArmLeft", {-40, 0, 0}),  hold("LowerArmRight", {-40, 0, 0})};
    // Here the figure's origin is the seat and not the floor: the hips drop from 0.92 to 0.08 and
    // the feet hang below the origin.
    Vec3 seated{0, kSeatHipHeight, -0.05f};
    c.joints.push_back({.joint = "Hips", .position = {{0, seated}, {0.5f, seated}}});
    return c;
}

// The upper arm is held 150 degrees forward and up, while the forearm alone swings from side to
// side.
PoseClip Wave() {
    PoseClip c{.length = 0.9f};
    c.joints = {
        {.joint = "UpperArmRight", .rotation = {{0, {-150, 0, -20}}, {0.9f, {-150, 0, -20}}}},
        {.joint = "LowerArmRight",
         .rotation = {{0, {-20, 0, -25}}, {0.45f, {-20, 0, 25}}, {0.9f, {-20, 0, -25}}}},
        {.joint = "Head", .rotation = {{0, {-4, 0, 0}}, {0.9f, {-4, 0, 0}}}},
    };
    return c;
}

}  // namespace

// The same `n` gives the same look, and looks repeat after 140. `n` must not be negative, as the
// remainder is used as an index. For 3: skin 4, top 3, legs 1, a hat in top colour 5, and height
// 0.97.
PersonLook PassengerLook(int n) {
    auto pick = [n](const auto& table, int stride) {
        return table[size_t((n * stride) % int(table.size()))];
    };
    PersonLook look;
    look.skin = pick(kSkins, 3);
    look.top = pick(kTops, 1);
    look.legs = pick(kLegs, 3);
    look.hair = pick(kHair, 2);
    look.headwear = n % 4 == 3 ? PersonLook::Headwear::Hat : PersonLook::Headwear::Hair;
    // Headwear is drawn in the hair colour, so a hat takes its cloth from the tops.
    if (look.headwear == PersonLook::Headwear::Hat) look.hair = pick(kTops, 4);
    constexpr std::array<float, 4> kHeights{1.0f, 0.94f, 1.05f, 0.97f};
    look.height = kHeights[size_t(n % 4)];
    return look;
}

PersonLook InspectorLook() {
    PersonLook look;
    look.skin = kSkins[1];
    look.top = kUniform;
    look.legs = kUniform;
    look.shoes = kBlack;
    // This colours the cap, as no hair is drawn under it.
    look.hair = kUniform;
    look.headwear = PersonLook::Headwear::Cap;
    look.height = 1.03f;
    look.badge = true;
    return look;
}

engine::Object& BuildPerson(engine::World& world, const PersonLook& look) {
    engine::Object& root = world.CreateObject("Person");
    engine::Object& body = world.CreateObject("Figure", &root);
    // The scale sits on Figure, below the root, so that it sizes the joints and the clips' hip
    // positions alike and leaves the root's transform to the caller.
    body.GetTransform().SetLocalScale(Vec3(look.height));

    engine::Object& hips = Limb(world, body, "Hips", {0, kHipHeight, 0}, [&] {
        MeshBuilder b;
        b.color = look.legs;
        b.Box({0, 0.02f, 0}, {0.34f, 0.16f, 0.2f});
        return b;
    }());
    engine::Object& torso = Limb(world, hips, "Torso", {0, 0.08f, 0}, [&] {
        MeshBuilder b;
        b.color = look.top;
        // Narrower at the waist than at the shoulders.
        b.Box({0, 0.16f, 0}, {0.32f, 0.3f, 0.2f});
        b.Box({0, 0.41f, 0}, {0.42f, 0.22f, 0.23f});
        b.color = look.skin;
        // The neck ends at 0.58, just where the head's box begins.
        b.Box({0, kTorso - 0.02f, 0}, {0.1f, 0.08f, 0.1f});
        if (look.badge) {
            b.color = kBadge;
            b.Box({-0.1f, 0.42f, 0.12f}, {0.06f, 0.07f, 0.02f});
            for (float y : {0.12f, 0.24f, 0.36f}) b.Box({0, y, 0.105f}, {0.03f, 0.03f, 0.02f});
        }
        return b;
    }());
    Limb(world, torso, "Head", {0, kTorso, 0}, [&] {
        MeshBuilder b;
        b.color = look.skin;
        b.Box({0, kHeadSize / 2 + 0.02f, 0}, {kHeadSize * 0.85f, kHeadSize, kHeadSize * 0.9f});
        b.color = kEye;
        for (float x : {-0.045f, 0.045f})
            b.Box({x, kHeadSize * 0.62f, kHeadSize * 0.45f}, {0.03f, 0.035f, 0.01f});
        b.color = look.hair;
        // The top of the head's box, from which all headwear is measured.
        float top = kHeadSize + 0.02f;
        switch (look.headwear) {
            case PersonLook::Headwear::Hair:
                b.Box({0, top - 0.02f, -0.01f}, {kHeadSize * 0.92f, 0.07f, kHeadSize * 0.97f});
                b.Box({0, top - 0.09f, -kHeadSize * 0.42f}, {kHeadSize * 0.92f, 0.14f, 0.05f});
                break;
            case PersonLook::Headwear::Hat:
                b.Box({0, top + 0.01f, 0}, {kHeadSize * 1.35f, 0.025f, kHeadSize * 1.35f});
                b.Box({0, top + 0.07f, 0}, {kHeadSize * 0.85f, 0.11f, kHeadSize * 0.85f});
                break;
            case PersonLook::Headwear::Cap:
                b.Box({0, top + 0.04f, -0.005f}, {kHeadSize * 0.98f, 0.08f, kHeadSize * 1.0f});
                b.color = kBlack;
                b.Box({0, top + 0.005f, kHeadSize * 0.58f}, {kHeadSize * 0.8f, 0.02f, 0.1f});
                b.color = kBadge;
                b.Box({0, top + 0.045f, kHeadSize * 0.51f}, {0.05f, 0.04f, 0.01f});
                break;
        }
        return b;
    }());
    for (float side : {-1.0f, 1.0f}) {
        std::string s = side < 0 ? "Left" : "Right";
        engine::Object& upperArm =
            Limb(world, torso, "UpperArm" + s, {side * kShoulderX, kTorso - 0.06f, 0},
                 HangingBox(look.top, {0.1f, 0, 0.11f}, kUpperArm));
        // The pivot is the elbow, at the upper arm's lower end. The sleeve ends in a hand of the
        // skin's colour.
        Limb(world, upperArm, "LowerArm" + s, {0, -kUpperArm, 0},
             HangingBox(look.top, {0.09f, 0, 0.1f}, kLowerArm, look.skin, 0.09f));
        engine::Object& upperLeg = Limb(world, hips, "UpperLeg" + s, {side * kHipX, 0, 0},
                                        HangingBox(look.legs, {0.14f, 0, 0.15f}, kUpperLeg));
        Limb(world, upperLeg, "LowerLeg" + s, {0, -kUpperLeg, 0},
             HangingBox(look.legs, {0.12f, 0, 0.13f}, kLowerLeg, look.shoes, 0.07f));
    }

    auto& animator = root.Add<engine::Animator>();
    // With IsWalk, IsSecondWalk and IsTurn all set, "turn" wins. IsSit stands before them all, so
    // it must be cleared before a person can walk. The last entry needs no flag and catches the
    // rest.
    animator.states = {
        {.name = "sit", .when = {"IsSit"}, .clip = Sit()},
        // A passenger's walk sets its flags one after another and leaves them set: the later
        // steps of the walk come first.
        {.name = "turn", .when = {"IsTurn"}, .clip = TurnRound()},
        {.name = "stepout",
         .when = {"IsSecondWalk"},
         .clip = Walk(kStepOut),
         .forwardSpeed = kStepOutSpeed},
        {.name = "wave", .when = {"IsWave"}, .clip = Wave()},
        {.name = "idle", .when = {"IsIdle"}, .clip = Idle()},
        {.name = "walk", .when = {"IsWalk"}, .clip = Walk(kStroll), .forwardSpeed = kWalkSpeed},
        {.name = "idle", .clip = Idle()},
    };
    return root;
}

}  // namespace content
