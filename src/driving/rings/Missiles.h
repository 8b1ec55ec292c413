#pragma once
/// Missiles: the HUD's fire button launches one from the vehicle's "FirePoint"; a missile blows
/// an obstacle out of the way. Out of missiles, a tap holds the game and opens the panel that
/// sells more. The missile lesson (episode 1, level 3) never runs out.

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

/// On the HUD's fire button. Content sets Missile (the template's path), missileLabel and
/// buyMissile (the out-of-missiles panel).
class FireInput : public engine::Behaviour {
public:
    static constexpr int kLessonEpisode = 1;
    static constexpr int kLessonLevel = 3;

    std::string Missile = "Weapons/Missile";
    engine::Ref<engine::Label> missileLabel;
    engine::Ref<engine::Object> buyMissile;

    // State.
    int remainingMissile = 0;

    /// Takes the stock from the saved game state and shows it: at start and after a purchase.
    void setMissile();
    void OnClick();

private:
    void OnStart() override;
    /// Launches a missile from "FirePoint"; false when there is none.
    bool Fire();
    void ShowCount();
};

/// On the missile template: flies along the fire point's forward and bursts on whatever it
/// hits, throwing an obstacle ("obstacle") up out of the way. Content sets Explosion and
/// BackFire (child effects: the burst, off until the hit, and the exhaust flame).
class FireMissile : public engine::Behaviour {
public:
    static constexpr float kLaunchForce = 5;
    static constexpr float kLifetime = 5;          // seconds, if it meets nothing
    static constexpr float kAfterHit = 1.5f;       // seconds the burst shows
    static constexpr float kThrowForce = 40;       // upward, on the obstacle
    static constexpr float kObstacleMass = 0.05f;  // of the body a struck obstacle gets
    static constexpr float kObstacleLife = 3;      // seconds

    engine::Ref<engine::Object> Explosion, BackFire;

private:
    void OnStart() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void ThrowAway(engine::Object& obstacle);

    bool burst = false;
};
