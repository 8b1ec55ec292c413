/*
 * Keeps yaw and pitch as plain angles and rebuilds the rotation from them each frame, then moves
 * along the axes that result. The order matters: the step uses the direction the camera has just
 * been turned to.
 */
#include "driving/cameras/ExtendedFlycam.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Time.h"

void ExtendedFlycam::OnStart() {
    if (engine::Input::Exists()) engine::Input::Instance().LockCursor(true);
}

void ExtendedFlycam::OnFrame() {
    if (!engine::Input::Exists()) return;
    const engine::Input& input = engine::Input::Instance();
    const float dt = engine::Time::DeltaTime();

    const engine::Vec2 mouse = input.MouseMotion() * kMouseUnitsPerPixel;
    rotationX += mouse.x * cameraSensitivity * dt;
    // Pitch stops at straight up and straight down so the view cannot tip over backwards; yaw is
    // left unbounded.
    rotationY = std::clamp(rotationY + mouse.y * cameraSensitivity * dt, -90.0f, 90.0f);
    engine::Transform& me = GetTransform();
    // Up positive: a turn about the left axis raises the view.
    me.SetLocalRotation(engine::AngleAxis(rotationX, engine::kUp) *
                        engine::AngleAxis(rotationY, -engine::kRight));

    float speed = normalMoveSpeed;
    // Shift wins if both are held. With the defaults, 10 becomes 30 with shift and 2.5 with
    // control; climbing keeps its own speed.
    if (input.Key("Left Shift") || input.Key("Right Shift"))
        speed *= fastMoveFactor;
    else if (input.Key("Left Ctrl") || input.Key("Right Ctrl"))
        speed *= slowMoveFactor;
    engine::Vec3 step = me.Forward() * (speed * input.AxisRaw("Vertical")) +
                        me.Right() * (speed * input.AxisRaw("Horizontal"));
    if (input.Key("Q")) step += me.Up() * climbSpeed;
    if (input.Key("E")) step -= me.Up() * climbSpeed;
    me.SetPosition(me.Position() + step * dt);

    if (input.KeyDown("End")) engine::Input::Instance().LockCursor(!input.CursorLocked());
}
