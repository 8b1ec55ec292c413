#pragma once
/// The intro flight of a level: while the intro camera flies along the level's camera path, the
/// main camera and the HUD are off; the flight ends when the path does or at the first frame
/// with the screen touched, and hands the picture back to the main camera and its chase camera.
///
/// Sits on the intro camera beside its CameraPathAnimator. Content may set handOver: objects of
/// the level, off until the flight ends, that are for the player's eyes (the start chevrons,
/// whose seconds count from then).

#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class CameraPathAnimator;
}

class LevelCameraControl : public engine::Behaviour {
public:
    engine::Ref<engine::CameraPathAnimator> animator;
    engine::Ref<engine::Object> hud;  // the object tagged "Hud", off during the flight
    std::vector<engine::Ref<engine::Object>> handOver;
    bool isAnimationEnded = false;

    /// Ends the flight as a touch does; only the first call acts.
    void EndAnimation();
    /// Ends the running intro flight, if there is one, as a touch would; true if one ran.
    static bool SkipIntro();

private:
    void OnStart() override;
    void OnFrame() override;
};
