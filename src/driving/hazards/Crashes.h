#pragma once
/// What happens to a vehicle that crashes, rolls over or drives into water: the blast that
/// throws its body and wheels apart, the roof sensors, the water that swallows it, the splash
/// of anything that lands in water, and two plain crash detectors that end the level.

#include <array>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/scene/Behaviour.h"

/// On the vehicle, disabled until a crash enables it. Set by content: parts (the body and the
/// four wheels; entry 4 is the middle of the blast, which the camera pivot joins).
class CarBlast : public engine::Behaviour {
public:
    static constexpr int kParts = 5;
    std::array<engine::Ref<engine::Object>, kParts> parts{};

    void blastCar();

private:
    void OnEnable() override;
    bool blasted = false;
};

/// The names of what a blast leaves on the road, which the try-again step clears away.
inline constexpr std::array<const char*, CarBlast::kParts> kWreckParts{
    "Truck Body", "FL Visual", "FR Visual", "RR Visual", "RL Visual"};

/// The roof trigger: six seconds resting on the ground ("MainBase") with it blow the vehicle up
/// and offer a respawn.
class RoofCollision : public engine::Behaviour {
public:
    static constexpr float kRestSeconds = 6;
    float triggerStayedTime = 0;

private:
    void OnTriggerStay(engine::Collider& other) override;
};

/// The second roof trigger: touching the ground shows the HUD's respawn button.
class RoofCollider : public engine::Behaviour {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Deep water: the vehicle sinks and a respawn is offered. Set by content: splash (template
/// path), sound.
class WaterEff : public engine::Behaviour {
public:
    std::string splash;
    std::shared_ptr<engine::AudioClip> sound;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A water surface: whatever lands in it during play splashes.
class WaterSplash : public engine::Behaviour {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// On a vehicle body: its first collision of any kind crashes the level.
class TruckBodyControl : public engine::Behaviour {
public:
    bool isLevelFinished = false;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

/// On a vehicle body: its first collision in play with anything but the ground crashes the level.
class CarControlBack : public engine::Behaviour {
public:
    bool isLevelFinished = false;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

/// Ends the level as crashed, through the end view, as the crash detectors do.
void CrashLevel();
