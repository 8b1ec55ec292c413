#pragma once
/// The level's guidance: `CheckPoints` lists its checkpoints and parking bays in driving order;
/// `ArrowDirection`, on the 3D arrow over the vehicle, shows one at a time, turns towards it and
/// counts "k/n" on the HUD's zone text. Its second instance, on the object named "Uturn", shows
/// the HUD's U-turn hint while the vehicle faces away from the bay it is to park in.
///
/// Content sets: CheckPoints::checkPoint (plain checkpoints are triggers named "checkpoint",
/// bays carry ParkingLotEffects); ArrowDirection::renderer.

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"

class HudMenuLocalize;

class CheckPoints : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Object>> checkPoint;
};

class ArrowDirection : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> renderer;

    static inline engine::Ref<engine::Object> target;  // the current checkpoint
    static inline int currnetPoint = -1;
    static inline engine::Ref<CheckPoints> checkpoints;
    static inline bool isUturnOn = false;
    static inline engine::Ref<HudMenuLocalize> hud;

    static constexpr float kShowAfter = 3;  // seconds hidden after the level starts

    /// Moves on to the next checkpoint; false when there is none left (the arrow keeps its last).
    static bool NextCheckPoint();

private:
    void OnStart() override;
    void OnFrame() override;
    bool IsUturn() const;
    /// "k/n" on the HUD's zone text, for the current checkpoint.
    static void ShowCount();
    void UturnHint();
};
