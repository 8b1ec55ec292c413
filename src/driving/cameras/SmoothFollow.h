#pragma once
/// The main camera of every episode scene: spawns the player's vehicle at the start of a level
/// and publishes it as the game manager's player, follows it with a damped chase camera, and
/// sets the view presets that the HUD's camera button cycles through. It also lets it snow or
/// rain at random.
///
/// Set by content: heightDamping, rotationDamping, isSpacePoint, rain, snow.

#include "engine/scene/Behaviour.h"

class SmoothFollow : public engine::Behaviour {
public:
    /// What the camera follows: the vehicle's "EmptyBody"; none freezes the camera.
    static inline engine::Ref<engine::Object> target;
    static inline float distance = 4.5f;
    static inline float height = 1.8f;

    float d = 4.5f;  // the working distance and height, which stops and the rest camera change
    float h = 1.8f;
    float heightDamping = 2.5f;
    float rotationDamping = 3.5f;
    bool isSpacePoint = false;
    engine::Ref<engine::Object> rain;
    engine::Ref<engine::Object> snow;
    bool isRespawn = false;
    /// The followed vehicle's length against a taxi's: a longer one is followed from as much
    /// further back and higher, so that the whole of it and the road ahead stay in view.
    float viewScale = 1;
    static constexpr float kTaxiLength = 4.4f;

    /// Sets the vehicle upright where it stands.
    void RespawnCar();
    /// Applies the view preset of UserPrefs::currentCameraControl.
    void SetCameraAngle();

    /// The resource path of a vehicle number's template; empty outside the catalogue's five.
    static const char* TemplateOf(int vehicle);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void Spawn();
};

/// One step of a damped chase view: the camera swings a fraction of the way round behind
/// `followed` and up to `height` above it, stands `distance` behind it and looks at it.
void FollowBehind(engine::Transform& camera, const engine::Transform& followed, float distance,
                  float height, float rotationFraction, float heightFraction);
