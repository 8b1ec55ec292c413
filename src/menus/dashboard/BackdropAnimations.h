#pragma once
/// Small behaviours that bring the menus' backdrop and widgets to life: a camera that glides
/// for ever through viewpoints over the scenery, the scenery shown only while the main menu is
/// up, a bar that slides in from below, and a button that pulses.
///
/// Fields content sets: EnvCameraAnimation::cameraPositions, EnvHandler::Env,
/// EnvSelection::environment.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

/// Moves its object to the next viewpoint over a minute, and on to the next, round the list.
class EnvCameraAnimation : public engine::Behaviour {
public:
    static constexpr float kLegSeconds = 60;

    std::vector<engine::Vec3> cameraPositions;

    int currrentPosition = 0;  // legs started

    void Animate();

protected:
    void OnStart() override { Animate(); }
};

/// Shows the scenery when the main menu comes up and hides it when the game leaves it; in
/// between it leaves the scenery to others.
class EnvHandler : public engine::Behaviour {
public:
    engine::Ref<engine::Object> Env;

    bool isEnable = false;  // this behaviour has shown Env

protected:
    void OnFrame() override;
};

/// Slides its object up into its place when it starts.
class AnimationBottom : public engine::Behaviour {
public:
    /// Canvas units below its place that it starts from: 0.35 of the canvas's half height.
    static constexpr float kSlide = 126;
    static constexpr float kSeconds = 1.5f;

protected:
    void OnStart() override;
};

/// Pulses its object's size between 0.9 and 1.1, without end.
class AnimationButtons : public engine::Behaviour {
public:
    static constexpr float kSeconds = 2;
    static constexpr float kNextAfter = 2.1f;

    void playFadOutAnim();
    void playFadInAnim();

protected:
    void OnStart() override { playFadOutAnim(); }
};

/// The scenery objects a menu scene may pick from.
class EnvSelection : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Object>> environment;
};
