#pragma once
/// The police levels: the red arrow over the player's police car and the short hold before play,
/// the policeman who stands up and aims, terrorists and civilians posed in their scenes, and
/// the flashing lights of police cars and lamps. The figures act only when the police cut-scene
/// or the scene tells them to.

#include <array>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Animator.h"

/// One per police level: holds the game for three seconds, then lets it play, and keeps the
/// arrow "ArrowRed" pointing at the player's vehicle.
class ArrowsHandler : public engine::Behaviour {
public:
    static constexpr float kHoldSeconds = 3;
    static constexpr float kArrowPitch = 85;  // the arrow model lies along its up axis

    // State.
    engine::Ref<engine::Object> ArrowRed, thiefCar, HUDMenu;
    double timer = 0;
    bool isHudActive = false;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// The policeman: stands up from behind his car's door, then takes aim.
class PoliceControl : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;

    void StandUp();
    void TakeAim();

private:
    void OnStart() override;
};

/// Poses and actions of a posed figure: the animator bool its pose idles with (empty: none) and
/// the one it acts with.
struct FigurePose {
    const char* idle;
    const char* action;
};

/// A figure that idles in its pose from when it is enabled and acts when told to.
class PosedFigure : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animatorContoller;

protected:
    virtual FigurePose Pose() const = 0;
    void Act();

private:
    void OnEnable() override;
};

class TerroristControl : public PosedFigure {
public:
    enum class IdlePose { IDLE, SHOOT_LYING_DOWN_CIVILIAN, SHOOT_STANDING_CIVILIAN, PURSE_SNATCH };
    static constexpr std::array<FigurePose, 4> kPoses{{
        {"", "isHandsUp"},
        {"", "isAttack"},
        {"", "isAttack2"},
        {"isIdle2", "isAttack3"},
    }};

    IdlePose idlePose = IdlePose::IDLE;

    void DoAttack() { Act(); }

private:
    FigurePose Pose() const override { return kPoses[size_t(idlePose)]; }
};

class CivilianControl : public PosedFigure {
public:
    enum class IdlePose { STANDING, SITING, HANDS_ON_HEAD, PURSE_SNATCH, IDLE, WALK };
    static constexpr std::array<FigurePose, 6> kPoses{{
        {"", "isDead"},
        {"isIdle2", ""},
        {"isIdle3", "isDead"},
        {"isIdle4", "isDead"},
        {"isIdle", ""},
        {"isWalk", ""},
    }};

    IdlePose idlePose = IdlePose::STANDING;

    /// Falls, unless the pose has no fall (sitting, idling, walking).
    void DoDead() { Act(); }

private:
    FigurePose Pose() const override { return kPoses[size_t(idlePose)]; }
};

/// The roof lights of a police car: two lamps and a roof texture that alternate every second.
/// The set is picked by the car's name; a car of another name alternates its lamps alone.
class PoliceCarLight : public engine::Behaviour {
public:
    using MaterialPtr = std::shared_ptr<engine::Material>;
    using TexturePtr = std::shared_ptr<engine::Texture>;
    static constexpr float kPhaseSeconds = 1;

    MaterialPtr Car1RoofLightMaterial, Car2RoofLightMaterial, Car3RoofLightMaterial;
    TexturePtr Car1Light1, Car2Light1, Car3Light1, Car1Light2, Car2Light2, Car3Light2;
    engine::Ref<engine::Object> light1, light2;

    // State.
    MaterialPtr CurrentCarMaterial;
    TexturePtr CurrentCarLight1, CurrentCarLight2;

private:
    void OnStart() override;
    engine::Routine Alternate();
    void ShowPhase(bool first);
};

/// A flashing lamp: its renderer's texture changes between two every second, the second first.
class PoliceLights : public engine::Behaviour {
public:
    std::array<std::shared_ptr<engine::Texture>, 2> lights{};

    // State.
    bool blinkStatus = false;
    double blinkTime = 0;
    engine::Ref<engine::MeshRenderer> renderer;

private:
    void OnStart() override;
    void OnFrame() override;
};
