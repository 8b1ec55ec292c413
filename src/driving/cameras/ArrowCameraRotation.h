#pragma once
/// The rest camera: in the chase view it sets the chase camera's distance and height each frame
/// from the vehicle's wall sensors within the shared limits, swings the camera target round for
/// a rear view while reversing and back when driving on, and turns the view a little away from a
/// wall close beside the vehicle. In the head view it puts the main camera on the vehicle's front
/// or rear camera point.
///
/// Content sets: nextText (a hint that the navigation arrows show and hide). Found at start: the
/// chase camera, the player's vehicle, its "EmptyBody" and its sensors "front", "back", "left"
/// and "right"; the vehicle and its parts are found again whenever the player's vehicle changes.

#include "engine/scene/Behaviour.h"

class CarRayCast;
class SmoothFollow;

class ArrowCameraRotation : public engine::Behaviour {
public:
    engine::Ref<engine::Object> nextText;

    engine::Ref<SmoothFollow> smoothFollow;
    engine::Ref<engine::Object> car;
    engine::Ref<engine::Object> emptyBody;
    engine::Ref<CarRayCast> front, back, left, right;
    bool isDefauilView = true;  // looking forward, the camera behind the vehicle

private:
    void OnStart() override;
    void OnFrame() override;
    void FollowPlayer();
    void ChaseView();
    void HeadView();
};
