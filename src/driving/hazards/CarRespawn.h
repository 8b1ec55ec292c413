#pragma once
/// The try-again offer after a blast, a sinking or a long rest on the roof: the level's
/// `CarRespawn` shows the HUD's panel three seconds after the mishap, `TryAgainCounter` on the
/// panel counts four seconds down and ends the level as crashed when they are gone, and
/// `TryAgain` on the panel's button gives the player the same vehicle, in its paint, at the last
/// respawn point.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

/// One per level. Set by content: nothing; the HUD hands over its panel (setMsgPanel) when it is
/// enabled.
class CarRespawn : public engine::Behaviour {
public:
    engine::Ref<engine::Object> msg;  // the try-again panel

    /// Offers the try-again panel three seconds from now, unless a respawn is already under way.
    void ReSpawnMsg();
    void setMsgPanel(engine::Object& panel) { msg = &panel; }

    /// The level's launcher, or null in a scene without one.
    static CarRespawn* Find();

private:
    void OnStart() override;
};

/// On the try-again panel. Set by content: label, Panel (count, 4, may be changed).
class TryAgainCounter : public engine::Behaviour {
public:
    int count = 4;  // seconds of the countdown
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Object> Panel;  // hidden when the countdown runs out

    // State.
    bool isTryAgainEnabled = false;
    int startTime = 0, endTime = 0;  // whole seconds of game time

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void ShowLeft();
};

/// On the try-again panel's button. Set by content: msg (the panel).
class TryAgain : public engine::Behaviour {
public:
    engine::Ref<engine::Object> point;  // where the vehicle comes back
    engine::Ref<engine::Object> msg;

    /// The respawn template of a vehicle number, or empty for a number without one.
    static std::string TemplateOf(int vehicle);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnClick();
    void Spawn();
    /// The vehicle's paint and wheels from its record, on the new body.
    static void Paint();
    /// The chase camera follows again, and a later mishap may offer a respawn.
    static void FollowAgain();
};

/// The last respawn point ("SpawnPoint") the player's vehicle passed, or the level's start
/// ("CarPos") before the first and in a ride.
engine::Object* LastRespawnPoint();
