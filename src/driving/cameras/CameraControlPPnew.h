#pragma once
/// The chase camera's two shared limits, how far back and how high the rest camera may put it,
/// and the developer panel that tunes them. The camera buttons reset the limits; the camera
/// zone, the nitro and the camera limit rays move them.
///
/// On each of the panel's buttons ("Up", "Down", "Left", "Right"); content sets heightLabel and
/// distanceLabel.

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

class CameraControlPPnew : public engine::Behaviour {
public:
    static constexpr float kDefaultHeight = 2.2f;
    static constexpr float kDefaultDistance = 5;

    static inline float height = kDefaultHeight;      // upper limit of the chase height
    static inline float distance = kDefaultDistance;  // upper limit of the chase distance

    engine::Ref<engine::Label> heightLabel, distanceLabel;

    /// A tap on this button of the panel.
    void OnClick();

private:
    void OnStart() override;
    void ShowValues();
};

/// The older tuning panel: while one of its buttons is held it moves limits of its own, which
/// nothing reads. On each of its buttons ("Up", "Down", "Left", "Right").
class CameraControlPP : public engine::Behaviour {
public:
    static inline float height = 0;
    static inline float distance = 0;

    /// The button was pressed or let go.
    void OnPress(bool pressed);

private:
    bool held = false;

    void OnFrame() override;
};
