// One scripted drive on the test track, with the game's own car and scene: it settles,
// accelerates, turns right for positive steering, climbs the 15 % grade, brakes, holds on the
// handbrake and reverses; and a picture of it has lit, shadowed geometry with sharp text.

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "content/scenes/Scenes.h"
#include "content/worlds/TestTrack.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/VehicleController.h"
#include "engine/render/Display.h"
#include "engine/render/OffscreenSupport.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Vec3;

// Handles to the car of one loaded scene, plus its position after every frame stepped through
// Frames. HoldLine steps through Frames too, so the path covers the whole script and two drives
// can be compared frame by frame.
struct Drive {
    engine::Object* car = nullptr;
    engine::VehicleController* controller = nullptr;
    engine::RigidBody* body = nullptr;
    std::vector<Vec3> path;

    Vec3 Position() const { return car->GetTransform().Position(); }
    float Heading() const { return car->GetTransform().EulerAngles().y; }
    float Speed() const { return glm::length(body->Velocity()); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::World::Get().Step();
            path.push_back(Position());
        }
    }
    /// Steers back onto the centre line, heading along +z, while the pedals are as set.
    void HoldLine(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Position and heading errors are weighed against each other. At x = 2 and heading 0
            // the steering is -0.5, to the left; once the heading reaches -12.5 degrees the terms
            // cancel, and the car returns to the line at that angle instead of swinging across it.
            float yawError = engine::DeltaAngle(0, Heading());
            controller->steering =
                std::clamp(-0.25f * Position().x - 0.04f * yawError, -1.0f, 1.0f);
            Frames(1);
        }
    }
};

class TestTrack : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().AddSystem(&physics);
        content::RegisterAll();
    }
    // A fault counted by the world fails the test even when every expectation in its body held.
    void TearDown() override { EXPECT_EQ(engine::World::Get().Faults(), 0); }
    Drive Load() {
        engine::World::Get().LoadScene(content::kTestTrackScene);
        // The car is looked up only after one step of the freshly loaded scene. This step is not
        // part of the recorded path.
        engine::World::Get().Step();
        Drive d;
        d.car = engine::World::Get().Find("TestCar");
        d.controller = d.car->Get<engine::VehicleController>();
        d.body = d.car->Get<engine::RigidBody>();
        return d;
    }
    engine::Physics physics;
};

// Drives one fixed sequence of manoeuvres, each starting from the state the last one left. With
// check false the same commands are given without the expectations, so both runs remain
// comparable. The loops that wait for a position also have a frame limit, so a stuck car ends in a
// failed expectation and not in an endless test.
void Script(Drive& d, bool check) {
    // Settle on its wheels.
    d.Frames(120);
    // Later heights are compared with this one, because the car's origin need not lie at ground
    // level.
    Vec3 rest = d.Position();
    if (check) {
        EXPECT_LT(d.Speed(), 0.05f) << "still moving after settling";
    }

    // Turn right for positive steering, from a roll.
    d.controller->throttle = 1;
    d.HoldLine(90);
    // Taken after the car is rolling and held on the line, so the change measured over the next 30
    // frames comes from the steering set below.
    float before = d.Heading();
    d.controller->steering = 0.5f;
    d.Frames(30);
    if (check) {
        EXPECT_GT(engine::DeltaAngle(before, d.Heading()), 3)
            << "positive steering must turn right";
    }

    // Accelerate along the straight and up the climb.
    const float plateauStart = content::kTestTrackRampStart + content::kTestTrackRampLength;
    // Runs until 5 metres past the top of the ramp, or for 900 frames at most. HoldLine(1) steers
    // anew each frame, which also brings the car back from the turn just made.
    for (int frame = 0; frame < 60 * 15 && d.Position().z < plateauStart + 5; ++frame)
        d.HoldLine(1);
    if (check) {
        EXPECT_GT(d.Position().z,
                  rest.z + content::kTestTrackRampStart + content::kTestTrackRampLength)
            << "did not reach the plateau";
        EXPECT_GT(d.Position().y,
                  rest.y + content::kTestTrackRampLength * content::kTestTrackGrade - 0.5f)
            << "did not climb the 15 % grade";
    }

    // Brake to a stop.
    d.controller->throttle = 0;
    d.controller->brake = 1;
    d.HoldLine(60 * 4);
    if (check) {
        EXPECT_LT(d.Speed(), 0.1f) << "did not stop";
    }

    // Reverse back onto the slope.
    d.controller->brake = 0;
    d.controller->throttle = -1;
    float plateauZ = d.Position().z;
    const float midSlope = content::kTestTrackRampStart + content::kTestTrackRampLength / 2;
    // HoldLine leaves its last correction in the steering, which would otherwise bend the way
    // back.
    d.controller->steering = 0;
    for (int frame = 0; frame < 60 * 10 && d.Position().z > midSlope; ++frame) d.Frames(1);
    if (check) {
        EXPECT_LT(d.Position().z, plateauZ - 10) << "did not reverse";
    }

    // Hold on the handbrake on the slope.
    d.controller->throttle = 0;
    // The foot brake stops the car first. The handbrake then takes over alone and gets 30 frames
    // to take up the load before the position is noted, so the 2 centimetres allowed cover only
    // creep during the 180 frames after that.
    d.controller->brake = 1;
    d.Frames(90);
    d.controller->brake = 0;
    d.controller->handbrake = true;
    d.Frames(30);
    Vec3 held = d.Position();
    d.Frames(180);
    if (check) {
        // Without this, a car that had rolled down to level ground would pass the holding check as
        // well.
        EXPECT_GT(held.y, rest.y + 0.5f) << "not on the slope";
        EXPECT_LT(glm::length(d.Position() - held), 0.02f) << "the handbrake does not hold";
    }
}

TEST_F(TestTrack, ScriptedDriveSettlesTurnsClimbsBrakesHoldsAndReversesAlikeEachTime) {
    Drive first = Load();
    Script(first, true);
    // From here on only the path of the first drive is used, since its object pointers belong to
    // the scene loaded before.
    Drive second = Load();
    Script(second, false);
    ASSERT_EQ(first.path.size(), second.path.size());
    // Positions must be exactly equal, with no tolerance. The length check above comes first
    // because the position-dependent loops could otherwise leave the second path shorter than the
    // first.
    for (size_t i = 0; i < first.path.size(); ++i)
        ASSERT_EQ(first.path[i], second.path[i]) << "the two drives part at frame " << i;
}

TEST_F(TestTrack, PictureShowsLitShadowedGroundAndSharpText) {
    testing_support::Offscreen drawing;
    engine::Renderer& renderer = drawing.renderer;
    engine::Display& display = drawing.display;
    engine::Input input;
    engine::UiSystem ui(input);
    ui.SetScreenSize({float(display.Width()), float(display.Height())});
    engine::World::Get().AddSystem(&input);
    engine::World::Get().AddSystem(&ui);

    Drive d = Load();
    engine::Object& canvas = engine::World::Get().CreateObject("Canvas");
    canvas.Add<engine::Canvas>();
    auto& label = engine::World::Get().CreateObject("Caption", &canvas).Add<engine::Label>();
    label.text = "Test track";
    label.fontSize = 48;
    label.align = engine::TextAlign::Center;
    label.size = {600, 64};
    label.SetAnchor(engine::Anchor::Top);
    label.SetPosition({0, -60});
    d.Frames(60);

    engine::DrawList2D overlay;
    ui.BuildDrawList(overlay);
    renderer.Draw(engine::World::Get(), &overlay);
    engine::Image shot = renderer.Capture();
    engine::SavePng(shot, std::string(VELMONTRA_SHOT_DIR) + "/test-track.png");

    // The caption's white letters stand against the sky with hard edges: full white within two
    // pixels of something far darker.
    auto luma = [&](int x, int y) {
        const uint8_t* p = &shot.rgba[(size_t(y) * shot.width + x) * 4];
        return 0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2];
    };
    // Only the top 120 rows and the middle 400 columns are searched, where the caption is
    // anchored. A pixel of 255 with 190 two pixels to its right counts; one with 210 there does
    // not, as blurred letters fade more slowly.
    int sharpEdges = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = shot.width / 2 - 200; x < shot.width / 2 + 200; ++x)
            if (luma(x, y) > 245 && luma(x + 2, y) < luma(x, y) - 50) ++sharpEdges;
    EXPECT_GT(sharpEdges, 20) << "no sharp text";
    // These figures show that shadow casters and geometry were submitted; they say nothing about
    // how the shading looks.
    EXPECT_GT(renderer.Stats().shadowCasters, 0);
    EXPECT_GT(renderer.Stats().triangles, 1000);
    // Both systems are locals of this test and must leave the world before they are destroyed. The
    // checks after they were added are EXPECTs, which do not return early and skip this.
    engine::World::Get().RemoveSystem(&ui);
    engine::World::Get().RemoveSystem(&input);
}

}  // namespace
